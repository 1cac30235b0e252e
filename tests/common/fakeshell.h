#pragma once

#include "model/modelshell.h"

#include <QList>
#include <QTextCursor>

class Z_GText;

// A shell for tests: installs itself for its lifetime and records the calls.
class FakeShell : public ModelShell
{
public:
    FakeShell() : previous(ModelShell::instance()) { ModelShell::setInstance(this); }
    ~FakeShell() override { ModelShell::setInstance(previous); }
    FakeShell(const FakeShell&) = delete;
    FakeShell& operator=(const FakeShell&) = delete;

    void setLastFocusedText(Z_GText* text, const QTextCursor& cursor) override
    {
        lastFocusedTexts.append(text);
        lastFocusedCursor = cursor;
    }

    QList<Z_GText*> lastFocusedTexts;
    QTextCursor lastFocusedCursor;

private:
    ModelShell* previous;
};
