#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class GXChart;
class QGraphicsItem;
class QUndoStack;
class ZPrimaObject;

// The consistency check of a chart, run after every redo and undo in the
// editing tests. It walks the chart from its start line and reports, one
// line per fault: a link whose opposite disagrees (icon above and below, a
// line's first icon, the icon a side line hangs from and leads into, their
// leftline and rightline, neighbour lines, side icons and their hosts); a
// chain that loops; an element reached twice or standing where its links do
// not put it (its line, parent item, chart, scene, visibility); a stray
// element among the chart's items; a link to an element outside the chart,
// the chain's own or one a document names (a collector's support and the
// collectors an icon holds up, a FOR loop's partner, a jump target's
// question, an address's branch);
// an element that a command of the stack owns while it is in the chart, or
// that two commands own; a selection, previous icon or dot of the chart's
// repository that points outside its scene.
QStringList checkChart(GXChart* chart, const QUndoStack* stack = nullptr);

// The same with the owned elements given directly, one list per owner.
QStringList checkChart(GXChart* chart, const QList<QList<ZPrimaObject*>>& owned);

// What refreshing the chart leaves that laying the whole chart out again
// does not, one line per item that differs: its parent, place, bound,
// stacking, visibility, extents or shape, a line's profile, or the chart's
// lists of icons and lines; and what a second whole layout moves that the
// first put in place, as a chart has one layout. Empty when they agree. The
// chart is refreshed twice, the second time with nothing changed since the
// first, then laid out in full twice.
QStringList layoutDrift(GXChart* chart);

// What the chart's own document, read into a new chart and laid out, puts
// elsewhere: one line per shown element, in the order of the walk, whose
// place from the start line, bound or extents differ, or that one of the
// two hides. A chart's layout
// follows from the chart, not from the edits that made it: empty when they
// agree.
QStringList layoutAgainstDocument(GXChart* chart);

// Every link of the chart by object names, in the order of the walk: equal
// texts mean equal structures of the same elements.
QString chartLinks(GXChart* chart);

// Every item below `item` in the scene's tree, each before its own children.
QList<QGraphicsItem*> hanging(QGraphicsItem* item);

// Compares two chartLinks texts line by line, so that a failure shows the
// first line that differs.
#define QCOMPARE_LINKS(actual, expected)                                              \
    do {                                                                              \
        const QStringList actual_ = QString(actual).split(QLatin1Char('\n'));         \
        const QStringList expected_ = QString(expected).split(QLatin1Char('\n'));     \
        for (int i_ = 0; i_ < qMin(actual_.size(), expected_.size()); ++i_)           \
            QCOMPARE(actual_.at(i_), expected_.at(i_));                               \
        QCOMPARE(actual_.size(), expected_.size());                                   \
    } while (false)

#define QVERIFY_LAYOUT(chart)                                                         \
    do {                                                                              \
        const QStringList layoutDrift_ = layoutDrift(chart);                          \
        QVERIFY2(layoutDrift_.isEmpty(), qPrintable(layoutDrift_.join(QLatin1Char('\n')))); \
    } while (false)

#define QVERIFY_LAYOUT_OF_DOCUMENT(chart)                                             \
    do {                                                                              \
        const QStringList layoutDiffers_ = layoutAgainstDocument(chart);              \
        QVERIFY2(layoutDiffers_.isEmpty(), qPrintable(layoutDiffers_.join(QLatin1Char('\n')))); \
    } while (false)

#define QVERIFY_CHART(chart, stack)                                                   \
    do {                                                                              \
        const QStringList chartFaults_ = checkChart((chart), (stack));                \
        QVERIFY2(chartFaults_.isEmpty(), qPrintable(chartFaults_.join(QLatin1Char('\n')))); \
    } while (false)
