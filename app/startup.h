#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QApplication;

// The road from the application object to the closed main window: start
// screen, language, main window, the two-second rule and the event loop.
namespace Startup {

using MainWindowFactory = std::function<std::unique_ptr<QWidget>()>;

// The program's own main window.
MainWindowFactory programMainWindow();

// Runs the whole start-up and the event loop; returns the exit code.
int run(QApplication& app, const MainWindowFactory& makeMainWindow);

} // namespace Startup
