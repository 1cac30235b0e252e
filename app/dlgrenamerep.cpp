/*
 * Copies the rename form's widgets into public pointers and rechecks the name on every change of
 * the new-name field. run either shows the dialog modally or passes it to the one answer shared by
 * every instance.
 */
#include "app/dlgrenamerep.h"

#include "app/mainwindow.h"
#include "ui_dlgrenamerep.h"

namespace {
DlgRenameRep::Answer installedAnswer;
}

DlgRenameRep::DlgRenameRep(MainWindow* mainWindow, QWidget* parent)
    : QDialog(parent), form(new Ui_DialogRenameRep), mainWindow(mainWindow)
{
    form->setupUi(this);
    curName = form->curName;
    newName = form->newName;
    okButton = form->okButton;
    cancelButton = form->cancelButton;
    connect(newName, SIGNAL(textChanged(QString)), this, SLOT(controlNewName(QString)));
}

DlgRenameRep::~DlgRenameRep() = default;

void DlgRenameRep::controlNewName(const QString& text)
{
    // Without a main window every name counts as used, so OK stays disabled and the field stays
    // red.
    const bool used = !mainWindow || mainWindow->isRepNameUsed(text);
    okButton->setEnabled(!used);
    newName->setStyleSheet(used ? QStringLiteral("background-color: rgb(255, 0, 0);") : QString());
}

int DlgRenameRep::run()
{
    if (installedAnswer)
        return installedAnswer(this);
    return exec();
}

void DlgRenameRep::setAnswer(const Answer& answer)
{
    installedAnswer = answer;
}
