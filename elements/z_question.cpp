/*
 * Builds the two-exit question icon and keeps track of which exit label stands for "Yes". The
 * constructor labels the right block "No" and the lower block "Yes", points m_yesBox at the lower
 * block, and routes right clicks on either label through reactOnChangedYesNo to the model shell.
 * The kind, question or loop condition, lives only in the ID: writeXml saves it as the mode tag
 * and generateLins reads it to decide what may attach on the right. Label edits refill empty
 * labels and mark equal ones red, and a trace step asks the shell which exit to follow.
 */
#include "elements/z_question.h"

#include "elements/itemxml.h"
#include "model/gxchart.h"
#include "model/modelshell.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QPainter>
#include <QPointer>
#include <QPolygonF>
#include <utility>

Z_Question::Z_Question(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    text_cr()->baseText()->setHtml(tr("No"));
    text_bcl()->baseText()->setHtml(tr("Yes"));
    Z_Object::setSideTextsOff(true);
    // m_yesBox starts on the lower block, matching the "Yes" text set just above.
    m_yesBox = text_bcl();
    setID(Defs::idQuestion);
    setHasInset(true);
    // Both labels feed the same slot, so a right click on either one asks for the exits to be
    // swapped.
    connect(text_bcl()->baseText(), &Z_GText::onRightButton, this, &Z_Question::reactOnChangedYesNo);
    connect(text_cr()->baseText(), &Z_GText::onRightButton, this, &Z_Question::reactOnChangedYesNo);
}

Z_Question::~Z_Question() = default;

void Z_Question::setCycle(bool on)
{
    // No other field holds the kind; writeXml, cloneTo and generateLins all read it back from
    // id().
    setID(on ? Defs::idQuestionCycle : Defs::idQuestion);
}

Z_Textbox* Z_Question::yesBox() const
{
    // Becomes null once the box is destroyed, because QPointer clears itself.
    return m_yesBox.data();
}

void Z_Question::setYesBox(Z_Textbox* box)
{
    // Only the two label blocks are accepted; any other pointer, null included, leaves the yes box
    // unchanged.
    if (box == text_bcl() || box == text_cr())
        m_yesBox = box;
}

bool Z_Question::isYesDown() const
{
    // Also false when m_yesBox has been cleared, so a missing yes box counts as Yes to the right.
    return m_yesBox.data() == text_bcl();
}

void Z_Question::changeYesNo()
{
    swapBlocks(BlockCr, BlockBcl);
    // A question inside a chart refreshes the whole chart; one without a chart only relayouts
    // itself.
    if (GXChart* chart = masterChart())
        chart->doRefresh(true);
    else
        fitLayout();
}

void Z_Question::cloneTo(Z_Question* target, bool withAttachments)
{
    if (!target)
        return;
    Z_ObjectVertical::cloneTo(target, withAttachments);
    target->setID(Defs::DRIdents(id()));
    // The yes box is chosen by position in the target, since m_yesBox points into this question's
    // own blocks.
    target->m_yesBox = isYesDown() ? target->text_bcl() : target->text_cr();
}

void Z_Question::writeXml(QString& out, int level, bool asItem)
{
    // The two tags follow what the base writes; a loop condition with Yes below adds <mode
    // v="cycle"/> and <dir_yes v="down"/>.
    writeElementItem<Z_ObjectVertical>(
        this, QStringLiteral("question"), out, level, asItem, [this](QString& text, int childLevel) {
            const QString indent = xmlIndent(childLevel);
            text += indent + QStringLiteral("<mode v=\"")
                + (id() == Defs::idQuestionCycle ? QStringLiteral("cycle") : QStringLiteral("norm"))
                + QStringLiteral("\"/>\n");
            text += indent + QStringLiteral("<dir_yes v=\"")
                + (isYesDown() ? QStringLiteral("down") : QStringLiteral("right")) + QStringLiteral("\"/>\n");
        });
}

bool Z_Question::isOwnTag(const QString& tag)
{
    // Accepts exactly the two tags writeXml adds, then defers to the base for the rest.
    return tag == QLatin1String("mode") || tag == QLatin1String("dir_yes")
        || Z_ObjectVertical::isOwnTag(tag);
}

void Z_Question::generateLins()
{
    Z_ObjectVertical::generateLins();
    const GXChart* chart = masterChart();
    // Outside a chart of kind 1 the base rules stand unchanged.
    if (!chart || chart->kind() != 1)
        return;
    // In a kind 1 chart a plain question gets an empty set, so nothing attaches on its right.
    setLinsRight(id() == Defs::idQuestionCycle ? Defs::verticalBlockIds : QSet<int>());
}

