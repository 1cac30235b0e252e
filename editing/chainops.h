#pragma once

#include <QList>

class QGraphicsObject;
class ZPrimaObject;
class Z_ObjectVertical;
class Z_Question;
class Z_VLine;

// The moves every block command makes with the elements it inserts or
// removes.
namespace ChainOps {

// The icons from first down its line to last (to the end of the line when
// last is null), each once: a chain that loops is cut where it repeats.
QList<Z_ObjectVertical*> chainFrom(Z_ObjectVertical* first, Z_ObjectVertical* last = nullptr);

// Makes the element a Qt child and child item of parent, and shows it.
void putInto(ZPrimaObject* element, QGraphicsObject* parent);
// Puts the icon on the line: child of the line, standing on it, shown.
void putOnLine(Z_ObjectVertical* icon, Z_VLine* line);
// Puts the run first..last on the line between above and below (below may
// be null) and links it in.
void spliceIn(Z_ObjectVertical* above, Z_ObjectVertical* first, Z_ObjectVertical* last,
              Z_ObjectVertical* below, Z_VLine* line);
// Links above to below past the run first..last and takes the run out.
void spliceOut(Z_ObjectVertical* above, Z_ObjectVertical* first, Z_ObjectVertical* last,
               Z_ObjectVertical* below);
// Closes the line right of a question that only leads back to a loop's
// beginning: the return line of jumpBack, the line's jump back, goes to the
// question, which becomes a loop question again, and the line goes out.
void closeLoopLine(Z_Question* question, Z_VLine* sideLine, Z_ObjectVertical* jumpBack);
// Opens that line again: the question's return line goes to jumpBack, when
// there is one.
void reopenLoopLine(Z_Question* question, Z_VLine* sideLine, Z_ObjectVertical* jumpBack);
// Removes the element from its scene, clears its Qt parent and its parent
// item and hides it; its child items go with it.
void takeOut(ZPrimaObject* element);

// The place of a process line among its fork's lines: the fork it hangs
// from, the join it leads into, and its neighbours in the top chain (left,
// right) and in the bottom chain (down-left, down-right); any may be null.
struct ProcessLinePlace {
    Z_ObjectVertical* emitter = nullptr;
    Z_ObjectVertical* collector = nullptr;
    Z_VLine* left = nullptr;
    Z_VLine* right = nullptr;
    Z_VLine* downLeft = nullptr;
    Z_VLine* downRight = nullptr;
};
// Hangs the process line under the fork and links it between its neighbours
// in both chains; a line without a left (down-left) neighbour becomes the
// fork's (join's) first line.
void linkProcessLine(Z_VLine* line, const ProcessLinePlace& place);
// Closes the gap the line leaves in both chains and takes it out of the
// scene; the line keeps its own links.
void unlinkProcessLine(Z_VLine* line, const ProcessLinePlace& place);

// Deletes later each element that is out of every scene and has no parent
// item, all of them at once with what else is released before the event
// loop deletes. One that is still inside a chart is reported and left alone: it
// belongs to the chart, not to whoever asks.
void release(const QList<ZPrimaObject*>& elements);

} // namespace ChainOps
