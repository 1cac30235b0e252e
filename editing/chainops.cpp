/*
 * Carries out the link and parent moves that block commands make: walking a run of icons, putting
 * elements into parents or onto lines, splicing runs in and out, closing and reopening loop lines,
 * and linking process lines among a fork's lines. Links are set both ways, so each move updates
 * the element and its neighbours together. takeOut is the last step of each removal here. release
 * hands elements that are already out to a shared holder that is deleted later.
 */
#include "editing/chainops.h"

#include "elements/z_question.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QSet>

namespace ChainOps {

QList<Z_ObjectVertical*> chainFrom(Z_ObjectVertical* first, Z_ObjectVertical* last)
{
    QList<Z_ObjectVertical*> chain;
    QSet<Z_ObjectVertical*> seen;
    // The seen set stops a chain that loops back on itself; when last is null or never met, the
    // walk runs to the line's end.
    for (Z_ObjectVertical* icon = first; icon && !seen.contains(icon); icon = icon->belowObjV()) {
        seen.insert(icon);
        chain.append(icon);
        if (icon == last)
            break;
    }
    return chain;
}

void putInto(ZPrimaObject* element, QGraphicsObject* parent)
{
    // Both parents are set: the Qt parent deletes the element with itself, and the parent item
    // places it in the scene under parent.
    element->setParent(parent);
    element->setParentItem(parent);
    element->setVisible(true);
}

void putOnLine(Z_ObjectVertical* icon, Z_VLine* line)
{
    putInto(icon, line);
    icon->setVLine(line);
}

void spliceIn(Z_ObjectVertical* above, Z_ObjectVertical* first, Z_ObjectVertical* last,
              Z_ObjectVertical* below, Z_VLine* line)
{
    // The run is put on the line before linking. above is dereferenced and must not be null, while
    // below may be.
    for (Z_ObjectVertical* icon : chainFrom(first, last))
        putOnLine(icon, line);
    above->setBelowObjV(first);
    first->setAboveObjV(above);
    last->setBelowObjV(below);
    if (below)
        below->setAboveObjV(last);
}

void spliceOut(Z_ObjectVertical* above, Z_ObjectVertical* first, Z_ObjectVertical* last,
               Z_ObjectVertical* below)
{
    // The neighbours are joined first, then the run's outer links are cleared, so the run leaves
    // as a detached chain whose inner links stay.
    above->setBelowObjV(below);
    if (below)
        below->setAboveObjV(above);
    last->setBelowObjV(nullptr);
    first->setAboveObjV(nullptr);
    for (Z_ObjectVertical* icon : chainFrom(first, last))
        takeOut(icon);
}

void closeLoopLine(Z_Question* question, Z_VLine* sideLine, Z_ObjectVertical* jumpBack)
{
    // The return line is read from jumpBack before the question takes it over; if jumpBack has
    // none, the question's rightline becomes null.
    auto* returnLine = qobject_cast<Z_VLine*>(jumpBack->rightline.data());
    question->setCycle(true);
    question->rightline = returnLine;
    if (returnLine)
        returnLine->setBelowObjV(question);
    takeOut(sideLine);
}

void reopenLoopLine(Z_Question* question, Z_VLine* sideLine, Z_ObjectVertical* jumpBack)
{
    // The question's return line is read before rightline is pointed back at the side line.
    auto* returnLine = qobject_cast<Z_VLine*>(question->rightline.data());
    question->setCycle(false);
    question->rightline = sideLine;
    sideLine->setAboveObjV(question);
    putInto(sideLine, question);
    if (jumpBack) {
        jumpBack->rightline = returnLine;
        if (returnLine)
            returnLine->setBelowObjV(jumpBack);
    }
}

void takeOut(ZPrimaObject* element)
{
    // removeItem runs only when the element is in a scene, and the parents are cleared in either
    // case.
    if (QGraphicsScene* scene = element->scene())
        scene->removeItem(element);
    element->setParentItem(nullptr);
    element->setParent(nullptr);
    element->setVisible(false);
}

void linkProcessLine(Z_VLine* line, const ProcessLinePlace& place)
{
    putInto(line, place.emitter);
    line->setAboveObjV(place.emitter);
    line->setBelowObjV(place.collector);
    line->setLeftVLine(place.left);
    if (place.left)
        place.left->setRightVLine(line);
    else
        place.emitter->rightline = line;
    line->setDownLeftVLine(place.downLeft);
    if (place.downLeft)
        place.downLeft->setDownRightVLine(line);
    else if (place.collector)
        place.collector->rightline = line;
    line->setRightVLine(place.right);
    if (place.right)
        place.right->setLeftVLine(line);
    line->setDownRightVLine(place.downRight);
    if (place.downRight)
        place.downRight->setDownLeftVLine(line);
}

void unlinkProcessLine(Z_VLine* line, const ProcessLinePlace& place)
{
    if (place.left)
        place.left->setRightVLine(place.right);
    else
        place.emitter->rightline = place.right;
    if (place.right)
        place.right->setLeftVLine(place.left);
    if (place.downLeft)
        place.downLeft->setDownRightVLine(place.downRight);
    else if (place.collector)
        place.collector->rightline = place.downRight;
    if (place.downRight)
        place.downRight->setDownLeftVLine(place.downLeft);
    takeOut(line);
}

namespace {

// What is released until the event loop next deletes goes under one holder,
// deleted later as one: a deferred deletion per element would have every
// deletion search all the others still waiting, which makes closing a long
// session cost the square of its edits.
QObject* releaseHolder()
{
    // The QPointer becomes null once the holder is deleted, so the first release after that starts
    // a new holder.
    static QPointer<QObject> holder;
    if (!holder) {
        holder = new QObject;
        holder->deleteLater();
    }
    return holder.data();
}

} // namespace

void release(const QList<ZPrimaObject*>& elements)
{
    QSet<ZPrimaObject*> released;
    for (ZPrimaObject* element : elements) {
        if (!element || released.contains(element))
            continue;
        if (element->scene() || element->parentItem()) {
            report(QStringLiteral("ChainOps::release"), QStringLiteral("ELEMENT IN CHART"));
            continue;
        }
        released.insert(element);
        element->setParent(releaseHolder());
    }
}

} // namespace ChainOps
