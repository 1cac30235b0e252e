/*
 * Reads a project description document into a ProjectDescription through Qt's SAX reader.
 * parseProjectXml makes one handler and sets it as content, error and lexical handler, so start
 * tags, text, CDATA and parse errors all reach it. startElement checks that the root is gxpro with
 * format "0.1", then fills the header, viewports and repositories from attributes. A rep's record
 * is built from its own tag and the chart tags that follow it, and is stored when the rep ends.
 * Text inside geo_state is gathered and stored when geo_state ends.
 */
#include "files/xmlhandlerpro.h"

#include <QCoreApplication>

// Paired with QT_WARNING_POP at the end, so the deprecation warning stays silenced for every use
// of the SAX classes in this file.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlInputSource>
#include <QXmlSimpleReader>

XMLHandlerPro::XMLHandlerPro(ProjectDescription* target)
    : target(target)
{
    // A document with no geo_state then leaves the target's window state empty rather than keeping
    // an earlier value.
    if (target)
        target->geoState.clear();
}

XMLHandlerPro::~XMLHandlerPro() = default;

QString XMLHandlerPro::tr(const char* text)
{
    return QCoreApplication::translate("XMLHandlerPro", text);
}

bool XMLHandlerPro::fail(const QString& text)
{
    errorText = text;
    return false;
}

bool XMLHandlerPro::startElement(const QString&, const QString&, const QString& qName,
                                 const QXmlAttributes& a)
{
    if (!target)
        return fail(QStringLiteral("No project"));
    ProjectDescription& d = *target;

    // Any element before gxpro stops the parse; a later gxpro runs the version check again and
    // overwrites the header.
    if (!rootSeen && qName != QLatin1String("gxpro"))
        return fail(tr("This file is not a project TARVIX."));

    if (qName == QLatin1String("gxpro")) {
        const QString format = a.value(QStringLiteral("version_format"));
        if (format != QLatin1String("0.1"))
            return fail(QStringLiteral("Require file GXPRO version ") + QStringLiteral("0.1")
                        + QStringLiteral("!"));
        rootSeen = true;
        d.header.versionFormat = format;
        // Every listed attribute must be non-empty; the first missing one stops the parse, and the
        // fields before it are already written.
        const struct { const char* name; QString ProjectHeader::*field; } fields[] = {
            {"version", &ProjectHeader::version},
            {"release", &ProjectHeader::release},
            {"editing", &ProjectHeader::editing},
            {"creation_time", &ProjectHeader::creationTime},
            {"last_modify_time", &ProjectHeader::lastModifyTime},
        };
        for (const auto& f : fields) {
            const QString value = a.value(QLatin1String(f.name));
            if (value.isEmpty())
                return fail(QStringLiteral("No @") + QLatin1String(f.name));
            d.header.*f.field = value;
        }
    } else if (qName == QLatin1String("viewports")) {
        const QString quantity = a.value(QStringLiteral("quantity"));
        if (quantity.isEmpty())
            return fail(QStringLiteral("No @quantity"));
        // toInt gives 0 for text that is not a number, and that 0 is kept without an error.
        d.viewportsQuantity = quantity.toInt();
        const QString current = a.value(QStringLiteral("current"));
        if (current.isEmpty())
            return fail(QStringLiteral("No @current"));
        d.viewportsCurrent = current.toInt();
    } else if (qName == QLatin1String("viewport")) {
        // The record is reset so no value from the previous viewport carries over; it is appended
        // when the tag starts, because viewport has no end handling.
        d.curView = ViewportRecord();
        const QString index = a.value(QStringLiteral("index"));
        if (index.isEmpty())
            return fail(QStringLiteral("No @index"));
        d.curView.index = index.toInt();
        d.curView.rep_name_uuid = a.value(QStringLiteral("rep_name_uuid"));
        if (d.curView.rep_name_uuid.isEmpty())
            return fail(QStringLiteral("No @rep_name_uuid"));
        d.curView.factor = a.value(QStringLiteral("factor"));
        if (d.curView.factor.isEmpty())
            return fail(QStringLiteral("No @factor"));
        d.views.append(d.curView);
    } else if (qName == QLatin1String("reps")) {
        const QString quantity = a.value(QStringLiteral("quantity"));
        if (quantity.isEmpty())
            return fail(QStringLiteral("No reps@quantity"));
        d.repsQuantity = quantity.toInt();
    } else if (qName == QLatin1String("rep")) {
        // Reset so the chart ids of the previous rep do not carry over; the chart tags that follow
        // append to this record, and endElement stores it.
        d.curRep = RepRecord();
        const struct { const char* name; QString RepRecord::*field; } fields[] = {
            {"rep_name", &RepRecord::rep_name},
            {"rep_name_uuid", &RepRecord::rep_name_uuid},
            {"rep_version", &RepRecord::rep_version},
            {"rep_release", &RepRecord::rep_release},
            {"rep_creation_time", &RepRecord::rep_creation_time},
            {"rep_last_modify_time", &RepRecord::rep_last_modify_time},
            {"rep_editing", &RepRecord::rep_editing},
            {"rep_space", &RepRecord::rep_space},
        };
        for (const auto& f : fields) {
            const QString value = a.value(QLatin1String(f.name));
            if (value.isEmpty()) {
                // A missing rep_name gets its own message; the other attributes are named as they
                // are written.
                if (f.field == &RepRecord::rep_name)
                    return fail(QStringLiteral("No rep@name"));
                return fail(QStringLiteral("No rep@") + QLatin1String(f.name));
            }
            d.curRep.*f.field = value;
        }
    } else if (qName == QLatin1String("chart")) {
        const QString id = a.value(QStringLiteral("chart_uuid"));
        if (id.isEmpty())
            return fail(QStringLiteral("No chart@chart_uuid"));
        // A chart tag outside any rep appends to whatever curRep holds at that point.
        d.curRep.charts.append(id);
    } else if (qName == QLatin1String("qty_objv")) {
        const QString v = a.value(QStringLiteral("v"));
        if (v.isEmpty())
            return fail(QStringLiteral("No reps@qty_objv"));
        d.qtyObjv = v.toInt();
    } else if (qName == QLatin1String("geo_state")) {
        collecting = true;
        collected.clear();
    } else if (qName == QLatin1String("geo_locate")) {
        // The value is split on single spaces: "10 20 800 600" gives QRect(10, 20, 800, 600). Any
        // parts after the fourth are ignored, and a part that is not a number becomes 0.
        const QStringList parts = a.value(QStringLiteral("v")).split(QLatin1Char(' '));
        // Fewer than four numbers make no window rectangle.
        if (a.value(QStringLiteral("v")).isEmpty() || parts.size() < 4)
            return fail(QStringLiteral("No reps@geo_locate"));
        d.geoLocate = QRect(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(),
                            parts.at(3).toInt());
    }
    return true;
}

