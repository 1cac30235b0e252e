/*
 * Turns a block made by a builder into one line of text, so that a test can compare it with the
 * form it expects. Describer first collects the block's elements, starting from the line the
 * block's type points to and then following every side line that hangs from an icon already found.
 * Next it names them, and finally it writes each line and its links in those names. It also
 * returns the new elements, so that a test can later check that they were released.
 */
#include "tests/editing/blockdescription.h"

#include "elements/z_forloop.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QHash>
#include <QMap>
#include <QStringList>

namespace {

QString className(const QObject* object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    // The "Z_" prefix is stripped only where the class name has it; any other name stays as it is.
    return name.startsWith(QLatin1String("Z_")) ? name.mid(2) : name;
}

QString classWithKind(const ZPrimaObject* element)
{
    QString name = className(element);
    const int id = element->id();
    // Only these three ids get the suffix, so their kinds stay apart although they share a class.
    if (id == Defs::idQuestionCycle || id == Defs::idRightUpper || id == Defs::idRightDowner)
        name += QLatin1Char('#') + QString::number(id);
    return name;
}

class Describer
{
public:
    Describer(const TBlock& block, Z_VLine* builderLine) : block(block), builderLine(builderLine) {}

    // collect must run before nameAll, and both before write, because every text is made from the
    // names.
    BlockDescription run()
    {
        collect();
        nameAll();
        BlockDescription result;
        result.text = write();
        result.ends = QStringLiteral("first=%1 last=%2").arg(nameOf(block.first), nameOf(block.last));
        for (ZPrimaObject* element : qAsConst(found)) {
            // The builder's line is not part of the new block, so it is left out of the elements
            // whose release is checked.
            if (element != builderLine)
                result.elements.append(element);
        }
        return result;
    }

private:
    // On the builder's line the listing starts at block.first and ends at block.last; it is empty
    // when block.first is not a vertical icon. On any other line it starts at the line's first
    // icon. An icon seen twice ends the walk, so a chain that loops still ends.
    QList<Z_ObjectVertical*> iconsOf(Z_VLine* line) const
    {
        QList<Z_ObjectVertical*> icons;
        Z_ObjectVertical* icon = line == builderLine ? qobject_cast<Z_ObjectVertical*>(block.first)
                                                     : line->firstObjV();
        for (; icon && !icons.contains(icon); icon = icon->belowObjV()) {
            icons.append(icon);
            if (line == builderLine && icon == block.last)
                break;
        }
        return icons;
    }

    void addLine(Z_VLine* line)
    {
        if (!line || lines.contains(line))
            return;
        lines.append(line);
        found.append(line);
        for (Z_ObjectVertical* icon : iconsOf(line)) {
            found.append(icon);
            // A left line is queued only when it hangs from this icon, so a line reached through a
            // link to another icon is not taken as part of the block.
            if (icon->leftline && icon->leftline->aboveObjV() == icon)
                pending.append(icon->leftline.data());
            auto* right = qobject_cast<Z_VLine*>(icon->rightline.data());
            // The right lines are walked through rightVLine for as long as each one hangs from
            // this same icon.
            for (Z_VLine* sibling = right; sibling && sibling->aboveObjV() == icon && !pending.contains(sibling);
                 sibling = sibling->rightVLine())
                pending.append(sibling);
        }
    }

    // Lines are visited in the order they were queued, first in first out, which fixes the
    // numbering S1, S2 and so on. For tbLeft and tbRight only the first element is taken.
    // block.last is added even when no line reaches it.
    void collect()
    {
        switch (block.type) {
        case Defs::tbBlock:
            addLine(builderLine);
            break;
        case Defs::tbBranch:
        case Defs::tbLinePP:
        case Defs::tbVariant:
            addLine(qobject_cast<Z_VLine*>(block.first));
            break;
        case Defs::tbLeft:
        case Defs::tbRight:
            if (block.first)
                found.append(block.first);
            break;
        default:
            break;
        }
        while (!pending.isEmpty())
            addLine(pending.takeFirst());
        if (block.last && !found.contains(block.last))
            found.append(block.last);
    }

    // The first pass counts each class; the second numbers only the classes that repeat. Two
    // actions become Action1 and Action2, while a single Begin stays Begin. Lines are not counted
    // here: the builder's line is L and the others are S1, S2 and so on, in the order they were
    // found.
    void nameAll()
    {
        QHash<QString, int> count;
        for (ZPrimaObject* element : qAsConst(found)) {
            if (!qobject_cast<Z_VLine*>(element))
                ++count[classWithKind(element)];
        }
        QHash<QString, int> next;
        int lineNumber = 0;
        for (ZPrimaObject* element : qAsConst(found)) {
            if (qobject_cast<Z_VLine*>(element)) {
                names[element] = element == builderLine ? QStringLiteral("L")
                                                        : QStringLiteral("S%1").arg(++lineNumber);
                continue;
            }
            const QString base = classWithKind(element);
            names[element] = count.value(base) > 1 ? base + QString::number(++next[base]) : base;
        }
    }

