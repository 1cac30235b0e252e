/*
 * Places vertical lines sideways so that the shapes hanging on them do not overlap.
 * makeVLineProfiles describes each line as a top-to-bottom list of stretches, each with the height
 * range one shape covers and its width left and right of the line, and stores each shape's stretch
 * index. shiftLeftVLines and shiftRightVLines walk two profiles together by height and, wherever
 * stretches overlap, widen the needed distance to the sum of the facing widths. Profiles must be
 * built before either shift runs.
 */
#include "model/gxchart.h"

#include "model/layoutgeometry.h"
#include "model/report.h"
#include "model/z_vline.h"

#include <QSet>
#include <algorithm>
#include <cmath>

using namespace layout;

namespace {

// Width on each side of the filler stretch put between two shapes that leave a vertical hole.
const double gapWidth = 12.0;

// For a question the side line is its rightline, and for the listed emitter, collector and upper
// shapes it is their rightmost line; other shapes have none. shiftRightVLines enters this line
// from the shape's stretch.
Z_VLine* branchLineOf(Z_ObjectVertical* icon)
{
    switch (icon->id()) {
    case Defs::idQuestion:
        return qobject_cast<Z_VLine*>(icon->rightline.data());
    case Defs::idParaEmitter:
    case Defs::idUpCollector:
    case Defs::idChoiceEmitter:
    case Defs::idSilhouetteUp:
    case Defs::idRightUpper:
        return qobject_cast<Z_VLine*>(icon->rightmostVLine());
    default:
        return nullptr;
    }
}

// Widths run from x0, the line's scene x, to the scene rectangle with attachments: a rectangle
// from 80 to 140 with x0 at 100 gives leftWidth 20 and rightWidth 40.
LineSegment stretchOf(Z_ObjectVertical* icon, double x0, Z_VLine* branch)
{
    const QRectF r = icon->mapRectToScene(icon->rectWithAttachments());
    LineSegment s;
    s.top = r.top();
    s.bottom = r.bottom();
    s.leftWidth = x0 - r.left();
    s.rightWidth = r.right() - x0;
    s.branchVLine = branch;
    return s;
}

bool validIndex(const Z_VLine* line, int index)
{
    return line && index >= 0 && index < line->profile.size();
}

} // namespace

void GXChart::makeVLineProfiles()
{
    // The whole reach cache is cleared because every profile it was built from is about to change.
    // Left lines of loop pairs are profiled too, since shiftLeftVLines reads them.
    m_bottomReach.clear();
    for (Z_VLine* line : qAsConst(listOrderVLines))
        makeVLineProfile(line);
    for (const auto& pair : qAsConst(listLoopVLinePairs)) {
        if (pair.first)
            makeVLineProfile(pair.first);
    }
}

void GXChart::makeVLineProfile(Z_VLine* line)
{
    if (!line)
        return;
    line->profile.clear();
    m_bottomReach.remove(line);
    Z_ObjectVertical* first = line->firstObjV();
    if (!first)
        return;
    const double x0 = line->scenePos().x();
    line->profile.append(stretchOf(first, x0, line->rightVLine()));
    first->segmentIndex = 0;
    QSet<Z_ObjectVertical*> seen{first};
    for (Z_ObjectVertical* icon = first->belowObjV(); icon && !seen.contains(icon); icon = icon->belowObjV()) {
        seen.insert(icon);
        const LineSegment own = stretchOf(icon, x0, branchLineOf(icon));
        const double lastBottom = line->profile.last().bottom;
        // A hole between shapes is filled so the stretches stay contiguous: a bottom of 50
        // followed by a top of 70 adds a 50 to 70 stretch, and the shape's segmentIndex then
        // counts that filler.
        if (own.top > lastBottom) {
            LineSegment gap;
            gap.top = lastBottom;
            gap.bottom = own.top;
            gap.leftWidth = gapWidth;
            gap.rightWidth = gapWidth;
            line->profile.append(gap);
        }
        line->profile.append(own);
        icon->segmentIndex = line->profile.size() - 1;
    }
}

// The running maximum of the stretch bottoms of a line, so that a walk can
// skip in one search the stretches that lie wholly above a height. Empty when
// a bottom is not a number: such a profile is walked step by step.
const QVector<double>& GXChart::bottomReach(Z_VLine* line)
{
    // Cached per line, an empty vector included, until a profile build drops it; the reference
    // points into the hash, so a later insert may invalidate it.
    auto found = m_bottomReach.find(line);
    if (found != m_bottomReach.end())
        return found.value();
    QVector<double> reach;
    reach.reserve(line->profile.size());
    double highest = -INFINITY;
    for (const LineSegment& s : qAsConst(line->profile)) {
        if (std::isnan(s.bottom)) {
            reach.clear();
            break;
        }
        // The running maximum keeps the vector non-decreasing so std::lower_bound can search it:
        // bottoms 10, 30, 20 give 10, 30, 30.
        highest = std::max(highest, s.bottom);
        reach.append(highest);
    }
    return m_bottomReach.insert(line, reach).value();
}

