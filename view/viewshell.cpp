/*
 * Gives the interface its destructor and a checked cast from windows.
 */
#include "view/viewshell.h"

#include <QObject>

ViewShell::~ViewShell() = default;

ViewShell* ViewShell::of(QObject* window)
{
    return dynamic_cast<ViewShell*>(window);
}
