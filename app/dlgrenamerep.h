#pragma once

#include "ui_dlgrenamerep.h"

#include <QDialog>
#include <functional>

class MainWindow;

// Asks for a new repository name; refuses, while the user types, any name
// the project already uses.
class DlgRenameRep : public QDialog
{
    Q_OBJECT
public:
    DlgRenameRep(MainWindow* mainWindow, QWidget* parent = nullptr);

    Ui_DialogRenameRep form;

    // Shows the dialog modally, or hands it to the installed answer instead,
    // which tests use to fill it in and close it.
    int run();
    using Answer = std::function<int(DlgRenameRep*)>;
    static void setAnswer(const Answer& answer);

public slots:
    void controlNewName(const QString& text);

private:
    MainWindow* mainWindow;
};
