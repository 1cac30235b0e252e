#pragma once

#include "model/xmlwriter.h"

#include <QObject>
#include <QString>

// Writes an element's item: the start tag, the children of the base part
// one level deeper, the class's own children, the end tag. Without asItem
// only the base part's children are written, at the given level.
template <class Base, class Extras>
void writeElementItem(Base* self, const QString& itemName, QString& out, int level, bool asItem,
                      Extras extras)
{
    if (!asItem) {
        self->Base::writeXml(out, level, false);
        return;
    }
    out += xmlIndent(level) + QStringLiteral("<item name=\"") + itemName + QStringLiteral("\">\n");
    self->Base::writeXml(out, level + 1, false);
    extras(out, level + 1);
    out += xmlIndent(level) + QStringLiteral("</item>\n");
}

// One child naming a linked element; nothing when the link is not set.
inline void writeLinkChild(QString& out, int level, const char* tag, const QObject* target)
{
    if (target)
        out += xmlIndent(level) + QLatin1Char('<') + QLatin1String(tag) + QStringLiteral(" v=\"")
            + target->objectName() + QStringLiteral("\"/>\n");
}

// One child naming an element outside the chain: nothing when the link is
// not set or names an element the document being written does not hold.
inline void writeNamedLink(QString& out, int level, const char* tag, const QObject* target)
{
    if (XmlWrittenElements::holds(target))
        writeLinkChild(out, level, tag, target);
}

template <class Base>
void writeElementItem(Base* self, const QString& itemName, QString& out, int level, bool asItem)
{
    writeElementItem(self, itemName, out, level, asItem, [](QString&, int) {});
}
