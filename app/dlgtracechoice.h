#pragma once

#include <QDialog>

class MainWindow;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The route a trace takes at a switch or a fork, counted from the left. It is
// shown without blocking: the trace step waits until `pbOK` is checked.
class DlgTraceChoice : public QDialog
{
    Q_OBJECT
public:
    DlgTraceChoice(MainWindow* mainWindow, QWidget* parent = nullptr);

    QGroupBox* groupBox;
    QLabel* labelColor;
    QPushButton* pbColor;
    QLabel* label_2;
    QLabel* label;
    QComboBox* cbRoute;
    QPushButton* pbOK;
};
