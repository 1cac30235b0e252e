// Keys of the chart view whose work arrives with the parts of the program
// they drive: the paste of a whole chart and the strict deadline's side.
// Until then they are bound and do nothing.
#include "view/viewer.h"

void Viewer::doKey_Alt_Ctrl_X() {}
void Viewer::doKey_Ctrl_V() {}
