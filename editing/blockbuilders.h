#pragma once

#include "model/tblock.h"

class ZDot;
class Z_Object;
class Z_VLine;

// The new elements of each palette construct, linked among themselves and
// returned as a block; none of them touches the links of the existing chart.
// The main window's builders of the same names hand their work to these.
// A null argument builds nothing and gives a block of type tbNone, which
// every block slot refuses.
namespace BlockBuilders {

// Runs of icons on the given line (they will stand on it once inserted).
TBlock createBlockFunction(Z_VLine* line);
TBlock createBlockAction(Z_VLine* line);
TBlock createBlockInput(Z_VLine* line);
TBlock createBlockOutput(Z_VLine* line);
TBlock createBlockParallelProccess(Z_VLine* line);
TBlock createBlockShelf(Z_VLine* line);
TBlock createBlockShelf3(Z_VLine* line);
TBlock createBlockPause(Z_VLine* line);
TBlock createBlockTimer(Z_VLine* line);
TBlock createBlockInsertion(Z_VLine* line);
TBlock createBlockVariantOne(Z_VLine* line);
TBlock createBlockPPDivergent(Z_VLine* line);
TBlock createBlockPPConvergent(Z_VLine* line);
TBlock createBlockLabel(Z_VLine* line);
TBlock createBlockParse(Z_VLine* line);
TBlock createBlockGathering(Z_VLine* line);
TBlock createBlockComment(Z_VLine* line);
TBlock createBlockCommentLabel(Z_VLine* line);
TBlock createBlockDeadline(Z_VLine* line);
TBlock createBlockFork(Z_VLine* line);
TBlock createBlockSwitch(Z_VLine* line);
TBlock createBlockSwitchLoop(Z_VLine* line);
TBlock createBlockSimpleLoop(Z_VLine* line);
// A strict loop gets its loop line on the left of both icons.
TBlock createBlockForLoop(Z_VLine* line, bool strict);
TBlock createBlockStrictDeadline(Z_VLine* line);
TBlock createBlockStrictDeadlineRight(Z_VLine* line);
TBlock createBlockConcurrentProcesses(Z_VLine* line);

// Side icons for the given host icon.
TBlock createBlockImpact(Z_Object* host);
TBlock createBlockCommentLeft(Z_Object* host);
TBlock createBlockSynchro(Z_Object* host);
TBlock createBlockCommentRight(Z_Object* host);
TBlock createBlockWait(Z_Object* host);
TBlock createBlockParam(Z_Object* host);

// New lines; only the chart of the host (of the dot's icon) is used.
TBlock createBlockBranch(Z_Object* host);
TBlock createBlockConnector(Z_Object* host);
TBlock createBlockVariant(ZDot* dot);
TBlock createBlockLinePP(ZDot* dot);

// The new parts that turn the chart of the start line into a silhouette:
// the main head, with the return line and the second branch (a top node
// above a name) hanging from it, and the first branch's name, address and
// bottom node, all linked among themselves and none on the start line yet.
struct SilhouetteParts {
    TBlock head; // {tbBlock, main head, first name}
    TBlock foot; // {tbBlock, first address, first bottom node}
};
SilhouetteParts createSilhouetteParts(Z_VLine* start);

// Releases the elements of a new block that no command took: they leave the
// scene at once and are deleted later. A block whose elements are linked into
// a chart already is not new and stays as it is.
void releaseBlock(const TBlock& block);

} // namespace BlockBuilders
