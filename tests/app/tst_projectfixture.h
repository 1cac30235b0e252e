#pragma once

#include "tests/app/tst_tabs_fixture.h"

#include "app/filedialogs.h"
#include "elements/z_action.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "tests/common/craftedzip.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtGui/private/qzipreader_p.h>
#include <QtGui/private/qzipwriter_p.h>

// Project files for the tests of saving and opening: archives written by
// Qt's writer or crafted byte by byte, and a window with a fresh project.
namespace ProjectTest {

struct Entry {
    QString name;
    QByteArray data;
    bool dir;
};

inline void writeZip(const QString& path, const QList<Entry>& entries)
{
    QZipWriter zip(path);
    for (const Entry& e : entries) {
        if (e.dir)
            zip.addDirectory(e.name);
        else
            zip.addFile(e.name, e.data);
    }
    zip.close();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
}

inline const QByteArray gxpro =
    "<gxpro version_format=\"0.1\" version=\"2.5\" release=\"9\" editing=\"yes\" "
    "creation_time=\"2020-01-02T03:04:05\" last_modify_time=\"2021-01-02T03:04:05\">\n";

inline QByteArray repLine(const QByteArray& name, const QByteArray& uuid)
{
    return "<rep rep_name=\"" + name + "\" rep_name_uuid=\"" + uuid
           + "\" rep_version=\"2.5\" rep_release=\"9\" rep_creation_time=\"c\" "
             "rep_last_modify_time=\"m\" rep_editing=\"yes\" rep_space=\"-50000 -50000 100000 100000\">\n";
}

// The kind ids down the chart's start line, and where the line stands.
inline QString chartShape(GXChart* chart)
{
    QStringList kinds;
    Z_VLine* line = chart->startVLine();
    for (Z_ObjectVertical* icon = line ? line->firstObjV() : nullptr; icon; icon = icon->belowObjV())
        kinds << QString::number(icon->id());
    return kinds.join(QLatin1Char(' ')) + QStringLiteral(" at ")
           + (line ? QStringLiteral("%1 %2").arg(line->pos().x()).arg(line->pos().y()) : QString());
}

// An action between the chart's Begin and End.
inline void addAction(GXChart* chart)
{
    Z_VLine* line = chart->startVLine();
    Z_ObjectVertical* begin = line->firstObjV();
    Z_ObjectVertical* end = begin->belowObjV();
    auto* action = new Z_Action(line);
    action->setParent(line);
    action->setMasterChart(chart);
    action->setVLine(line);
    begin->setBelowObjV(action);
    action->setAboveObjV(begin);
    action->setBelowObjV(end);
    end->setAboveObjV(action);
    chart->doRefresh();
}

inline GXChart* addChart(GXRep* rep, double x)
{
    auto* chart = new GXChart(rep, x, 0, 0, QString());
    rep->addChart(chart);
    chart->doRefresh();
    return chart;
}

// A main window with a fresh project and answerable file dialogs.
struct ProjectFixture : ShellFixture {
    ProjectFixture()
    {
        FileDialogs::getOpenFileName = [this](QWidget*, const QString& caption, const QString&,
                                              const QString& filter) {
            captions << caption << filter;
            return openAnswer;
        };
        FileDialogs::getSaveFileName = [this](QWidget*, const QString& caption, const QString&,
                                              const QString& filter) {
            captions << caption << filter;
            return saveAnswer;
        };
        // The window works in the program's folder; the test's files go to
        // the test's own.
        QDir::setCurrent(cwd.path());
        window->createNewProject(QStringLiteral("noname"));
    }
    ~ProjectFixture()
    {
        FileDialogs::restoreDefaults();
        for (const ReportRecord& r : stray.records)
            qWarning("unexpected box: %s / %s", qPrintable(r.title), qPrintable(r.text));
    }

    // Catches any box a test does not expect, so that none can block.
    ReportRecorder stray;

    GXRep* rep(int i) const { return window->zRepozitories()->reps().value(i); }
    int repCount() const { return window->zRepozitories()->reps().size(); }

    QString openAnswer;
    QString saveAnswer;
    QStringList captions;
};

// Writes the crafted archive and opens it, the save question answered
// Don't save; answers how far the process's peak memory grew meanwhile.
inline qint64 openCrafted(ProjectFixture& f, const QList<CraftedZip::Entry>& entries, ReportRecorder& recorder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("crafted.gxpro"));
    if (!CraftedZip::write(path, entries))
        return -1;
    recorder.queueAnswer(QMessageBox::Discard);
    const qint64 before = CraftedZip::startPeakMeasure();
    f.window->open(path);
    // The kernel syncs its per-thread resident counts lazily, so the reset
    // peak can read a little below the resident size read after it.
    return qMax<qint64>(0, CraftedZip::peakBytes() - before);
}

inline QStringList entryNames(const QString& path)
{
    QStringList names;
    QZipReader zip(path);
    for (const auto& info : zip.fileInfoList())
        names << info.filePath + (info.isDir ? QStringLiteral("/") : QString());
    return names;
}

} // namespace ProjectTest
