#pragma once

#include <QHash>
#include <QStringList>

class ZPrimaObject;
class Z_ObjectVertical;

// Whether the run first..last down one line is a whole construct that can
// leave its line: it starts below some icon, holds none of the icons a line
// keeps for itself, and nothing in it (side lines and their icons included)
// links to an element outside it but the icons just above and below it.
bool isWholeRun(Z_ObjectVertical* first, Z_ObjectVertical* last);

// Whether the case first..last (its case icon down to the end of its body)
// holds only whole constructs: nothing in it links to an element outside it
// but the icons just above and below it. The first case of a switch whose
// line runs on below it may hold the lower icon of a construct that starts
// above the switch.
bool isWholeCase(Z_ObjectVertical* first, Z_ObjectVertical* last);

// Whether the run first..last, read for a paste and in no chart yet, is a
// whole construct: it holds none of the icons a line keeps for itself,
// nothing in it links to an element outside it, and every FOR start and
// FOR end in it has its partner in it. outside holds, by
// element, the links the reading found naming an element the fragment did
// not hold: only the run's own line and the icons above and below the run
// may be such.
bool isWholeFragment(Z_ObjectVertical* first, Z_ObjectVertical* last,
                     const QHash<const ZPrimaObject*, QStringList>& outside);
