#pragma once

class Z_ObjectVertical;

// Whether the run first..last down one line is a whole construct that can
// leave its line: it starts below some icon, holds none of the icons a line
// keeps for itself, and nothing in it (side lines and their icons included)
// links to an element outside it but the icons just above and below it.
bool isWholeRun(Z_ObjectVertical* first, Z_ObjectVertical* last);

// Whether the run first..last, read for a paste and in no chart yet, is a
// whole construct: nothing in it links to an element outside it, and every
// FOR start and FOR end in it has its partner in it.
bool isWholeFragment(Z_ObjectVertical* first, Z_ObjectVertical* last);
