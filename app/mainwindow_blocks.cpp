// The block builders of the main window: each hands its work to the builder
// of the same name in the editing layer.
#include "app/mainwindow.h"

#include "editing/blockbuilders.h"

// Takes the vertical line the block will go on and returns, by value, the TBlock the builder made.
// Nothing is checked here, so a null line reaches the builder as is.
TBlock MainWindow::createBlockFunction(Z_VLine* line) { return BlockBuilders::createBlockFunction(line); }
TBlock MainWindow::createBlockAction(Z_VLine* line) { return BlockBuilders::createBlockAction(line); }
// Impact and the two side comments start from a host object rather than a line; this signature
// accepts any Z_Object, so whatever kind the builder requires is not narrowed here.
TBlock MainWindow::createBlockImpact(Z_Object* host) { return BlockBuilders::createBlockImpact(host); }
TBlock MainWindow::createBlockCommentLeft(Z_Object* host) { return BlockBuilders::createBlockCommentLeft(host); }
TBlock MainWindow::createBlockCommentRight(Z_Object* host) { return BlockBuilders::createBlockCommentRight(host); }
TBlock MainWindow::createBlockInput(Z_VLine* line) { return BlockBuilders::createBlockInput(line); }
TBlock MainWindow::createBlockOutput(Z_VLine* line) { return BlockBuilders::createBlockOutput(line); }
TBlock MainWindow::createBlockParallelProccess(Z_VLine* line) { return BlockBuilders::createBlockParallelProccess(line); }
TBlock MainWindow::createBlockShelf(Z_VLine* line) { return BlockBuilders::createBlockShelf(line); }
TBlock MainWindow::createBlockShelf3(Z_VLine* line) { return BlockBuilders::createBlockShelf3(line); }
TBlock MainWindow::createBlockPause(Z_VLine* line) { return BlockBuilders::createBlockPause(line); }
TBlock MainWindow::createBlockTimer(Z_VLine* line) { return BlockBuilders::createBlockTimer(line); }
// Synchro and wait are also built from a host object, not from a line.
TBlock MainWindow::createBlockSynchro(Z_Object* host) { return BlockBuilders::createBlockSynchro(host); }
TBlock MainWindow::createBlockWait(Z_Object* host) { return BlockBuilders::createBlockWait(host); }
TBlock MainWindow::createBlockInsertion(Z_VLine* line) { return BlockBuilders::createBlockInsertion(line); }
TBlock MainWindow::createBlockVariantOne(Z_VLine* line) { return BlockBuilders::createBlockVariantOne(line); }
TBlock MainWindow::createBlockPPDivergent(Z_VLine* line) { return BlockBuilders::createBlockPPDivergent(line); }
TBlock MainWindow::createBlockPPConvergent(Z_VLine* line) { return BlockBuilders::createBlockPPConvergent(line); }
TBlock MainWindow::createBlockLabel(Z_VLine* line) { return BlockBuilders::createBlockLabel(line); }
TBlock MainWindow::createBlockParse(Z_VLine* line) { return BlockBuilders::createBlockParse(line); }
TBlock MainWindow::createBlockGathering(Z_VLine* line) { return BlockBuilders::createBlockGathering(line); }
// Param is built from a host object like impact and synchro.
TBlock MainWindow::createBlockParam(Z_Object* host) { return BlockBuilders::createBlockParam(host); }
TBlock MainWindow::createBlockComment(Z_VLine* line) { return BlockBuilders::createBlockComment(line); }
TBlock MainWindow::createBlockCommentLabel(Z_VLine* line) { return BlockBuilders::createBlockCommentLabel(line); }
TBlock MainWindow::createBlockDeadline(Z_VLine* line) { return BlockBuilders::createBlockDeadline(line); }
TBlock MainWindow::createBlockFork(Z_VLine* line) { return BlockBuilders::createBlockFork(line); }
TBlock MainWindow::createBlockSwitch(Z_VLine* line) { return BlockBuilders::createBlockSwitch(line); }
TBlock MainWindow::createBlockSwitchLoop(Z_VLine* line) { return BlockBuilders::createBlockSwitchLoop(line); }
TBlock MainWindow::createBlockSimpleLoop(Z_VLine* line) { return BlockBuilders::createBlockSimpleLoop(line); }
// One builder serves both loop forms: strict is forwarded unchanged, and the builder decides what
// each value yields.
TBlock MainWindow::createBlockForLoop(Z_VLine* line, bool strict) { return BlockBuilders::createBlockForLoop(line, strict); }
TBlock MainWindow::createBlockStrictDeadline(Z_VLine* line) { return BlockBuilders::createBlockStrictDeadline(line); }
// The right-hand strict deadline has its own builder rather than a flag on
// createBlockStrictDeadline.
TBlock MainWindow::createBlockStrictDeadlineRight(Z_VLine* line) { return BlockBuilders::createBlockStrictDeadlineRight(line); }
TBlock MainWindow::createBlockConcurrentProcesses(Z_VLine* line) { return BlockBuilders::createBlockConcurrentProcesses(line); }
// As the branch commands read it, a TBlock holds a type plus first and last objects; what these
// two builders put there is decided in the editing layer.
TBlock MainWindow::createBlockBranch(Z_Object* host) { return BlockBuilders::createBlockBranch(host); }
TBlock MainWindow::createBlockConnector(Z_Object* host) { return BlockBuilders::createBlockConnector(host); }
// The last two start from a ZDot, whose master() gives its object in the branch code, rather than
// from a line or a host; the dot is passed through untouched.
TBlock MainWindow::createBlockVariant(ZDot* dot) { return BlockBuilders::createBlockVariant(dot); }
TBlock MainWindow::createBlockLinePP(ZDot* dot) { return BlockBuilders::createBlockLinePP(dot); }
