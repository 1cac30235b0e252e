#include "app/dlgtracestart.h"

#include "ui_dlgtracestart.h"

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
}
