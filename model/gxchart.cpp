/*
 * Builds and owns one chart of a repository. The chart is either a primitive one, with a begin and
 * an end icon on a fresh vertical line, or one read from an XML document through
 * ChartDocumentReader. After a read, the items are hung under their lines and neighbouring icons.
 * The chart keeps its start line in the repository's scene and a header with creation and
 * last-modify stamps. During a read, the stamps are deferred and collapsed into one at the end.
 * readDocument returns a chart only on a complete read; otherwise it returns null and the joined
 * reasons.
 */
#include "model/gxchart.h"

#include "elements/z_begin.h"
#include "model/chartdocumentreader.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/modelshell.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QDateTime>

// The repository is the QObject parent, so the chart is deleted along with the repository.
GXChart::GXChart(GXRep* rep)
    : QObject(rep), m_rep(rep)
{
    header.creationDateTime = QDateTime::currentDateTime().toString(Qt::ISODate);
    header.lastModifyDateTime = header.creationDateTime;
    header.name = objectName();
    header.kind = 1;
}

GXChart::GXChart(GXRep* rep, double x, double y, int unused, const QString& xml)
    : GXChart(rep)
{
    Q_UNUSED(unused)
    if (xml.isEmpty()) {
        createPrimitive(x, y);
        return;
    }
    QString failure;
    const Reading reading = buildFromDocument(xml, &failure);
    // Both a failed read and a partial read are reported; a partial read keeps what was read.
    if (reading == Unreadable || reading == ReadInPart)
        report(QStringLiteral("GXChart::GXChart 1"), QStringLiteral("reader.parse Error: ") + failure,
               ReportKind::Information);
    // A document that could not be read leaves nothing behind but its
    // message: the chart starts anew rather than without a line. One that
    // was read but held no chart gives none, for the caller to drop.
    if (reading == Unreadable)
        createPrimitive(x, y);
}

GXChart* GXChart::readDocument(GXRep* rep, const QString& xml, QString* failure)
{
    // What the reader says in boxes of its own belongs to the reason.
    ReportBatch said;
    auto* chart = new GXChart(rep);
    QString why;
    const Reading reading = chart->buildFromDocument(xml, &why);
    // Only a complete read yields a chart; Empty and ReadInPart results are deleted as well.
    if (reading == Read)
        return chart;
    delete chart;
    QStringList reasons;
    for (const ReportRecord& r : said.take())
        reasons << r.text;
    if (!why.isEmpty())
        reasons << why;
    // Empty gets the fixed reason only when neither the reader's reports nor its failure text
    // supplied one.
    if (reading == Empty && reasons.isEmpty())
        reasons << tr("the document holds no chart");
    if (failure)
        *failure = reasons.join(QStringLiteral("; "));
    return nullptr;
}

GXChart::Reading GXChart::buildFromDocument(const QString& xml, QString* failure)
{
    // Every element read stamps the chart as it is hung in it: one stamp
    // when the reading is over says the same.
    struct StampOnce {
        GXChart* chart;
        explicit StampOnce(GXChart* c) : chart(c) { ++chart->m_stampsDeferred; }
        ~StampOnce()
        {
            if (--chart->m_stampsDeferred == 0 && chart->m_stampOwed) {
                chart->m_stampOwed = false;
                chart->setLastModifyDateTime();
            }
        }
    } stampOnce(this);
    const std::unique_ptr<ChartDocumentReader> handler = ChartDocumentReader::make(m_rep, &header, this);
    const bool read = handler->parse(xml);
    if (!read && failure)
        *failure = handler->failureText();
    Z_VLine* line = handler->takeStartVLine();
    // Without a start line the result is Empty if the parse succeeded and Unreadable if it failed.
    if (!line)
        return read ? Empty : Unreadable;
    line->setMasterChart(this);
    setStartVLine(line);

    const Collected collected = collectItems(line, line->lastObjV());
    // Sets the QObject parent and the graphics parent together, so deletion and drawing follow the
    // same tree.
    auto hang = [this](ZPrimaObject* item, ZPrimaObject* under) {
        item->setParent(under);
        item->setParentItem(under);
        item->setMasterChart(this);
    };
    for (Z_Object* object : collected.icons) {
        auto* vertical = qobject_cast<Z_ObjectVertical*>(object);
        if (vertical && vertical->vLine())
            hang(vertical, vertical->vLine());
        // Side icons are hung up to two deep: the left neighbour under the icon, and that
        // neighbour's own left neighbour under it. The right side works the same way.
        if (Z_Object* left = object->leftObjL()) {
            hang(left, object);
            if (Z_Object* outer = left->leftObjL())
                hang(outer, left);
        }
        if (Z_Object* right = object->rightObjR()) {
            hang(right, object);
            if (Z_Object* outer = right->rightObjR())
                hang(outer, right);
        }
    }
    for (Z_VLine* each : collected.lines) {
        // A line with no icon above it keeps the parent it has.
        if (Z_ObjectVertical* above = each->aboveObjV())
            hang(each, above);
    }
    // When a failed parse still produced a start line, the chart is kept and marked ReadInPart.
    return read ? Read : ReadInPart;
}

GXChart::~GXChart()
{
    // deleteLater leaves the deletion to the event loop.
    if (m_startVLine)
        m_startVLine->deleteLater();
}

GXRep* GXChart::rep() const
{
    return m_rep.data();
}

Z_VLine* GXChart::startVLine() const
{
    return m_startVLine.data();
}

void GXChart::createPrimitive(double x, double y)
{
    auto* line = new Z_VLine(nullptr);
    line->setMasterChart(this);

    auto* begin = new Z_Begin(line);
    begin->setParent(line);
    begin->setMasterChart(this);
    begin->setVLine(line);
    begin->geometry();

    auto* end = new Z_End(line);
    end->setParent(line);
    end->setMasterChart(this);
    end->setVLine(line);
    end->geometry();

    // Links begin and end as the line's only two icons, with begin above end.
    line->setFirstObjV(begin);
    begin->setBelowObjV(end);
    end->setAboveObjV(begin);

    line->setPos(x, y);
    setStartVLine(line);
}

void GXChart::saveStartPos()
{
    // Without a start line, the saved position keeps its earlier value.
    if (m_startVLine)
        m_savedStartPos = m_startVLine->pos();
}

void GXChart::saveViewTransform()
{
    if (ModelShell* shell = ModelShell::instance())
        m_savedViewTransform = shell->curViewTransform();
}

void GXChart::setLastModifyDateTime()
{
    // While stamps are held, the stamp is dropped. While they are deferred, it is only noted as
    // owed and is set once the last StampOnce ends.
    if (m_stampsHeld > 0)
        return;
    if (m_stampsDeferred > 0) {
        m_stampOwed = true;
        return;
    }
    header.lastModifyDateTime = QDateTime::currentDateTime().toString(Qt::ISODate);
    if (m_rep)
        m_rep->setLastModifyDateTimeAkaCur();
}

void GXChart::setRep(GXRep* rep)
{
    m_rep = rep;
}

void GXChart::setStartVLine(Z_VLine* line)
{
    // A replaced line has its painted area cleared; setting the same line again leaves it as it
    // is.
    if (m_startVLine && m_startVLine != line)
        m_startVLine->setPaintedArea(QRectF());
    m_startVLine = line;
    // The repository is itself the scene, and a line already in it is not added again.
    if (line && m_rep && line->scene() != m_rep)
        m_rep->addItem(line);
}
