/*
 * Holds the one installed shell in a file-level pointer and gives the default bodies of the
 * interface: dot hiding goes straight to the repository, and each block constructor returns an
 * empty block.
 */
#include "model/modelshell.h"

#include "model/gxrep.h"
#include "model/tblock.h"

#include <QtGlobal>

namespace {
ModelShell* installedShell = nullptr;
}

ModelShell::~ModelShell()
{
    // A shell destroyed while installed clears the pointer, so instance() does not return it
    // afterwards; destroying one not installed leaves the pointer alone.
    if (installedShell == this)
        installedShell = nullptr;
}

ModelShell* ModelShell::instance()
{
    return installedShell;
}

void ModelShell::setInstance(ModelShell* shell)
{
    installedShell = shell;
}

void ModelShell::hideCurRepDots(GXRep* rep)
{
    if (rep)
        rep->hideChartDots();
}

TBlock ModelShell::createBlockFork(Z_VLine* line)
{
    Q_UNUSED(line)
    return TBlock();
}

TBlock ModelShell::createBlockSwitch(Z_VLine* line)
{
    Q_UNUSED(line)
    return TBlock();
}

TBlock ModelShell::createBlockForLoop(Z_VLine* line, bool strict)
{
    Q_UNUSED(line)
    Q_UNUSED(strict)
    return TBlock();
}

TBlock ModelShell::createBlockSimpleLoop(Z_VLine* line)
{
    Q_UNUSED(line)
    return TBlock();
}

TBlock ModelShell::createBlockStrictDeadline(Z_VLine* line)
{
    Q_UNUSED(line)
    return TBlock();
}

TBlock ModelShell::createBlockStrictDeadlineRight(Z_VLine* line)
{
    Q_UNUSED(line)
    return TBlock();
}