    // A null gives "-". An object outside the block gives its bare class name, which may be shared
    // by several such objects.
    QString nameOf(const QObject* object) const
    {
        if (!object)
            return QStringLiteral("-");
        auto it = names.constFind(object);
        if (it != names.constEnd())
            return it.value();
        return className(object);
    }

    void links(Z_Object* icon, QStringList& out) const
    {
        auto* vertical = qobject_cast<Z_ObjectVertical*>(icon);
        if (vertical && vertical->leftline)
            out << nameOf(icon) + QStringLiteral(".left=") + nameOf(vertical->leftline.data());
        if (vertical && vertical->rightline)
            out << nameOf(icon) + QStringLiteral(".right=") + nameOf(vertical->rightline.data());
        if (auto* start = qobject_cast<Z_Forstart*>(icon))
            out << nameOf(icon) + QStringLiteral(".partner=") + nameOf(start->partner.data());
        if (auto* end = qobject_cast<Z_Forend*>(icon))
            out << nameOf(icon) + QStringLiteral(".partner=") + nameOf(end->partner.data());
    }

    QString write() const
    {
        QStringList out;
        for (Z_VLine* line : lines) {
            QStringList icons;
            const QList<Z_ObjectVertical*> listed = iconsOf(line);
            for (int i = 0; i < listed.size(); ++i) {
                Z_ObjectVertical* icon = listed.at(i);
                QString text = nameOf(icon);
                if (icon->vLine() != line)
                    text += QStringLiteral("!line");
                if (icon->parentItem() != line)
                    text += QStringLiteral("!parent");
                // The first icon of a listing must have nothing above it and the last must have
                // nothing below it; otherwise the icon is marked "!chain".
                Z_ObjectVertical* expectedAbove = i > 0 ? listed.at(i - 1) : nullptr;
                Z_ObjectVertical* expectedBelow = i + 1 < listed.size() ? listed.at(i + 1) : nullptr;
                if (icon->aboveObjV() != expectedAbove || icon->belowObjV() != expectedBelow)
                    text += QStringLiteral("!chain");
                icons << text;
            }
            if (line == builderLine) {
                out << QStringLiteral("L[%1]").arg(icons.join(QLatin1Char(' ')));
            } else {
                QString head = QStringLiteral("%1(up=%2 down=%3 parent=%4")
                                   .arg(nameOf(line), nameOf(line->aboveObjV()), nameOf(line->belowObjV()),
                                        nameOf(line->parentItem() ? line->parentItem()->toGraphicsObject() : nullptr));
                if (line->loopLine)
                    head += QStringLiteral(" loop");
                if (line->firstObjV() && !listed.isEmpty() && line->firstObjV() != listed.first())
                    head += QStringLiteral(" !first");
                out << head + QStringLiteral(")[%1]").arg(icons.join(QLatin1Char(' ')));
            }
            for (Z_ObjectVertical* icon : listed)
                links(icon, out);
        }
        // Icons found but shown on no line, such as the icon of a tbLeft or tbRight block or a
        // block.last that lies off the chain, are written afterwards with their line and parent,
        // or with their parent and kind if they are not vertical.
        for (ZPrimaObject* element : qAsConst(found)) {
            auto* icon = qobject_cast<Z_Object*>(element);
            if (!icon)
                continue;
            auto* vertical = qobject_cast<Z_ObjectVertical*>(icon);
            bool listed = false;
            for (Z_VLine* line : lines)
                listed = listed || (vertical && iconsOf(line).contains(vertical));
            if (listed)
                continue;
            QGraphicsObject* parent = icon->parentItem() ? icon->parentItem()->toGraphicsObject() : nullptr;
            if (vertical) {
                out << QStringLiteral("%1(line=%2 parent=%3)")
                           .arg(nameOf(icon), nameOf(vertical->vLine()), nameOf(parent));
                links(icon, out);
            } else {
                out << QStringLiteral("%1(parent=%2 kind=%3)").arg(nameOf(icon), nameOf(parent)).arg(icon->kindObject());
            }
        }
        return out.join(QLatin1Char(' '));
    }

    TBlock block;
    Z_VLine* builderLine;
    QList<Z_VLine*> lines;
    // Lines waiting for addLine, filled as side lines are found.
    QList<Z_VLine*> pending;
    QList<ZPrimaObject*> found;
    // Names are keyed by the object itself, so the same name appears wherever the object is met.
    QHash<const QObject*, QString> names;
};

} // namespace

// Each call uses a fresh Describer, so no names or found elements carry over from one call to the
// next.
BlockDescription describeBlock(const TBlock& block, Z_VLine* builderLine)
{
    return Describer(block, builderLine).run();
}
