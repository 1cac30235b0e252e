/*
 * Builds the route-choice form and copies its widget pointers into public members; the main window
 * argument is unused.
 */
#include "app/dlgtracechoice.h"

#include "ui_dlgtracechoice.h"

DlgTraceChoice::DlgTraceChoice(MainWindow* /*mainWindow*/, QWidget* parent)
    : QDialog(parent)
{
    Ui_DlgTraceChoice form;
    form.setupUi(this);
    groupBox = form.groupBox;
    labelColor = form.labelColor;
    pbColor = form.pbColor;
    label_2 = form.label_2;
    label = form.label;
    cbRoute = form.cbRoute;
    pbOK = form.pbOK;
}