bool Z_Question::offersRightDot() const
{
    if (!linsRight().contains(Defs::ibAction) || !rightline)
        return false;
    // The right line may be a vertical line or an icon; either way the icon above it is looked up,
    // and the dot is offered only when that icon exists and is not this question.
    const Z_ObjectVertical* hang = nullptr;
    if (auto* line = qobject_cast<const Z_VLine*>(rightline.data()))
        hang = line->aboveObjV();
    else if (auto* target = qobject_cast<const Z_ObjectVertical*>(rightline.data()))
        hang = target->aboveObjV();
    return hang && hang != this;
}

void Z_Question::showDotsForBlock()
{
    Z_ObjectVertical::showDotsForBlock();
    if (offersRightDot())
        dotRight()->setDotVisible(true);
}

void Z_Question::showDotsForButton()
{
    Z_ObjectVertical::showDotsForButton();
    if (offersRightDot())
        dotRight()->setDotVisible(true);
    else if (ZDot* right = dotIfMade(DotRight))
        right->setDotVisible(false);
}

double Z_Question::outlineLeftX() const
{
    // The outline spans the whole bounding rectangle, the hexagon's side points included.
    return boundingRect().x();
}

double Z_Question::outlineRightX() const
{
    const QRectF r = boundingRect();
    return r.x() + r.width();
}

QString Z_Question::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Question");
}

Z_ObjectVertical* Z_Question::traceNext()
{
    ModelShell* shell = ModelShell::instance();
    QPointer<GXChart> chart = masterChart();
    if (!shell || !chart)
        return nullptr;
    QPointer<Z_Question> self(this);
    const ModelShell::TraceDirection direction = shell->traceDirection(chart->traceColor);
    // Both guarded pointers are checked again after asking the shell, in case the question or
    // chart was destroyed during the call.
    if (!self || !chart)
        return nullptr;
    switch (direction) {
    case ModelShell::TraceDirection::Down:
        return belowObjV();
    case ModelShell::TraceDirection::Right:
        return rightExitTarget();
    case ModelShell::TraceDirection::None:
        break;
    }
    // With no direction chosen the chart drops the pending step and the trace stops here.
    chart->abandonTraceStep();
    return nullptr;
}

Z_ObjectVertical* Z_Question::rightExitTarget() const
{
    if (!rightline)
        return nullptr;
    // A right line that is a collector is itself the target.
    if (rightline->id() == Defs::idRCollector)
        return qobject_cast<Z_ObjectVertical*>(rightline.data());
    auto* line = qobject_cast<Z_VLine*>(rightline.data());
    if (!line)
        return nullptr;
    // If this question sits above the line, the line is its own branch and its first icon is next;
    // otherwise the line is joined and its last icon is next.
    return line->aboveObjV() == this ? line->firstObjV() : line->lastObjV();
}

void Z_Question::showDotsForRouteLink()
{
    if (!rightline || rightline->id() != Defs::idRCollector)
        return;
    auto* target = qobject_cast<Z_Object*>(rightline.data());
    if (!target)
        return;
    dotRight()->setPos(mapFromItem(target, target->dotPos(DotLeft)));
    dotRight()->setDotVisible(true);
}

void Z_Question::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QRectF r = boundingRect();
    const QSizeF in = inset();
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    // With r = (0,0,100,40) and inset (10,20) the points are (0,20), (10,0), (90,0), (100,20),
    // (90,40), (10,40).
    const QPolygonF hexagon(QVector<QPointF>{
        QPointF(x, in.height()), QPointF(x + in.width(), y), QPointF(x + w - in.width(), y),
        QPointF(x + w, in.height()), QPointF(x + w - in.width(), y + h), QPointF(x + in.width(), y + h)});
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->drawPolygon(hexagon);
}

void Z_Question::markEqualLabels()
{
    // Outer whitespace and case are ignored, so "yes" and " YES " count as equal and both labels
    // are marked; any other pair clears both marks.
    const QString right = text_cr()->baseText()->toPlainText().trimmed().toUpper();
    const QString down = text_bcl()->baseText()->toPlainText().trimmed().toUpper();
    const bool same = right == down;
    text_cr()->baseText()->setRedMark(same);
    text_bcl()->baseText()->setRedMark(same);
}

void Z_Question::reactOnTextChanged(Z_GText* text)
{
    // Marks are refreshed before the base sees the change.
    markEqualLabels();
    Z_ObjectVertical::reactOnTextChanged(text);
}

void Z_Question::reactOnEditEnd(Z_GText* text)
{
    // A label left empty says again what its exit means.
    for (Z_Textbox* label : {text_bcl(), text_cr()}) {
        Z_GText* base = label->baseText();
        if (base->toPlainText().trimmed().isEmpty())
            base->setHtml(label == m_yesBox.data() ? tr("Yes") : tr("No"));
    }
    markEqualLabels();
    Z_ObjectVertical::reactOnEditEnd(text);
}

void Z_Question::reactOnChangedYesNo(Z_GText* text)
{
    // A right click on a label being edited is left to the text editor.
    if (text && text->isEditing())
        return;
    if (ModelShell* shell = ModelShell::instance())
        shell->cmd_changeYesNo(this);
}