void GXChart::shiftLeftVLines()
{
    if (listLoopVLinePairs.isEmpty())
        return;
    // Each left loop line starts again from x 0; place only ever moves it left from there.
    for (const auto& pair : qAsConst(listLoopVLinePairs)) {
        if (pair.first)
            pair.first->setPos(0, pair.first->y());
    }
    // Pairs are handled last to first, each on its own; a comparison that cannot be ordered ends
    // the whole method.
    for (int k = listLoopVLinePairs.size() - 1; k >= 0; --k) {
        Z_VLine* left = listLoopVLinePairs.at(k).first;
        Z_VLine* right = listLoopVLinePairs.at(k).second;
        if (!left || !right || left->profile.isEmpty() || right->profile.isEmpty())
            continue;
        const QList<LineSegment>& a = left->profile;
        const QList<LineSegment>& b = right->profile;
        const double xA = left->scenePos().x();
        double limit = right->scenePos().x();
        // With xA at 100, the right line at 100 and a needed width of 30, limit becomes 130 and nx
        // is -30 when the right line has no loopLine.
        auto place = [&]() {
            const double nx = xA - limit + (right->loopLine ? right->x() : 0.0);
            if (left->x() > nx)
                left->setPos(nx, left->y());
        };
        int i = 0;
        int j = 0;
        // The stretches of the right line above the left line's top are passed
        // one per step with nothing to compare; skip them in one search.
        const QVector<double>& reach = bottomReach(right);
        // lower_bound finds the first index whose running maximum reaches the left line's top, and
        // every earlier right stretch ends above it. A NaN top would break the search, so the walk
        // then starts at 0.
        if (!reach.isEmpty() && !std::isnan(a.first().top)) {
            const int skip = int(std::lower_bound(reach.begin(), reach.end(), a.first().top) - reach.begin());
            if (skip >= b.size()) {
                if (b.size() >= 2)
                    place();
                continue;
            }
            if (skip > 0)
                place();
            j = skip;
        }
        bool ended = false;
        // The stretch lying wholly higher is passed. Overlapping stretches raise limit to xA plus
        // the facing widths, and then whichever ends first is passed, or both when they end
        // together.
        while (!ended) {
            const LineSegment& sa = a.at(i);
            const LineSegment& sb = b.at(j);
            if (sa.top > sb.bottom) {
                if (++j >= b.size())
                    break;
            } else if (sb.top > sa.bottom) {
                if (++i >= a.size())
                    break;
            } else {
                const double need = sa.rightWidth + sb.leftWidth;
                if (need > limit - xA)
                    limit = xA + need;
                if (sa.bottom == sb.bottom) {
                    ++i;
                    ++j;
                    ended = i >= a.size() || j >= b.size();
                } else if (sb.bottom > sa.bottom) {
                    ended = ++i >= a.size();
                } else if (sb.bottom < sa.bottom) {
                    ended = ++j >= b.size();
                } else {
                    // Reached only when the bottoms compare unordered, that is when one of them is
                    // NaN.
                    reportOnce(QStringLiteral("GXChart::shiftLeftVLines"), QStringLiteral("UNKNOW kod"),
                               ReportKind::Information);
                    return;
                }
            }
            place();
        }
    }
}

