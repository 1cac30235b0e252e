#pragma once

#include <QDialog>

class MainWindow;
class QGroupBox;
class QLabel;
class QPushButton;

// The direction a trace takes at a question: down or right. It is shown
// without blocking: the trace step waits until one of the two is checked.
class DlgTraceQuestion : public QDialog
{
    Q_OBJECT
public:
    DlgTraceQuestion(MainWindow* mainWindow, QWidget* parent = nullptr);

    QGroupBox* groupBox;
    QLabel* labelColor;
    QPushButton* pbColor;
    QPushButton* pbDown;
    QPushButton* pbRight;
    QLabel* label;
};
