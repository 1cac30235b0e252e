/*
 * Pastes a chart fragment from the clipboard at a dot. pasteAt picks the clipboard types that the
 * search mode and the dot's side allow, checks the text, and passes it to insertFragment after
 * rewriting it for the side it lands on. rewrite edits only the markup between CDATA sections: it
 * renames the item, struct and link elements and the kind_object value, and removes children that
 * mean nothing at the new side. insertFragment parses with XMLHandler, builds the lines and head
 * icons a case, thread or branch needs, and asks the main window for the insertion. It then
 * deletes what the insertion did not take, judged by whether the undo stack's index moved.
 */
#include "view/fragmentpaste.h"

#include "editing/blockbuilders.h"
#include "editing/wholerun.h"
#include "elements/z_joins.h"
#include "elements/z_silhouette.h"
#include "files/xmlhandler.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"
#include "view/viewshell.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QUndoStack>

#include <optional>

namespace FragmentPaste {

namespace {

// Title of every report from this file.
const QString title = QStringLiteral("ZDot::mousePressEvent");

struct SideNames {
    const char* item;
    const char* structName;
    const char* side;
};

// The names a comment bears on each side: item, root struct, kind_object.
const SideNames vertical{"comment", "block", "vertical"};
const SideNames left{"comment_left", "left", "left"};
const SideNames right{"comment_right", "right", "right"};

// links holds the element names renamed to link, and dropped holds the elements removed whole. A
// null link comes only with an empty links list, so rewriteMarkup never reads it.
struct RewriteRule {
    SideNames from;
    SideNames to;
    QStringList links;   // the link children renamed
    const char* link;    // their new name
    QStringList dropped; // the children that mean nothing at the new side
};

// rewrite returns early for Rewrite::None, and any value not listed falls to RightToLeft.
RewriteRule ruleFor(Rewrite how)
{
    const QStringList verticalLinks{QStringLiteral("vline"), QStringLiteral("above"), QStringLiteral("below")};
    // A shift down the line places a comment on it only.
    const QStringList shift{QStringLiteral("manual")};
    switch (how) {
    case Rewrite::VerticalToLeft:
        // From the line to a side, the vline, above and below links all become the single host
        // link, and the manual shift is dropped.
        return {vertical, left, verticalLinks, "left_obj_l", shift};
    case Rewrite::VerticalToRight:
        return {vertical, right, verticalLinks, "right_obj_r", shift};
    case Rewrite::LeftToVertical:
        // A comment on the line has no host: the link to the old one goes.
        return {left, vertical, {}, nullptr, {QStringLiteral("right_obj")}};
    case Rewrite::LeftToRight:
        // Between the two sides, the link to the host keeps its meaning but takes the other side's
        // name.
        return {left, right, {QStringLiteral("right_obj")}, "left_obj", {}};
    case Rewrite::RightToVertical:
        return {right, vertical, {}, nullptr, {QStringLiteral("left_obj")}};
    case Rewrite::RightToLeft:
    default:
        return {right, left, {QStringLiteral("left_obj")}, "right_obj", {}};
    }
}

QString rewriteMarkup(QString markup, const RewriteRule& rule)
{
    // Replaces the value only inside an opening tag whose attribute has exactly that value. With
    // item, name, comment and comment_left, <item name="comment"> becomes <item
    // name="comment_left">. name="comment_right" is left alone, because the quote must follow
    // straight after the value.
    auto attribute = [&markup](const QString& element, const QString& attr, const char* from, const char* to) {
        const QRegularExpression pattern(QStringLiteral("(<%1\\s[^>]*\\b%2\\s*=\\s*\")%3(\")")
                                             .arg(element, attr, QRegularExpression::escape(QLatin1String(from))));
        markup.replace(pattern, QStringLiteral("\\1%1\\2").arg(QLatin1String(to)));
    };
    attribute(QStringLiteral("item"), QStringLiteral("name"), rule.from.item, rule.to.item);
    attribute(QStringLiteral("gxstruct"), QStringLiteral("struct"), rule.from.structName, rule.to.structName);
    if (!rule.links.isEmpty()) {
        // Matches opening and closing tags named exactly one of the links; the lookahead keeps a
        // longer name starting with vline from matching. Only the tag name is replaced, and the
        // attributes stay.
        const QRegularExpression links(
            QStringLiteral("(</?)(%1)(?=[\\s/>])").arg(rule.links.join(QLatin1Char('|'))));
        markup.replace(links, QStringLiteral("\\1%1").arg(QLatin1String(rule.link)));
    }
    if (!rule.dropped.isEmpty()) {
        // Only self-closing elements are removed, together with their leading spaces or tabs and
        // one trailing newline, so no blank line is left.
        const QRegularExpression dropped(
            QStringLiteral("[ \\t]*<(%1)\\s[^>]*/>\\n?").arg(rule.dropped.join(QLatin1Char('|'))));
        markup.remove(dropped);
    }
    attribute(QStringLiteral("kind_object"), QStringLiteral("v"), rule.from.side, rule.to.side);
    return markup;
}

// The loop question whose right dot this is, else null.
bool isLoopQuestionRight(const ZDot* dot)
{
    const Z_Object* icon = dot ? dot->master() : nullptr;
    // Only the right dot of an idQuestionCycle icon counts.
    return icon && dot->locAtMaster() == ZDot::SideRight && icon->id() == Defs::idQuestionCycle;
}

// Walks from one icon down the below chain to its end, setting each icon's line and that line's
// chart. With asParent, the icons also become the line's QObject children and child items, so
// deleting the line deletes them.
void setLine(Z_ObjectVertical* from, Z_VLine* line, bool asParent)
{
    GXChart* chart = line->masterChart();
    for (Z_ObjectVertical* icon = from; icon; icon = icon->belowObjV()) {
        icon->setVLine(line);
        icon->setMasterChart(chart);
        if (asParent) {
            icon->setParent(line);
            icon->setParentItem(line);
        }
    }
}

// Only the y of the shift is cleared, and x stays; non-vertical elements are left as they are.
void clearVerticalShift(ZPrimaObject* element)
{
    if (auto* icon = qobject_cast<Z_ObjectVertical*>(element)) {
        icon->manual.setY(0);
        icon->oldManual.setY(0);
    }
}

// A new free line of the chart, hanging from nothing.
Z_VLine* freeLine(GXChart* chart)
{
    // Made with no parent item and no QObject parent, so whoever takes it over must own it;
    // otherwise it is deleted through made.
    auto* line = new Z_VLine(nullptr);
    line->setMasterChart(chart);
    return line;
}

template <class T>
T* headIcon(Z_VLine* line)
{
    // The line is both the constructor argument and the QObject parent, so deleting the line
    // removes the icon too.
    auto* icon = new T(line);
    icon->setParent(line);
    icon->setMasterChart(line->masterChart());
    icon->setVLine(line);
    return icon;
}

// Sets both directions; the other links of either icon are not cleared.
void link(Z_ObjectVertical* above, Z_ObjectVertical* below)
{
    above->setBelowObjV(below);
    below->setAboveObjV(above);
}

// "Copying..." in the mode label while a fragment is read; the label's
// text comes back when the note goes, whatever the reading gave.
class CopyingNote
{
public:
    // kept holds the label's text from before the note. The QPointer lets the destructor skip a
    // label deleted in between.
    explicit CopyingNote(QLabel* label)
        : label(label), kept(label ? label->text() : QString())
    {
        if (label)
            label->setText(ZDot::tr("Copying..."));
    }
    ~CopyingNote()
    {
        if (label)
            label->setText(kept);
    }
    // Not copyable, so each note restores the text once.
    CopyingNote(const CopyingNote&) = delete;
    CopyingNote& operator=(const CopyingNote&) = delete;

private:
    QPointer<QLabel> label;
    QString kept;
};

} // namespace

namespace {

// The document in pieces, each with whether it is markup: texts live in
// CDATA sections, and only what lies between them is markup.
QList<QPair<QString, bool>> markupPieces(const QString& xml)
{
    // For a<![CDATA[x]]>b the pieces are "a" as markup, "<![CDATA[x]]>" as text and "b" as markup.
    // An unclosed section runs to the end as text. A document starting with a section gives an
    // empty first markup piece.
    QList<QPair<QString, bool>> pieces;
    int at = 0;
    const QString open = QStringLiteral("<![CDATA[");
    const QString close = QStringLiteral("]]>");
    while (at < xml.size()) {
        const int start = xml.indexOf(open, at);
        if (start < 0) {
            pieces.append({xml.mid(at), true});
            break;
        }
        pieces.append({xml.mid(at, start - at), true});
        const int end = xml.indexOf(close, start + open.size());
        const int stop = end < 0 ? xml.size() : end + close.size();
        pieces.append({xml.mid(start, stop - start), false});
        at = stop;
    }
    return pieces;
}

// Whether the fragment, rewritten as asked, keeps every text it has.
bool fitsSide(const QString& xml, Rewrite how)
{
    // Only rewrites from the line to a side can lose texts.
    if (how != Rewrite::VerticalToLeft && how != Rewrite::VerticalToRight)
        return true;
    // A side icon has texts at its corners only.
    const QRegularExpression between(QStringLiteral("<text_(tcl|tcr|cr|bcl|bcr)[\\s/>]"));
    // Tag-like text inside CDATA sections is not counted.
    for (const auto& [piece, markup] : markupPieces(xml)) {
        if (markup && piece.contains(between))
            return false;
    }
    return true;
}

} // namespace

QString rewrite(const QString& xml, Rewrite how)
{
    if (how == Rewrite::None)
        return xml;
    const RewriteRule rule = ruleFor(how);
    QString out;
    for (const auto& [piece, markup] : markupPieces(xml))
        out += markup ? rewriteMarkup(piece, rule) : piece;
    return out;
}

bool insertFragment(const QString& xml, ZDot* dot, bool* parsed)
{
    // parsed reports on its own whether the reader accepted the text, so the caller can tell a
    // parse failure from a refused insertion.
    if (parsed)
        *parsed = false;
    // Notices if the dot is destroyed during parsing or setup; both insertion points below check
    // it.
    QPointer<ZDot> pressed = dot;
    Z_Object* icon = dot ? dot->master() : nullptr;
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    GXRep* rep = chart ? chart->rep() : nullptr;
    ViewShell* window = rep ? ViewShell::of(rep->mainWindow()) : nullptr;
    if (!window)
        return false;

    XMLHandler reader(nullptr, dot, nullptr, nullptr);
    if (!reader.parse(xml)) {
        report(title, QStringLiteral("reader.parse Error: ") + reader.failureText(), ReportKind::Information,
               QMessageBox::Ok, QMessageBox::NoButton, nullptr);
        return false;
    }
    if (parsed)
        *parsed = true;
    TBlock block = reader.block();
    if (!block.first || !pressed)
        return false;

    // Everything made for this paste: what the insertion does not take over
    // is released here.
    QList<QPointer<ZPrimaObject>> made;
    for (ZPrimaObject* element : reader.elementsRead())
        made.append(element);

    auto* first = qobject_cast<Z_ObjectVertical*>(block.first);
    // ready goes false when setuper fails, and whole goes false when the run is not a complete
    // fragment. Either one stops the insertion and is reported.
    bool ready = true;
    bool whole = true;
    switch (block.type) {
    case Defs::tbBlock:
        if (!(ready = reader.setuper(block, chart)))
            break;
        // A part of a construct, a FOR start without its end, goes in no
        // more than its cut would go out.
        if (!(whole = isWholeFragment(first, qobject_cast<Z_ObjectVertical*>(block.last), reader.linksOutside())))
            break;
        // The first pasted icon loses its vertical shift, so it lands where the layout puts it
        // under the dot.
        clearVerticalShift(first);
        // Away from a loop question's right dot, the run takes the host icon's line without being
        // reparented.
        if (auto* host = qobject_cast<Z_ObjectVertical*>(icon); host && !isLoopQuestionRight(dot))
            setLine(first, host->vLine(), false);
        break;
    case Defs::tbVariant: {
        if (!(ready = reader.setuper(block, chart)))
            break;
        // A case copied from a line that runs on below its switch may end
        // below the lower icon of a construct that starts above the switch:
        // it goes in only as a whole run would.
        if (!(whole = isWholeFragment(first, qobject_cast<Z_ObjectVertical*>(block.last), reader.linksOutside())))
            break;
        // A case becomes a new column: a Z_VPrimary head, the run, a Z_VTerminator end, and a
        // Z_LCollector below the column that points back at it.
        Z_VLine* column = freeLine(chart);
        auto* head = headIcon<Z_VPrimary>(column);
        auto* end = headIcon<Z_VTerminator>(column);
        auto* collector = new Z_LCollector(nullptr);
        collector->setMasterChart(chart);
        made << column << collector;
        column->setFirstObjV(head);
        link(head, first);
        link(qobject_cast<Z_ObjectVertical*>(block.last), end);
        column->setBelowObjV(collector);
        collector->rightline = column;
        setLine(first, column, true);
        // The block now runs from the column to the collector, not over the pasted icons.
        block = {Defs::tbVariant, column, collector};
        break;
    }
    case Defs::tbLinePP: {
        if (!(ready = reader.setuper(block, chart)))
            break;
        Z_VLine* process = freeLine(chart);
        made << process;
        process->setFirstObjV(first);
        setLine(first, process, true);
        block = {Defs::tbLinePP, process, nullptr};
        break;
    }
    // Unlike the other types, setuper runs here only after the line and its heads exist. A run
    // starting with idNameBranch gets a Z_SilhouetteUp head, and a Z_SilhouetteDown foot as well
    // if it ends with idAddress.
    case Defs::tbBranch: {
        Z_VLine* branch = freeLine(chart);
        made << branch;
        Z_ObjectVertical* top = first;
        if (first && first->id() == Defs::idNameBranch) {
            auto* head = headIcon<Z_SilhouetteUp>(branch);
            link(head, first);
            auto* last = qobject_cast<Z_ObjectVertical*>(block.last);
            if (last && last->id() == Defs::idAddress)
                link(last, headIcon<Z_SilhouetteDown>(branch));
            top = head;
            // The icon under the name loses its vertical shift.
            clearVerticalShift(first->belowObjV());
        }
        branch->setFirstObjV(top);
        for (Z_ObjectVertical* at = top; at; at = at->belowObjV())
            at->setVLine(branch);
        block = {Defs::tbBranch, branch, nullptr};
        ready = reader.setuper(block, chart);
        break;
    }
    default:
        break;
    }

    // Both failures still fall through, so the elements made for this paste are deleted below.
    if (!ready)
        report(title, QStringLiteral("reader.parse Error: ") + reader.failureText(), ReportKind::Information,
               QMessageBox::Ok, QMessageBox::NoButton, nullptr);
    else if (!whole)
        report(title, QStringLiteral("WRONG type of block"), ReportKind::Information, QMessageBox::Ok,
               QMessageBox::NoButton, nullptr);
    // The slot takes the elements or releases the block; the reader keeps
    // only what lies outside the block.
    const QList<ZPrimaObject*> strays = reader.takeElements();
    // Whether anything was pushed is read from the undo stack: any index change while the
    // insertion runs counts. guard is destroyed before pushed, which ends the connection before
    // the captured flag goes out of scope.
    bool pushed = false;
    QObject guard;
    QObject::connect(window->history(), &QUndoStack::indexChanged, &guard, [&pushed] { pushed = true; });
    // pressed is checked again here because the dot may have been destroyed while the block was
    // set up.
    if (ready && whole && pressed && block.first) {
        switch (block.type) {
        case Defs::tbBlock:
            if (isLoopQuestionRight(dot))
                window->insertRunRightOfQuestion(block, dot);
            else
                window->cmd_insertBlockDown(block, dot);
            break;
        case Defs::tbLeft:
            window->cmd_insertBlockLeft(block, dot);
            break;
        case Defs::tbRight:
            window->cmd_insertBlockRight(block, dot);
            break;
        case Defs::tbVariant:
            window->cmd_insertVariant(block, dot);
            break;
        case Defs::tbLinePP:
            window->cmd_insertVLineParaProccess(block, dot);
            break;
        case Defs::tbBranch: {
            // A line ending in idEnd takes the to-end form of the branch command.
            auto* head = qobject_cast<Z_SilhouetteUp*>(icon);
            Z_VLine* line = head ? head->vLine() : nullptr;
            Z_ObjectVertical* last = line ? line->lastObjV() : nullptr;
            if (last && last->id() == Defs::idEnd)
                window->cmd_insertBranchToEnd(block, head);
            else
                window->cmd_insertBranch(block, head);
            break;
        }
        default:
            break;
        }
    }

    QList<QPointer<ZPrimaObject>> unused;
    if (pushed) {
        // Side runs are not hung by the reader: the ones in the block are
        // the insertion's now.
        QSet<ZPrimaObject*> inBlock;
        // For left and right runs, the walk follows leftObjL or rightObjR from the first element;
        // the set stops it if the chain loops back.
        if (block.type == Defs::tbLeft || block.type == Defs::tbRight) {
            for (auto* at = qobject_cast<Z_Object*>(block.first); at && !inBlock.contains(at);
                 at = block.type == Defs::tbLeft ? at->leftObjL() : at->rightObjR())
                inBlock.insert(at);
        }
        for (ZPrimaObject* stray : strays) {
            if (!inBlock.contains(stray))
                unused.append(stray);
        }
    } else {
        // Nothing was pushed, so every element this paste made is deleted, including the lines and
        // heads built above.
        unused = made;
    }
    // Entries already destroyed come back null, and deleting null does nothing.
    for (const QPointer<ZPrimaObject>& element : qAsConst(unused))
        delete element.data();
    return pushed;
}

// mode is the repository's search mode, and together with the dot's side it chooses the clipboard
// types and the rewrite.
void pasteAt(ZDot* dot, int mode)
{
    Z_Object* icon = dot ? dot->master() : nullptr;
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    GXRep* rep = chart ? chart->rep() : nullptr;
    ViewShell* window = rep ? ViewShell::of(rep->mainWindow()) : nullptr;
    if (!window)
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const int side = dot->locAtMaster();
    const bool loopRight = isLoopQuestionRight(dot);

    auto message = [](const QString& text) {
        report(title, text, ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, nullptr);
    };
    // The payload of the first type offered, up to a zero byte; found tells
    // whether any of them was offered at all.
    bool found = false;
    // Types are tried in order as text/gx- plus the name. The first one offered wins even if its
    // payload is empty, and the bytes from the first zero byte on are cut off.
    auto take = [&](const QStringList& types) {
        found = false;
        for (const QString& type : types) {
            const QString mime = QStringLiteral("text/gx-") + type;
            if (data && data->hasFormat(mime)) {
                found = true;
                QByteArray bytes = data->data(mime);
                const int zero = bytes.indexOf('\0');
                if (zero >= 0)
                    bytes.truncate(zero);
                return QString::fromUtf8(bytes);
            }
        }
        return QString();
    };

    QString text;
    Rewrite how = Rewrite::None;
    bool copying = false;
    std::optional<CopyingNote> note;
    bool readEmpty = false;
    QString missing;
    switch (mode) {
    // A dot above is refused. The left dot takes only a line comment, made a left one. The dot
    // below takes a comment or a block unchanged. The right dot takes a comment made a right one,
    // or either type unchanged at a loop question.
    case Defs::rmSearchDotForBlock:
        if (side == ZDot::SideAbove) {
            message(QStringLiteral("UNKNOW locAtMaster 13"));
            return;
        }
        if (side == ZDot::SideLeft) {
            text = take({QStringLiteral("vcomment")});
            how = Rewrite::VerticalToLeft;
            missing = QStringLiteral("hasnt s_tmdV... 2");
        } else if (side == ZDot::SideBelow) {
            text = take({QStringLiteral("vcomment"), QStringLiteral("vblock")});
            copying = true;
            missing = QStringLiteral("hasnt s_tmdV... 1");
        } else {
            text = loopRight ? take({QStringLiteral("vcomment"), QStringLiteral("vblock")})
                             : take({QStringLiteral("vcomment")});
            how = loopRight ? Rewrite::None : Rewrite::VerticalToRight;
            missing = QStringLiteral("hasnt s_tmdV... R");
        }
        // An empty payload is as good as none.
        found = !text.isEmpty();
        break;
    case Defs::rmSearchDotForLeft:
        if (side == ZDot::SideAbove) {
            message(QStringLiteral("UNKNOW locAtMaster 71"));
            return;
        }
        if (side == ZDot::SideLeft) {
            text = take({QStringLiteral("lcomment"), QStringLiteral("limpact1"), QStringLiteral("limpact2"),
                         QStringLiteral("lsynchro1"), QStringLiteral("lsynchro2")});
            missing = QStringLiteral("hasnt s_tmdLComment 1");
        } else {
            text = take({QStringLiteral("lcomment")});
            // Example: a left comment pasted at the dot below, or at a loop question's right dot,
            // becomes a line comment; at any other right dot it becomes a right comment.
            how = side == ZDot::SideBelow || loopRight ? Rewrite::LeftToVertical : Rewrite::LeftToRight;
            missing = side == ZDot::SideBelow ? QStringLiteral("hasnt s_tmdLComment 21")
                                              : QStringLiteral("hasnt s_tmdLComment 2");
        }
        break;
    case Defs::rmSearchDotForRight:
        if (side == ZDot::SideAbove) {
            message(QStringLiteral("UNKNOW locAtMaster 72"));
            return;
        }
        if (side == ZDot::SideRight) {
            text = take({QStringLiteral("rcomment"), QStringLiteral("rwait"), QStringLiteral("rparam1"),
                         QStringLiteral("rparam2")});
            missing = QStringLiteral("hasnt s_tmdRComment 1");
        } else {
            text = take({QStringLiteral("rcomment")});
            // A right comment becomes a left one at the left dot, and a line comment at the dot
            // below.
            how = side == ZDot::SideLeft ? Rewrite::RightToLeft : Rewrite::RightToVertical;
            missing = QStringLiteral("hasnt s_tmdRComment 2");
        }
        break;
    case Defs::rmSearchDotForThread:
    case Defs::rmSearchDotForVariant:
    case Defs::rmSearchDotForBranch:
        // Thread, case and branch are taken only at a right dot. Their payload may be empty and
        // still reach the parser, and the copying note is always shown.
        if (side != ZDot::SideRight) {
            message(mode == Defs::rmSearchDotForThread ? QStringLiteral("UNKNOW master id 61")
                                                       : QStringLiteral("UNKNOW master id 1"));
            return;
        }
        copying = true;
        readEmpty = true;
        if (mode == Defs::rmSearchDotForThread) {
            text = take({QStringLiteral("linepp")});
            missing = QStringLiteral("hasnt s_tmdLinepp");
        } else if (mode == Defs::rmSearchDotForVariant) {
            qDebug() << "clipformats" << (data ? data->formats() : QStringList());
            text = take({QStringLiteral("variant")});
            missing = QStringLiteral("hasnt s_tmdVariant");
        } else {
            // Shown before the types are tested, so also while their
            // absence is reported.
            note.emplace(window->stRepMode());
            text = take({QStringLiteral("branch"), QStringLiteral("connector")});
            missing = QStringLiteral("hasnt s_tmdBranch or\ns_tmdConnector");
        }
        break;
    default:
        return;
    }

    if (!found) {
        message(missing);
        return;
    }
    // A payload that was found but is empty ends quietly unless readEmpty lets it go on to the
    // parser.
    if (text.isEmpty() && !readEmpty)
        return;

    // A comment from the line with a text between its corners would lose
    // it at the side.
    if (!fitsSide(text, how)) {
        message(QStringLiteral("WRONG type of block"));
        return;
    }
    // For the remaining copying cases, the note starts only after every refusal. It lasts until
    // pasteAt returns, across the parse and the insertion.
    if (copying && !note)
        note.emplace(window->stRepMode());
    bool parsed = false;
    // The insertion's result is not used; parsed serves only the trace line for the case mode.
    insertFragment(rewrite(text, how), dot, &parsed);
    if (parsed && mode == Defs::rmSearchDotForVariant)
        qDebug() << "Parse OK";
}

} // namespace FragmentPaste
