#pragma once

#include "model/report.h"

#include <QColor>
#include <QHash>
#include <QRectF>
#include <QSet>
#include <QVector>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTransform>

class GXRep;
class ZDot;
class ZPrimaObject;
class Z_Address;
class Z_NameBranch;
class Z_Object;
class Z_ObjectVertical;
class Z_VLine;
struct TBlock;
struct TRouteLink;

// The chart's header record.
struct ChartHeader {
    QString formatVersion = QStringLiteral("0.1");
    QString version = QStringLiteral("0.0.0");
    int number = 0;
    bool flag = true;
    QString creationDateTime;
    QString lastModifyDateTime;
    QString name;
    // 1 is the one kind of chart the program makes and reads.
    int kind = 1;
};

// One chart of a repository. Its items hang from its start line, a top-level
// item of the repository's scene; deleting that line deletes them all.
class GXChart : public QObject
{
    Q_OBJECT
public:
    // With an empty xml a new chart: a line with a Begin above an End at
    // (x, y). The int is not read.
    GXChart(GXRep* rep, double x, double y, int unused, const QString& xml);
    ~GXChart() override;
    // The chart a project's document gives, or null with the reason. Shows
    // nothing, and puts no new chart in place of one that cannot be read.
    static GXChart* readDocument(GXRep* rep, const QString& xml, QString* failure);

    int kind() const { return header.kind; }
    void setKind(int kind) { header.kind = kind; }
    GXRep* rep() const;
    Z_VLine* startVLine() const;

    // The minimal chart at (x, y); not refreshed.
    void createPrimitive(double x, double y);
    // How a document went into the chart: whole; with a failure after its
    // start line was placed; read but holding no chart; or not at all.
    enum Reading { Read, ReadInPart, Empty, Unreadable };
    // The chart a document gives; failure tells why it could not be read.
    Reading buildFromDocument(const QString& xml, QString* failure);
    // Remembered before a chart move.
    void saveStartPos();
    QPointF savedStartPos() const { return m_savedStartPos; }
    void saveViewTransform();
    QTransform savedViewTransform() const { return m_savedViewTransform; }
    void switchLineBorders()
    {
        lineBorders = !lineBorders;
        m_laidOutAt = 0;
    }

    // The layout passes of a refresh, in the order doRefresh runs them.
    void layoutVLine(ZPrimaObject* from);
    QList<Z_Object*> findLooperItems(Z_ObjectVertical* loopHead);
    void layoutSwitchCases(Z_ObjectVertical* emitter);
    void levelBranchHeads(Z_ObjectVertical* silhouetteUp);
    void pruneDcLists();
    void levelJoinLines();
    void levelAddresses();
    void numberConnectors();
    void createOrderVLines();
    void makeVLineProfiles();
    void makeVLineProfile(Z_VLine* line);
    void shiftLeftVLines();
    void orderZValues();
    void shiftRightVLines(QList<Z_VLine*> lines, bool recursive);
    void spreadSilhouetteBranches();
    void placeLinkLines();
    void markPaintedArea();
    void linkAddresses();
    void drawLineBorders();
    void clearLineBorders();
    void showVLineLabels();
    void setNumbers(bool on);
    // In scene coordinates, as of the last refresh: a whole chart for its
    // Begin, a silhouette branch for its name branch.
    QRectF calcBoundarySchema(Z_ObjectVertical* object);
    void calcVLineExtents(Z_VLine* line);
    // Passes that change many texts hold the refresh and refresh once when
    // they release it.
    void holdRefresh();
    void releaseRefresh();
    // Whether nothing the layout reads changed since the chart's last
    // refresh, which reported nothing: a refresh now would put everything
    // where it stands.
    bool isLaidOut() const;
    // The next refresh lays the whole chart out whatever changed.
    void forgetLayout() { m_laidOutAt = 0; }
    // Whether the walk of the running layout has placed the icon: the
    // place of one it has not met yet is the last layout's.
    bool isPlacedInLayout(const Z_ObjectVertical* icon) const
    {
        return m_walkedIcons.contains(const_cast<Z_ObjectVertical*>(icon));
    }

