#include "model/modelshell.h"

#include "editing/tblock.h"

#include <QtGlobal>

namespace {
ModelShell* installedShell = nullptr;
}

ModelShell::~ModelShell()
{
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
