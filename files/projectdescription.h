#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class GXRep;
class Viewer;

// The header of a project as its description keeps it.
struct ProjectHeader {
    QString versionFormat;
    QString version;
    QString release;
    QString editing;
    QString creationTime;
    QString lastModifyTime;
};

// One repository as a project description gives it: its header texts and the
// ids of its charts, gathered before any repository exists.
struct RepRecord {
    QString rep_name;
    QString rep_name_uuid;
    QString rep_version;
    QString rep_release;
    QString rep_creation_time;
    QString rep_last_modify_time;
    QString rep_editing;
    QString rep_space;
    QStringList charts;
    // Not owned: the repository made from the record when a project opens.
    GXRep* rep = nullptr;
};

// One view (one tab) as a project description gives it.
struct ViewportRecord {
    int index = -1;
    QString rep_name_uuid;
    // m11, then the scene point under the view's middle.
    QString factor;
    Viewer* viewer = nullptr;
};

// Everything a project description holds, read apart from the open project so
// that a bad file changes nothing.
struct ProjectDescription {
    ProjectHeader header;
    int qtyObjv = 0;
    int viewportsQuantity = 0;
    int viewportsCurrent = 0;
    int repsQuantity = 0;
    QString geoState;
    QRect geoLocate;
    RepRecord curRep;
    QList<RepRecord> reps;
    ViewportRecord curView;
    QList<ViewportRecord> views;
};

// Replaces target with the description as "project.xml" holds it. Every rep
// record is written with its own header texts and chart ids; views and reps
// are written only when there is at least one rep.
void writeProjectXml(const ProjectDescription& description, QString& target);

// A repository, or a chart of one, that a description lists more than once.
struct RepeatedListing {
    QString repName;
    // Empty for the repository itself.
    QString chartId;
};

// Leaves every repository and every chart of a repository listed once: a
// repository listed again under the same id adds to the first listing only
// the charts that it lacks, and a chart listed twice in one listing is kept
// at its first place. Answers what was listed more than once, in order.
QList<RepeatedListing> mergeRepeatedListings(ProjectDescription* description);
