#pragma once

#include <QString>
#include <functional>

class QWidget;

// The file dialogs of the program. Tests replace the functions with answers
// of their own, so that no test ever waits on a modal dialog.
struct FileDialogs {
    using Ask = std::function<QString(QWidget* parent, const QString& caption,
                                      const QString& start, const QString& filter)>;
    // An empty answer means the user cancelled.
    static Ask getOpenFileName;
    // The dialog itself confirms the replacing of an existing file.
    static Ask getSaveFileName;
    static void restoreDefaults();
};
