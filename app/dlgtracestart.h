#pragma once

#include <QDialog>

class MainWindow;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Where a trace begins, its colour, and the final yes or no. The widgets are
// public so that the main window can preset and read them.
class DlgTraceStart : public QDialog
{
    Q_OBJECT
public:
    DlgTraceStart(MainWindow* mainWindow, QWidget* parent = nullptr);

    QGroupBox* groupBox;
    QRadioButton* rbStartFromBegin;
    QRadioButton* rbStartFromCurrent;
    QPushButton* pbStartColor;
    QLabel* labelColor;
    QRadioButton* radioButton;
    QLabel* label;
    QPushButton* pushButton;
    QPushButton* pushButton_2;
};
