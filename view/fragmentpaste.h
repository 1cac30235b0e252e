#pragma once

#include <QString>

class ZDot;

// Pastes a chart fragment from the clipboard at a dot: the fragment that
// fits the paste mode and the dot's side is chosen, a comment is turned to
// the dot's side, and the chart reader made for the dot reads it and hands
// its block to the one insertion slot of its kind, as one undo step.
namespace FragmentPaste {

enum class Rewrite { None, VerticalToLeft, VerticalToRight, LeftToVertical, LeftToRight, RightToVertical, RightToLeft };

// The fragment with its comment turned to another side; only markup
// changes, never the texts inside CDATA sections.
QString rewrite(const QString& xml, Rewrite how);

// The press on a dot in one of the paste modes (11 to 16).
void pasteAt(ZDot* dot, int mode);

// Reads the fragment with a reader made for the dot and inserts it at the
// dot, or, for a dot of a loop question's right side, at the top of a line
// opened right of it in the same undo step. True when it was inserted;
// parsed, when given, tells whether the reader read the fragment.
bool insertFragment(const QString& xml, ZDot* dot, bool* parsed = nullptr);

} // namespace FragmentPaste
