#pragma once

#include <QString>

class QTextCursor;
class Z_GText;

// What the chart model asks of the main window. The model never includes the
// application's headers: the main window implements this interface and
// installs itself; tests install a fake.
class ModelShell
{
public:
    virtual ~ModelShell();

    // The installed shell, or null when there is none.
    static ModelShell* instance();
    static void setInstance(ModelShell* shell);

    // The icon text that lost the keyboard focus last, with its cursor.
    virtual void setLastFocusedText(Z_GText* text, const QTextCursor& cursor) = 0;
};
