#include "app/dlgtracestart.h"

#include "ui_dlgtracestart.h"

#include <QList>
#include <QtGlobal>

DlgTraceStart::DlgTraceStart(MainWindow* /*mainWindow*/, QWidget* parent)
    : QDialog(parent)
{
    Ui_DialogTraceStart form;
    form.setupUi(this);
    groupBox = form.groupBox;
    rbStartFromBegin = form.rbStartFromBegin;
    rbStartFromCurrent = form.rbStartFromCurrent;
    pbStartColor = form.pbStartColor;
    labelColor = form.labelColor;
    radioButton = form.radioButton;
    label = form.label;
    pushButton = form.pushButton;
    pushButton_2 = form.pushButton_2;

    // The form's places suit a narrow font; with a wider one, or in another
    // language, a text would be cut: each button grows to its text, the box
    // and the dialog with them.
    const QList<QWidget*> texts = {rbStartFromBegin, rbStartFromCurrent, radioButton, pbStartColor};
    int right = 0;
    for (QWidget* widget : texts) {
        widget->resize(qMax(widget->width(), widget->sizeHint().width()), widget->height());
        right = qMax(right, widget->x() + widget->width());
    }
    const int margin = 20;
    groupBox->resize(qMax(groupBox->width(), right + margin), groupBox->height());
    resize(qMax(width(), groupBox->x() + groupBox->width() + margin + 10), height());
}
