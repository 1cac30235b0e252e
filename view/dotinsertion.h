#pragma once

class ViewShell;
class ZDot;

// The insertions a palette key or a dot press can ask the main window for,
// each given the dot the block goes to.
namespace DotInsertion {

enum class Kind { Down, Left, Right, Branch, Connector, Variant, LinePP };

// Builds the current palette button's block for the dot and pushes it as one
// undo step. Insertions the main window does not offer yet do nothing.
void insert(ViewShell* window, Kind kind, ZDot* dot);

// At the right dot of a loop question: opens the question's right line and
// inserts below the head of that line.
void insertRightOfLoopQuestion(ViewShell* window, ZDot* dot);

} // namespace DotInsertion
