#include "model/modelshell.h"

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
