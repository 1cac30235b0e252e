/*
 * Maps each insertion kind to its main window call for a dot, and does nothing without a window or
 * a dot.
 */
#include "view/dotinsertion.h"

#include "model/zdot.h"
#include "view/viewshell.h"

namespace DotInsertion {

void insert(ViewShell* window, Kind kind, ZDot* dot)
{
    if (!window || !dot)
        return;
    switch (kind) {
    case Kind::Down:
        window->insertBlockDown(dot);
        break;
    case Kind::Branch:
        window->insertBranch(dot);
        break;
    case Kind::Connector:
        window->insertConnector(dot);
        break;
    case Kind::Variant:
        window->insertVariant(dot);
        break;
    case Kind::Left:
        window->insertBlockLeft(dot);
        break;
    case Kind::Right:
        window->insertBlockRight(dot);
        break;
    case Kind::LinePP:
        window->insertVLineParaProccess(dot);
        break;
    }
}

void insertRightOfLoopQuestion(ViewShell* window, ZDot* dot)
{
    if (!window || !dot)
        return;
    // If the window gives back no dot for the new line, nothing is inserted below it.
    if (ZDot* below = window->createVLineRightOfQuestion(dot))
        window->insertBlockDown(below);
}

} // namespace DotInsertion
