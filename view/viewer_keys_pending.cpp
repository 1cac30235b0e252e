// Keys of the chart view whose work arrives with the parts of the program
// they drive: the paste of a whole chart. Until then it is bound and does
// nothing.
#include "view/viewer.h"

void Viewer::doKey_Ctrl_V() {}
