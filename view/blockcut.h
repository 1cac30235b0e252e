#pragma once

class Z_ObjectVertical;
class Z_SilhouetteUp;
class Z_VLine;
class ZDot;

// What a cut at a block dot takes out of the chart, shared by the cut and by
// the picture a drag from the dot shows.
namespace BlockCut {

// Where a branch stands: its line, its head, and whether it is the first
// branch (the one whose line starts at the chart's Begin).
struct BranchPlace {
    Z_VLine* line = nullptr;
    Z_SilhouetteUp* head = nullptr;
    bool first = false;
};
BranchPlace branchPlace(Z_ObjectVertical* icon);

// A branch other than the first that lies between two connector branches
// stays where it is on a cut.
bool branchStays(const BranchPlace& place);

// Whether a cut of the case column from the attached case icon to the dot
// takes it out: it must reach the column's end, and the switch must keep
// two columns.
bool caseGoes(Z_ObjectVertical* attached, ZDot* dot);

} // namespace BlockCut
