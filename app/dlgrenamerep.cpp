#include "app/dlgrenamerep.h"

#include "app/mainwindow.h"

namespace {
DlgRenameRep::Answer installedAnswer;
}

DlgRenameRep::DlgRenameRep(MainWindow* mainWindow, QWidget* parent)
    : QDialog(parent), mainWindow(mainWindow)
{
    form.setupUi(this);
    connect(form.newName, SIGNAL(textChanged(QString)), this, SLOT(controlNewName(QString)));
}

void DlgRenameRep::controlNewName(const QString& text)
{
    const bool used = !mainWindow || mainWindow->isRepNameUsed(text);
    form.okButton->setEnabled(!used);
    form.newName->setStyleSheet(used ? QStringLiteral("background-color: rgb(255, 0, 0);")
                                     : QString());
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
