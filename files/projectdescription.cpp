/*
 * Writes a project description out as project XML text, and merges a description's repeated
 * repository listings in place. writeProjectXml builds the whole document in the caller's string,
 * one line at a time through the two local helpers, and escapes every attribute value.
 * mergeRepeatedListings rewrites description->reps so that each repository id, and each chart id
 * within it, appears once, and answers every repeat it dropped.
 */
#include "files/projectdescription.h"

#include "model/xmlwriter.h"

#include <QHash>
#include <QSet>

namespace {

// Builds name=value with the value quoted and escaped by xmlEscapeQuotes, so a header text holding
// quotes or markup characters stays one attribute.
QString attr(const char* name, const QString& value)
{
    return QLatin1String(name) + QLatin1Char('=') + xmlEscapeQuotes(value);
}

// Appends one indented line through xmlAppendLine and ends it with a newline; each element of the
// document is written as whole lines.
void line(QString& target, int level, const QString& text)
{
    xmlAppendLine(target, level, text, 0);
    target += QLatin1Char('\n');
}

} // namespace

void writeProjectXml(const ProjectDescription& d, QString& target)
{
    // The target is replaced, not appended to.
    target.clear();
    line(target, 0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    const ProjectHeader& h = d.header;
    line(target, 0, QStringLiteral("<gxpro ") + attr("version_format", h.versionFormat)
         + QLatin1Char(' ') + attr("version", h.version)
         + QLatin1Char(' ') + attr("release", h.release)
         + QLatin1Char(' ') + attr("editing", h.editing)
         + QLatin1Char(' ') + attr("creation_time", h.creationTime)
         + QLatin1Char(' ') + attr("last_modify_time", h.lastModifyTime) + QLatin1Char('>'));

    // A description without reps writes neither the reps element nor the viewports element,
    // whatever views it holds.
    if (!d.reps.isEmpty()) {
        line(target, 1, QStringLiteral("<reps ") + attr("quantity", QString::number(d.reps.size()))
             + QLatin1Char('>'));
        for (const RepRecord& r : d.reps) {
            line(target, 2, QStringLiteral("<rep ") + attr("rep_name", r.rep_name)
                 + QLatin1Char(' ') + attr("rep_name_uuid", r.rep_name_uuid)
                 + QLatin1Char(' ') + attr("rep_version", r.rep_version)
                 + QLatin1Char(' ') + attr("rep_release", r.rep_release)
                 + QLatin1Char(' ') + attr("rep_creation_time", r.rep_creation_time)
                 + QLatin1Char(' ') + attr("rep_last_modify_time", r.rep_last_modify_time)
                 + QLatin1Char(' ') + attr("rep_editing", r.rep_editing)
                 + QLatin1Char(' ') + attr("rep_space", r.rep_space) + QLatin1Char('>'));
            for (const QString& chart : r.charts)
                line(target, 3, QStringLiteral("<chart ") + attr("chart_uuid", chart)
                     + QStringLiteral("/>"));
            line(target, 2, QStringLiteral("</rep>"));
        }
        line(target, 1, QStringLiteral("</reps>"));

        // quantity is the number of view records written below; current is written from
        // viewportsCurrent as it stands.
        line(target, 1, QStringLiteral("<viewports ")
             + attr("quantity", QString::number(d.views.size()))
             + QLatin1Char(' ') + attr("current", QString::number(d.viewportsCurrent))
             + QLatin1Char('>'));
        for (const ViewportRecord& v : d.views)
            line(target, 2, QStringLiteral("<viewport ") + attr("index", QString::number(v.index))
                 + QLatin1Char(' ') + attr("rep_name_uuid", v.rep_name_uuid)
                 + QLatin1Char(' ') + attr("factor", v.factor) + QStringLiteral("/>"));
        line(target, 1, QStringLiteral("</viewports>"));
    }

    // The geo state text goes inside CDATA as it is, without escaping.
    line(target, 1, QStringLiteral("<geo_state><![CDATA[") + d.geoState
         + QStringLiteral("]]></geo_state>"));
    const QRect& g = d.geoLocate;
    // The rectangle is written as one attribute of four numbers: x 10, y 20, width 800 and height
    // 600 give v="10 20 800 600".
    line(target, 1, QStringLiteral("<geo_locate ")
         + attr("v", QStringLiteral("%1 %2 %3 %4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()))
         + QStringLiteral("/>"));
    // A zero or negative count leaves the element out.
    if (d.qtyObjv > 0)
        line(target, 1, QStringLiteral("<qty_objv ") + attr("v", QString::number(d.qtyObjv))
             + QStringLiteral("/>"));
    line(target, 0, QStringLiteral("</gxpro>"));
}

QList<RepeatedListing> mergeRepeatedListings(ProjectDescription* d)
{
    // Records keep the order of their first appearance: merged[i] and listed[i] belong to the same
    // repository id, and places maps that id to i.
    QList<RepeatedListing> repeated;
    QList<RepRecord> merged;
    // The chart ids of each merged record, and where each id's record is.
    QList<QSet<QString>> listed;
    QHash<QString, int> places;
    for (const RepRecord& record : qAsConst(d->reps)) {
        const auto first = places.constFind(record.rep_name_uuid);
        const bool again = first != places.constEnd();
        // A new id keeps the header texts of its first listing but starts with no charts; they are
        // added back below through the same duplicate check.
        if (!again) {
            places.insert(record.rep_name_uuid, merged.size());
            merged.append(record);
            merged.last().charts.clear();
            listed.append(QSet<QString>());
        }
        const int place = again ? first.value() : merged.size() - 1;
        RepRecord& target = merged[place];
        QSet<QString>& ids = listed[place];
        // Each later listing of the id adds one entry with an empty chart id, under the name the
        // first listing gave the repository.
        if (again)
            repeated.append({target.rep_name, QString()});
        // A chart the first listing has already is no repeat of this one.
        QSet<QString> seen;
        // Example: a first listing with charts A B A and a second with B C give charts A B C, with
        // repeats (rep, A) then (rep, empty); B in the second listing is not reported, because
        // seen covers one listing only.
        for (const QString& id : record.charts) {
            if (seen.contains(id)) {
                repeated.append({record.rep_name, id});
                continue;
            }
            seen.insert(id);
            if (!ids.contains(id)) {
                ids.insert(id);
                target.charts.append(id);
            }
        }
    }
    // The merged list replaces the description's reps only after every record has been read.
    d->reps = merged;
    return repeated;
}
