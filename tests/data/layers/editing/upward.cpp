// A command that reaches up into the view: the one upward include here.
#include "editing/cmdbase.h"

#include "view/viewer.h"