void GXChart::shiftRightVLines(QList<Z_VLine*> lines, bool recursive)
{
    if (lines.size() < 2)
        return;
    // A walk passes each stretch of the compared lines a bounded number of
    // times; more steps than that mean links that run in a circle.
    if (!recursive) {
        // Only the outer call counts the stretches of listVLines and the given lines, each line
        // once, and recursive calls reuse that count: 10 stretches allow 144 steps.
        QSet<Z_VLine*> counted;
        m_stretchCount = 0;
        for (const QList<Z_VLine*>& group : {listVLines, lines}) {
            for (Z_VLine* line : group) {
                if (line && !counted.contains(line)) {
                    counted.insert(line);
                    m_stretchCount += line->profile.size();
                }
            }
        }
    }
    const long long stepLimit = 8LL * m_stretchCount + 64;

    // The first line of the list is never moved; each later one is placed in turn.
    for (int c = 1; c < lines.size(); ++c) {
        Z_VLine* column = lines.at(c);
        if (!column || column->profile.isEmpty())
            continue;
        Z_ObjectVertical* columnHang = column->aboveObjV();
        Z_VLine* base = column;
        if (recursive)
            base = columnHang ? columnHang->vLine() : nullptr;
        if (!base)
            continue;
        Z_VLine* ref = nullptr;
        int i = 0;
        // The reference starts at the left neighbour's first stretch or else at the stretch of the
        // shape the base hangs from; with neither, or with an index out of range, the column stays
        // put.
        if (base->leftVLine()) {
            ref = base->leftVLine();
        } else if (Z_ObjectVertical* hang = base->aboveObjV()) {
            ref = hang->vLine();
            i = hang->segmentIndex;
        }
        if (!validIndex(ref, i))
            continue;
        // In a recursive call the walk starts from the line the column hangs from and must not
        // descend back into it.
        Z_VLine* const skipBranch = recursive && columnHang ? columnHang->vLine() : nullptr;

        const QList<LineSegment>& b = column->profile;
        double xR = ref->scenePos().x();
        double limit = column->scenePos().x();
        int j = 0;
        long long steps = 0;
        while (true) {
            if (++steps > stepLimit) {
                reportOnce(QStringLiteral("GXChart::shiftRightVLines"), QStringLiteral("CYCLE"),
                           ReportKind::Critical);
                break;
            }
            const LineSegment& sa = ref->profile.at(i);
            const LineSegment& sb = b.at(j);
            bool refRanOut = false;
            if (sa.top > sb.bottom) {
                if (++j >= b.size())
                    break;
            } else if (sb.top > sa.bottom) {
                refRanOut = ++i >= ref->profile.size();
            } else {
                const double need = sa.rightWidth + sb.leftWidth;
                if (need > limit - xR)
                    limit = xR + need;
                if (sa.bottom == sb.bottom) {
                    if (++j >= b.size())
                        break;
                    refRanOut = ++i >= ref->profile.size();
                } else if (sb.bottom > sa.bottom) {
                    refRanOut = ++i >= ref->profile.size();
                } else if (sb.bottom < sa.bottom) {
                    if (++j >= b.size())
                        break;
                } else {
                    reportOnce(QStringLiteral("GXChart::shiftRightVLines"), QStringLiteral("UNKNOW kod"),
                               ReportKind::Information);
                    return;
                }
            }

            // When the reference line ends, the walk follows the shape below it into that shape's
            // line. Otherwise the line must hang from a shape other than a silhouette head, and
            // the walk moves to its left neighbour from its first shape, or else to the hanging
            // shape's stretch.
            if (refRanOut) {
                if (Z_ObjectVertical* into = ref->belowObjV()) {
                    ref = into->vLine();
                    i = into->segmentIndex;
                } else {
                    Z_ObjectVertical* hang = ref->aboveObjV();
                    if (!hang || hang->id() == Defs::idSilhouetteUp)
                        break;
                    if (Z_VLine* left = ref->leftVLine()) {
                        ref = left;
                        i = left->firstObjV() ? left->firstObjV()->segmentIndex : 0;
                    } else {
                        ref = hang->vLine();
                        i = hang->segmentIndex;
                    }
                }
                if (!validIndex(ref, i))
                    break;
                xR = ref->scenePos().x();
                continue;
            }

            // A stretch with a side line sends the walk into that line from its top, and j steps
            // back one so that the column stretch just passed is compared again.
            Z_VLine* branch = ref->profile.at(i).branchVLine;
            if (branch && branch != column && branch != skipBranch && !branch->profile.isEmpty()) {
                ref = branch;
                i = 0;
                xR = ref->scenePos().x();
                j = std::max(0, j - 1);
            }
        }

        const double cx = column->scenePos().x();
        if (!recursive) {
            // Outside recursion the column's x is set to limit minus its scene x; in recursion it
            // only ever moves right, and the loop handling is skipped.
            column->setPos(limit - cx, column->y());
        } else {
            if (limit > cx)
                column->moveBy(limit - cx, 0);
            continue;
        }

        // A column that keeps loop lines on its left moves right far enough
        // for each of them to clear the column on the left.
        double maxShift = 0.0;
        QSet<Z_ObjectVertical*> seen;
        Z_ObjectVertical* icon = column->firstObjV();
        while (icon && !seen.contains(icon)) {
            seen.insert(icon);
            Z_VLine* loop = icon->leftline.data();
            // Each loop is tried against the line to the left of its shape through a recursive
            // call, and the distance it would move is kept before the loop is put back. The walk
            // then resumes below the shape the loop leads into.
            if ((icon->id() == Defs::idForstart || icon->id() == Defs::idLeftUpper) && loop) {
                const QPointF kept = loop->pos();
                Z_VLine* own = icon->vLine();
                Z_VLine* leftOfIt = own ? own->leftVLine() : nullptr;
                if (!leftOfIt && own && own->aboveObjV())
                    leftOfIt = own->aboveObjV()->vLine();
                shiftRightVLines({leftOfIt, loop}, true);
                maxShift = std::max(maxShift, loop->x() - kept.x());
                loop->setPos(kept);
                Z_ObjectVertical* into = loop->belowObjV();
                icon = into ? into->belowObjV() : nullptr;
            } else {
                icon = icon->belowObjV();
            }
        }
        if (maxShift > 0)
            column->setPos(column->x() + maxShift, column->y());
    }
}
