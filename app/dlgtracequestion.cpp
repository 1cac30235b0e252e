/*
 * Builds the direction question in code rather than from a form: a group box holding a colour
 * swatch label, a colour button, a caption and two checkable buttons, Down and Right. Every widget
 * has a fixed geometry inside a dialog sized 320 by 292.
 */
#include "app/dlgtracequestion.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

DlgTraceQuestion::DlgTraceQuestion(MainWindow* /*mainWindow*/, QWidget* parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DlgTraceQuestion"));
    // The trace keeps the event loop running while it waits, so the dialog
    // must not be modal.
    setWindowModality(Qt::WindowModal);
    setModal(false);
    resize(320, 292);
    setWindowTitle(tr("Choice direction"));

    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(20, 20, 281, 251);
    groupBox->setTitle(tr("Parametrs"));

    labelColor = new QLabel(groupBox);
    labelColor->setObjectName(QStringLiteral("labelColor"));
    labelColor->setGeometry(90, 30, 111, 31);

    pbColor = new QPushButton(groupBox);
    pbColor->setObjectName(QStringLiteral("pbColor"));
    pbColor->setGeometry(52, 80, 181, 28);
    pbColor->setText(tr("Select color"));

    pbDown = new QPushButton(groupBox);
    pbDown->setObjectName(QStringLiteral("pbDown"));
    pbDown->setGeometry(40, 190, 93, 28);
    pbDown->setText(tr("Down"));
    // Checkable and not auto-exclusive: both buttons can be checked at once, and both start
    // unchecked.
    pbDown->setCheckable(true);
    pbDown->setChecked(false);
    pbDown->setAutoExclusive(false);

    pbRight = new QPushButton(groupBox);
    pbRight->setObjectName(QStringLiteral("pbRight"));
    pbRight->setGeometry(160, 190, 93, 28);
    pbRight->setText(tr("Right"));
    pbRight->setCheckable(true);
    pbRight->setAutoExclusive(false);

    label = new QLabel(groupBox);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(20, 150, 241, 20);
    QFont font;
    font.setPointSize(10);
    label->setFont(font);
    label->setText(tr("Select direction"));
    label->setAlignment(Qt::AlignCenter);

    // Connects any on_<objectName>_<signal> slots of this dialog to the children named above; the
    // setObjectName calls are what let the names match.
    QMetaObject::connectSlotsByName(this);
}