    // Dot offers: each asks every icon on a line, in list order, to offer
    // its dots for the pending insertion or paste.
    void showAllDotsForBranch();
    void showAllDotsForVariant();
    void showAllDotsForThread();
    void showAllDotsForBlock();
    void showAllDotsForLeft();
    void showAllDotsForRight();
    void showAllDotsForButton();
    void showAllDotsForRouteLink();
    // Marks the dots at which a block that starts at head may end; walks
    // down from current, which was reached in sequence or by a jump over a
    // whole structure. headLine is null for side attachments.
    void showDotsForBlock(Z_Object* head, Z_VLine* headLine, Z_Object* current, bool inSequence,
                          int role);
    // What a collection walk takes, in walk order: the icons on lines, the
    // lines, and every item, side attachments included. reached is true when
    // the walk reached its end rather than running off a line or a jump.
    struct Collected {
        QList<Z_Object*> icons;
        QList<Z_VLine*> lines;
        QList<ZPrimaObject*> items;
        bool reached = true;
    };
    // The items from `from` down to `until` (or to the end).
    static Collected collectItems(ZPrimaObject* from, Z_ObjectVertical* until);
    // The chart document of the whole chart (first is its Begin) or the
    // fragment from first to last; empty when either is missing.
    void structBlockToXml(Z_Object* first, Z_Object* last, QString& out);
    // The chart's last End: of the start line, or of a silhouette's last
    // branch; reported and null for neither.
    Z_ObjectVertical* finish();
    // The branch-name icon of the silhouette branch that holds the object.
    static Z_ObjectVertical* branchHead(Z_Object* object);
    static Z_ObjectVertical* rightBranchHead(Z_ObjectVertical* object);
    static Z_ObjectVertical* leftBranchHead(Z_ObjectVertical* object);
    // The parallel-process line from start to its terminator, or an empty block.
    TBlock blockLinePP(Z_ObjectVertical* start);
    // A process line that a cut may take: it has a neighbour line beside it
    // and below it, and its run from the head is whole.
    bool isLinePPCuttable(Z_ObjectVertical* head);
    static bool isVariantAtDot(Z_ObjectVertical* object, ZDot* dot);

    // Walks of the route-link search; none of them changes anything.
    // Whether the target's line is met going up from the line of `from`,
    // before a line that starts with a Begin or a branch head.
    static bool isLineAboveUntil(Z_ObjectVertical* target, Z_ObjectVertical* from);
    // Where the flow comes back after the icon's right line.
    static Z_ObjectVertical* rightLineReturn(Z_ObjectVertical* icon);
    // The icon a go-to-beginning collector on the case or right line of a
    // variant or question returns to; null for other kinds.
    static Z_ObjectVertical* collectorSupport(Z_ObjectVertical* icon);
    // The icon itself or the nearest jump target above it on its line.
    static Z_ObjectVertical* rcollectorAbove(Z_ObjectVertical* icon);
    // The head of the loop a go-to-beginning collector at the icon returns to.
    static Z_ObjectVertical* routeStartOf(Z_ObjectVertical* icon);
    static Z_ObjectVertical* rightLineStart(Z_ObjectVertical* icon);
    // The collector that closes the parallel processes of the icon; null
    // when there is none.
    static Z_ObjectVertical* paraCollectorOf(Z_ObjectVertical* icon);
    // The icon above the fork whose processes the icon closes.
    static Z_ObjectVertical* paraEmitterAbove(Z_ObjectVertical* icon);

    // Marks, shows and lists in the shell's route record every dot at which
    // the route from the record's source and kind may arrive.
    void searchRouteLink();

    // The trace: every icon shown white, one step (with an object: its entry
    // only; without: on to the icon after the selected one), every icon's
    // own colour back. A decision that the user abandoned makes its step
    // do nothing.
    void paintAllWhite();
    void traceStep(Z_ObjectVertical* object);
    void restoreColors();
    void abandonTraceStep() { m_traceStepAbandoned = true; }

    ChartHeader header;

    // Work lists of the layout, valid from one refresh to the next.
    QList<Z_ObjectVertical*> listObjV;
    QList<Z_Object*> listObj;
    QList<Z_VLine*> listAnchorVLines;
    QList<Z_VLine*> listNewVLines;
    QList<Z_VLine*> listOrderVLines;
    QList<QPair<Z_VLine*, Z_VLine*>> listLoopVLinePairs;
    QList<Z_VLine*> listVLines;
    QList<Z_ObjectVertical*> listJoinObjV;
    // Kept until the dots are hidden: the view steps through them.
    QList<QPointer<ZDot>> listShownDots;
    QList<Z_Address*> listAddresses;
    QList<QPair<Z_NameBranch*, QList<Z_Address*>>> listBranchAddresses;
    QList<Z_ObjectVertical*> listSupportObjV;
    QList<Z_ObjectVertical*> listDownCollectors;
    QList<QList<Z_ObjectVertical*>> listLoopMembers;

