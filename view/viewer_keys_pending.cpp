// Keys of the chart view whose work arrives with the parts of the program
// they drive: the clipboard, the special icons, the branch names of
// addresses. Until then they are bound and do nothing.
#include "view/viewer.h"

void Viewer::doKey_Alt_Ctrl_C() {}
void Viewer::doKey_Ctrl_V() {}
void Viewer::doKey_Alt_Enter() {}
void Viewer::doKey_Ctrl_Enter() {}
