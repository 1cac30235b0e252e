// Gives the shared base of the editing test classes its meta-object.
#include "tests/editing/editfixture.h"