    // Parallel processes are drawn on one line.
    bool paraOneLine = true;
    // The brush a trace gives every icon it visits.
    QColor traceColor = QColor(151, 178, 207, 255);
    // Icons without a number text show their short id.
    bool showNumbers = false;
    bool lineBorders = false;
    // The branch name an address last took its name from by key: the next
    // press goes on from there.
    QPointer<Z_ObjectVertical> lastNameBranch;
    int currentDotIndex = 0;
    // Lists a dot of the chart that was shown, marked or given a role.
    void trackDot(ZDot* dot);
    // The dot currentDotIndex names, or null.
    ZDot* currentDot() const;

public slots:
    void setLastModifyDateTime();
    void setRep(GXRep* rep);
    void setStartVLine(Z_VLine* line);
    void doRefresh(bool interactive = true);
    // Fills every icon of the chart with its demonstration texts and lays
    // the chart out again.
    void doFillTexts();
    // Hides, unmarks and clears the role of every dot of the chart and its
    // side icons, and empties the list of shown dots; lays nothing out.
    // Only the dots that left their rest are touched.
    void hideDots();
    // Hides the dots once for a route search.
    void routeLinkOff();

private:
    // The walks of the route-link search; jumped tells that the element was
    // reached over a whole structure rather than by a step along a line.
    void searchRL_DescentRight(Z_ObjectVertical* x, bool jumped);
    void searchRL_AscentUp(Z_ObjectVertical* x, Z_ObjectVertical* source, int role);
    void searchRL_DescentLine(Z_ObjectVertical* x, Z_VLine* line, bool jumped);
    void searchRL_AscentLine(Z_ObjectVertical* x, Z_ObjectVertical* source, Z_VLine* line, int role);
    QPair<Z_ObjectVertical*, bool> searchRL_DescentBranch(Z_ObjectVertical* x, Z_VLine* reference,
                                                          bool noMark, bool jumped, int role);
    void searchRL_AscentLeft(Z_ObjectVertical* x, Z_ObjectVertical* source, Z_VLine* reference,
                             bool noMarkHere, bool noMarkInBranches);
    void markRouteDot(ZDot* dot, int role);
    void dropRouteDot(ZDot* dot);
    TRouteLink* m_route = nullptr;
    // Broken links must not make a walk recurse for ever.
    int m_routeDepth = 0;

    explicit GXChart(GXRep* rep);
    // One run of every layout pass.
    void refreshPasses();
    // The selection's handles follow its icon.
    void followSelection();
    quint64 layoutInputs() const;
    void walkVLine(ZPrimaObject* from);
    void closeLoop(Z_ObjectVertical* end, Z_VLine* line, QList<Z_VLine*>& openLoopLines,
                   bool loopEntered);
    void indexDcList(Z_ObjectVertical* support);
    const QVector<double>& bottomReach(Z_VLine* line);
    // Each consistency failure is reported once per refresh.
    void reportOnce(const QString& title, const QString& text, ReportKind kind);

    // State of the layout passes, rebuilt by every refresh.
    int m_layoutDepth = 0;
    QSet<Z_ObjectVertical*> m_walkedIcons;
    QSet<Z_VLine*> m_laidOutLines;
    QHash<Z_ObjectVertical*, QList<Z_ObjectVertical*>> m_dcIndex;
    QHash<Z_VLine*, QVector<double>> m_bottomReach;
    QSet<Z_VLine*> m_extentLines;
    QSet<QString> m_reported;
    int m_stretchCount = 0;
    bool m_refreshing = false;
    int m_refreshHeld = 0;
    // While above 0 the chart's elements do not stamp it as modified.
    int m_stampsHeld = 0;
    // While above 0 a stamp waits, and is made once when the count falls to
    // 0: a reading hangs every element in the chart, and the clock and the
    // repository's change signal cost more than the hanging.
    int m_stampsDeferred = 0;
    bool m_stampOwed = false;
    bool m_refreshPending = false;
    // The count of layout changes when the chart was last laid out in
    // full; 0 for never.
    quint64 m_laidOutAt = 0;
    // The hash of the members the layout reads without a setter, as that
    // layout left them.
    quint64 m_laidOutInputs = 0;

    // The dots hideDots puts back to rest.
    QList<QPointer<ZDot>> m_unrestedDots;
    QPointer<Z_VLine> m_startVLine;
    QPointF m_savedStartPos;
    QTransform m_savedViewTransform;
    int m_number = 0;
    QPointer<GXRep> m_rep;
    bool m_flag = false;
    bool m_traceStepAbandoned = false;
};
