#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class MainWindow;
class QLineEdit;
class QPushButton;
class Ui_DialogRenameRep;

// Asks for a new repository name; refuses, while the user types, any name
// the project already uses.
class DlgRenameRep : public QDialog
{
    Q_OBJECT
public:
    DlgRenameRep(MainWindow* mainWindow, QWidget* parent = nullptr);
    ~DlgRenameRep() override;

    // The form's widgets that the caller fills in and reads.
    QLineEdit* curName = nullptr;
    QLineEdit* newName = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // Shows the dialog modally, or hands it to the installed answer instead,
    // which tests use to fill it in and close it.
    int run();
    using Answer = std::function<int(DlgRenameRep*)>;
    static void setAnswer(const Answer& answer);

public slots:
    void controlNewName(const QString& text);

private:
    std::unique_ptr<Ui_DialogRenameRep> form;
    MainWindow* mainWindow;
};