bool XMLHandlerPro::endElement(const QString&, const QString&, const QString& qName)
{
    if (!target)
        return true;
    if (qName == QLatin1String("rep")) {
        target->reps.append(target->curRep);
    } else if (qName == QLatin1String("geo_state")) {
        // Only the text gathered since geo_state, or since a CDATA start inside it, becomes the
        // window state.
        target->geoState = collected;
        collecting = false;
        collected.clear();
    }
    return true;
}

bool XMLHandlerPro::characters(const QString& text)
{
    // Text outside geo_state and outside CDATA is dropped.
    if (collecting)
        collected += text;
    return true;
}

QString XMLHandlerPro::errorString() const
{
    return errorText;
}

bool XMLHandlerPro::fatalError(const QXmlParseException& exception)
{
    // A stop of the handler's own comes back here with its own text; a
    // fault of the text itself is told with the parser's words and place.
    if (errorText.isEmpty())
        errorText = tr("%1 (line %2, column %3)")
                        .arg(exception.message())
                        .arg(exception.lineNumber())
                        .arg(exception.columnNumber());
    return true;
}

bool XMLHandlerPro::startCDATA()
{
    // Starting a CDATA section drops any text gathered before it. After the section ends, text in
    // the same geo_state is no longer gathered, so only the section's content is kept.
    collecting = true;
    collected.clear();
    return true;
}

bool XMLHandlerPro::endCDATA()
{
    collecting = false;
    return true;
}

bool parseProjectXml(const QByteArray& xml, ProjectDescription* target, QString* errorText)
{
    XMLHandlerPro handler(target);
    QXmlSimpleReader reader;
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    // CDATA sections reach the handler only through its lexical interface.
    reader.setLexicalHandler(&handler);
    QXmlInputSource source;
    source.setData(xml);
    // The whole text is parsed in one call; false is the non-incremental mode.
    const bool ok = reader.parse(&source, false);
    // The error text is written only on failure, and only when the caller passed a place for it.
    if (!ok && errorText)
        *errorText = handler.errorString();
    return ok;
}
QT_WARNING_POP
