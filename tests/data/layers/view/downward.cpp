// The view may include the commands below it.
#include "view/viewer.h"

#include "editing/commandshell.h"
#include "viewshell.h"
