// The project's life in the main window: new, close, the save question, and
// moving a project between the window and its file.
#include "app/mainwindow.h"

#include "app/filedialogs.h"
#include "app/zrepozitories.h"
#include "files/openingcount.h"
#include "files/projectarchive.h"
#include "files/readingbudget.h"
#include "files/xmlhandlerpro.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/xmlwriter.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "ui_mainwindow.h"
#include "view/viewer.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QProgressBar>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QUuid>
#include <QUndoStack>
#include <cmath>
#include <limits>
#include <memory>

namespace {

const QString reps = QStringLiteral("REPS");

QString now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODate);
}

// The project name a file gives: its complete base name without any
// "." + suffix left in it.
QString nameOfFile(const QFileInfo& info)
{
    QString name = info.completeBaseName();
    if (!info.suffix().isEmpty())
        name.remove(QLatin1Char('.') + info.suffix(), Qt::CaseSensitive);
    return name;
}

QString chartEntry(const QString& repName, const QString& chartId)
{
    return reps + QLatin1Char('/') + repName + QLatin1Char('/') + chartId + QStringLiteral(".xml");
}

// The chart document of a whole chart, from the first icon of its line.
QByteArray chartDocument(GXChart* chart)
{
    Z_VLine* line = chart->startVLine();
    Z_ObjectVertical* first = line ? line->firstObjV() : nullptr;
    QString text;
    if (first)
        chart->structBlockToXml(first, first, text);
    return text.toUtf8();
}

QString absolute(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

// The first lines of a list for a box, and how many there are when not all
// of them fit.
QString listed(const QStringList& lines)
{
    QStringList named = lines.mid(0, 10);
    if (lines.size() > named.size())
        named << QStringLiteral("... (%1)").arg(lines.size());
    return named.join(QLatin1Char('\n'));
}

// What is wrong with a file that is no project file, in words the user
// can act on.
QString notAProject(ProjectArchiveReader::Fault fault)
{
    switch (fault) {
    case ProjectArchiveReader::NoFault:
    case ProjectArchiveReader::NoFile: break;
    case ProjectArchiveReader::Empty: return MainWindow::tr("The file is empty.");
    case ProjectArchiveReader::NotArchive:
        return MainWindow::tr("The file is not a project file: it is not a ZIP archive.");
    case ProjectArchiveReader::CutShort:
        return MainWindow::tr("The file is not a project file: it ends before its directory.");
    case ProjectArchiveReader::DamagedDirectory:
        return MainWindow::tr("The file is not a project file: its directory is damaged.");
    case ProjectArchiveReader::NoEntries:
        return MainWindow::tr("The file is not a project file: it holds no entries.");
    }
    return MainWindow::tr("The file cannot be read.");
}

// Asks whether the save goes on without the project's kept charts whose
// entry is gone from their file or is another one now, and drops them when
// it does; false when the user cancels.
bool dropUnkeptCharts(const QList<GXRep*>& reps, QWidget* parent)
{
    StoredEntryReader sources;
    QList<QPair<GXRep*, int>> unkept;
    QStringList named;
    for (GXRep* rep : reps) {
        for (int i = 0; i < rep->keptCharts.size(); ++i) {
            if (sources.copy(rep->keptCharts.at(i).stored) != ProjectArchiveReader::Read) {
                unkept << qMakePair(rep, i);
                named << MainWindow::tr("%1, chart %2").arg(rep->name(), rep->keptCharts.at(i).id);
            }
        }
    }
    if (unkept.isEmpty())
        return true;
    const int answer = report(
        MainWindow::tr("Tarvix"),
        MainWindow::tr("These charts could not be read and are kept as stored in the file the project was opened "
                       "from, which is gone or has changed since; the save cannot keep them:")
            + QLatin1Char('\n') + listed(named) + QLatin1Char('\n') + MainWindow::tr("Save without them?"),
        ReportKind::Question, QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel, parent,
        {{QMessageBox::Save, MainWindow::tr("Save without them")}, {QMessageBox::Cancel, MainWindow::tr("Cancel")}});
    if (answer != QMessageBox::Save)
        return false;
    // From the last, so that the places of the others hold.
    for (int k = unkept.size() - 1; k >= 0; --k)
        unkept.at(k).first->keptCharts.removeAt(unkept.at(k).second);
    return true;
}

// Kept charts of repositories out of the project, which the history may
// bring back, whose file is about to be replaced: their bytes are read into
// memory while the file still holds them.
void holdKeptChartsOutside(const QList<GXRep*>& outside, const QString& target)
{
    const QString replaced = absolute(target);
    StoredEntryReader sources;
    for (GXRep* rep : outside) {
        for (KeptChart& kept : rep->keptCharts) {
            if (!kept.stored.held && absolute(kept.stored.path) == replaced)
                sources.hold(&kept.stored);
        }
    }
}

// The project's kept charts, in the order the save wrote them, lie in the
// file just written; what was held of them is let go.
void repointKeptCharts(const QList<GXRep*>& reps, const QList<StoredEntry>& placed)
{
    int next = 0;
    for (GXRep* rep : reps) {
        for (KeptChart& kept : rep->keptCharts) {
            if (next < placed.size())
                kept.stored = placed.at(next++);
        }
    }
}

// A view that is not on screen yet gets its final size only when it is
// shown: then it is centred once more on the point it was opened with.
class CentreOnShow : public QObject
{
public:
    CentreOnShow(Viewer* view, const QPointF& centre) : QObject(view), view(view), centre(centre) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view && event->type() == QEvent::Show) {
            QPointer<Viewer> target = view;
            const QPointF point = centre;
            QTimer::singleShot(0, view, [target, point]() {
                if (target)
                    target->centerOn(point);
            });
            view->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    Viewer* view;
    QPointF centre;
};

} // namespace

void MainWindow::setDefaultProjectFile()
{
    projectFile.setFileName(QDir::currentPath() + QDir::separator() + projectName
                            + QStringLiteral(".gxpro"));
    knownProjectFile.clear();
}

void MainWindow::dropProject()
{
    if (repozitories) {
        repozitories->resetGrabbers();
        repozitories->clear();
    }
    // Nothing is left to work on; no mode tells so without a view.
    repModeLabel->setText(tr(" No data "));
    checkButtons();
    undoStack->clear();
}

// Enter keeps the project: Cancel is the default answer.
bool MainWindow::promtedToSave()
{
    // What is typed but not yet in the chart is a change as well.
    endTextEdit();
    storeHiddenText();
    if (!checkWantToSave())
        return true;
    const int answer = report(tr("Tarvix"), QFileInfo(projectFile.fileName()).completeBaseName(),
                              ReportKind::Question,
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                              QMessageBox::Cancel, this,
                              {{QMessageBox::Save, tr("Save")},
                               {QMessageBox::Discard, tr("Don't save")},
                               {QMessageBox::Cancel, tr("Cancel")}});
    if (answer == QMessageBox::Save)
        return saveProjectAs();
    return answer == QMessageBox::Discard;
}

void MainWindow::closePrj()
{
    if (!promtedToSave())
        return;
    dropProject();
    setName(tr("noname"));
    // A later save must not write the empty window over the closed project.
    setDefaultProjectFile();
    markUnmodified();
}

void MainWindow::createNewProject(const QString& name)
{
    if (!promtedToSave())
        return;
    fixTabChanges = false;
    dropProject();
    setName(name.isEmpty() ? tr("noname") : name);
    setDefaultProjectFile();
    projectHeader.versionFormat = QStringLiteral("0.1");
    projectHeader.version = QStringLiteral("0.1");
    projectHeader.release = QStringLiteral("1");
    projectHeader.editing = QStringLiteral("yes");
    setCreationDateTimeAkaCur();
    // One moment for both, though the clock may tick between two readings.
    projectHeader.lastModifyTime = projectHeader.creationTime;
    fixTabChanges = true;
    cmd_addRepNewWithView();
    checkButtons();
    undoStack->clear();
    markUnmodified();
}

void MainWindow::setCreationDateTimeAkaCur()
{
    projectHeader.creationTime = now();
}

void MainWindow::setEditing(bool)
{
    const int answer = report(QStringLiteral("setEditing"), QStringLiteral("Lost UNDO!!!"),
                              ReportKind::Question, QMessageBox::Ok | QMessageBox::Cancel,
                              QMessageBox::Cancel, this);
    projectHeader.editing = answer == QMessageBox::Ok ? QStringLiteral("yes") : QStringLiteral("no");
    setLastModifyDateTimeAkaCur();
}

ProjectDescription MainWindow::describeProject()
{
    ProjectDescription d;
    d.header = projectHeader;
    if (hasRepositories()) {
        for (GXRep* rep : repozitories->reps()) {
            RepRecord r;
            r.rep_name = rep->name();
            r.rep_name_uuid = rep->objectName();
            r.rep_version = projectHeader.version;
            r.rep_release = projectHeader.release;
            r.rep_creation_time = projectHeader.creationTime;
            r.rep_last_modify_time = projectHeader.lastModifyTime;
            r.rep_editing = projectHeader.editing;
            const QRectF space = rep->sceneRect();
            r.rep_space = xmlNumber(space.x()) + QLatin1Char(' ') + xmlNumber(space.y()) + QLatin1Char(' ')
                          + xmlNumber(space.width()) + QLatin1Char(' ') + xmlNumber(space.height());
            for (GXChart* chart : rep->charts()) {
                if (chart && chart->startVLine())
                    r.charts << chart->startVLine()->objectName();
                if (chart)
                    d.qtyObjv += chart->listObjV.size();
            }
            for (const KeptChart& kept : qAsConst(rep->keptCharts))
                r.charts << kept.id;
            d.reps << r;
        }
        QTabWidget* tabs = ui->projectTabs;
        d.viewportsCurrent = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            auto* view = qobject_cast<Viewer*>(tabs->widget(i));
            if (!view || !view->rep())
                continue;
            ViewportRecord v;
            v.index = i;
            v.rep_name_uuid = view->rep()->objectName();
            const QPointF centre = view->mapToScene(view->viewport()->width() / 2,
                                                    view->viewport()->height() / 2);
            v.factor = xmlNumber(view->transform().m11()) + QLatin1Char(' ') + xmlNumber(centre.x())
                       + QLatin1Char(' ') + xmlNumber(centre.y());
            d.views << v;
        }
    }
    d.geoState = QString::fromLatin1(saveState(0).toBase64());
    d.geoLocate = QRect(pos(), size());
    return d;
}

ProjectDescription MainWindow::projectToXml(QString& target)
{
    const ProjectDescription d = describeProject();
    // The progress bar counts to twice this number.
    qtyObjv = qBound(0, d.qtyObjv, std::numeric_limits<int>::max() / 2);
    writeProjectXml(d, target);
    return d;
}

void MainWindow::save(const QString& fileName)
{
    saveProject(fileName);
}

bool MainWindow::saveProject(const QString& fileName)
{
    const bool implicit = fileName.isEmpty();
    const QString target = implicit ? projectFile.fileName() : fileName;

    // The implicit path may name a file of some other project.
    if (implicit && QFileInfo::exists(target) && absolute(target) != knownProjectFile) {
        const int answer = report(tr("Tarvix"),
                                  tr("The file %1 already exists and is not this project's file. "
                                     "Replace it?").arg(QDir::toNativeSeparators(target)),
                                  ReportKind::Question, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No, this);
        if (answer != QMessageBox::Yes)
            return false;
    }

    // A kept chart is copied from the entry it was found as. Where that
    // entry is gone or has changed, the user decides whether the save goes
    // on without the charts it can no longer keep.
    if (repozitories && !dropUnkeptCharts(repozitories->reps(), this))
        return false;

    // A text still open ends first, as its focus-out ends it: the file
    // holds the chart as it reads back, and the history has the edit.
    endTextEdit();
    // Hidden text typed for the selected icon reaches the icon only when it
    // is released; the file must hold it all the same.
    storeHiddenText();

    ProjectArchiveWriter archive;
    archive.setTopPermissions(true);
    archive.addDirectory(reps);
    archive.addDirectory(QStringLiteral("BOOKS"));
    archive.addDirectory(QStringLiteral("IMAGES"));
    archive.setTopPermissions(false);

    // What is written is counted as the open will count it, and nothing is
    // written that the open would refuse on this machine: the archive is
    // built in memory, and only the commit below touches the file.
    const ReadingLimits limits = ReadingBudget::limits();
    OpeningCount count(limits);
    const auto size = [](qint64 bytes) { return QLocale().formattedDataSize(bytes); };
    const ProjectDescription d = projectToXml(projectText.text());
    count.addProject(d.reps.size(), d.views.size());
    const QByteArray description = projectText.toUtf8();
    if (description.size() > qMin(limits.unasked, ProjectArchiveReader::maxEntryBytes())) {
        report(QStringLiteral("save"),
               tr("The project was not saved: its description would take %1 in the file, too large to be read "
                  "back.")
                   .arg(size(description.size())),
               ReportKind::Critical, QMessageBox::Ok, QMessageBox::NoButton, this);
        return false;
    }
    archive.addFile(QStringLiteral("project.xml"), description);

    QStringList tooLarge;
    if (repozitories) {
        for (GXRep* rep : repozitories->reps()) {
            archive.addDirectory(reps + QLatin1Char('/') + rep->objectName());
            for (GXChart* chart : rep->charts()) {
                if (!chart || !chart->startVLine())
                    continue;
                const QByteArray document = chartDocument(chart);
                if (count.add(document) == OpeningCount::TooLarge) {
                    tooLarge << tr("%1, chart %2 (%3)")
                                    .arg(rep->name(), chart->startVLine()->objectName(), size(document.size()));
                    continue;
                }
                archive.addFile(chartEntry(rep->objectName(), chart->startVLine()->objectName()), document);
            }
            // A kept chart is copied as it is: one too large to be read is
            // kept again.
            for (const KeptChart& kept : qAsConst(rep->keptCharts)) {
                count.add(kept.stored.size, kept.readingCost);
                archive.addStoredFile(chartEntry(rep->objectName(), kept.id), kept.stored);
            }
        }
    }
    if (!tooLarge.isEmpty()) {
        const qint64 most = qMin(ProjectArchiveReader::maxEntryBytes(), limits.ceiling / 3);
        report(QStringLiteral("save"),
               tr("The project was not saved: these charts would be too large to be read back from the file, "
                  "where one chart can take at most %1 on this computer:")
                       .arg(size(most))
                   + QLatin1Char('\n') + listed(tooLarge),
               ReportKind::Critical, QMessageBox::Ok, QMessageBox::NoButton, this);
        return false;
    }
    if (count.beyondCeiling()) {
        report(QStringLiteral("save"),
               tr("The project was not saved: opening it again would need more than %1 MB of memory, more than "
                  "this computer has.")
                   .arg(ReadingBudget::megabytes(limits.ceiling)),
               ReportKind::Critical, QMessageBox::Ok, QMessageBox::NoButton, this);
        return false;
    }

    // What the history holds of the file about to be replaced is read first.
    if (repozitories)
        holdKeptChartsOutside(repozitories->repsOutside(), target);
    if (!archive.commit(target)) {
        // A folder that is gone or may not be written to is told with the
        // system's reason, as a disk that refuses the bytes is.
        QString text = tr("The project could not be written. The file was not changed: ")
                       + QDir::toNativeSeparators(target);
        if (!archive.errorString().isEmpty())
            text += QLatin1Char('\n') + archive.errorString();
        report(QStringLiteral("save"), text, ReportKind::Critical, QMessageBox::Ok,
               QMessageBox::NoButton, this);
        return false;
    }
    knownProjectFile = absolute(target);
    if (repozitories)
        repointKeptCharts(repozitories->reps(), archive.storedEntries());
    markUnmodified();
    if (implicit)
        report(tr("Tarvix"), tr("Project saved."), ReportKind::Information, QMessageBox::Ok,
               QMessageBox::NoButton, this);
    return true;
}

void MainWindow::saveAs()
{
    saveProjectAs();
}

bool MainWindow::saveProjectAs()
{
    const QString path = FileDialogs::getSaveFileName(this, tr("Save TARVIX project"),
                                                      projectFile.fileName(),
                                                      tr("Tarvix") + QStringLiteral(" (*.gxpro)"));
    if (path.isEmpty())
        return false;
    // The project takes the new file's name only once it lies there.
    if (!saveProject(path))
        return false;
    const QFileInfo info(path);
    projectFile.setFileName(path);
    setName(nameOfFile(info));
    QDir::setCurrent(info.absolutePath());
    return true;
}

void MainWindow::open(const QString& fileName)
{
    openProject(fileName);
}

bool MainWindow::openProject(const QString& fileName)
{
    if (!promtedToSave())
        return false;
    if (repozitories)
        repozitories->resetGrabbers();

    QString path = fileName;
    if (path.isEmpty()) {
        path = FileDialogs::getOpenFileName(this, tr("Open TARVIX project"), QDir::currentPath(),
                                            tr("Tarvix") + QStringLiteral(" (*.gxpro)"));
        if (path.isEmpty())
            return false;
    }

    if (isClipboardChartFragment()) {
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        setRepMode(Defs::rmActual, 0);
    }

    {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) {
            report(tr("Open TARVIX project"), tr("Can't open file: ") + path,
                   ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
            return false;
        }
    }

    // Everything is read and checked before the open project is touched.
    ProjectArchiveReader archive(path);
    if (!archive.isValid()) {
        report(tr("Open TARVIX project"),
               notAProject(archive.fault()) + QLatin1Char('\n') + QDir::toNativeSeparators(path),
               ReportKind::Critical, QMessageBox::Ok, QMessageBox::NoButton, this);
        return false;
    }
    const ReadingLimits limits = ReadingBudget::limits();
    QByteArray projectXml;
    const ProjectArchiveReader::Result projectRead =
        archive.read(QStringLiteral("project.xml"), &projectXml, limits.unasked);
    // A description that cannot be taken from the archive fails the way one
    // that cannot be parsed does.
    if (projectRead != ProjectArchiveReader::Read) {
        const QString error =
            projectRead == ProjectArchiveReader::Missing ? tr("The project description is not in the file.")
            : projectRead == ProjectArchiveReader::TooLarge
                ? tr("The project description is too large to be read: ") + path
                : tr("The project description is damaged in the file.");
        reportUnreadDescription(error);
        return false;
    }

    ProjectDescription d;
    QString error;
    if (!parseProjectXml(projectXml, &d, &error)) {
        reportUnreadDescription(tr("The project description cannot be read: %1").arg(error));
        return false;
    }

    // Each repository and each of its charts is built once, however often
    // the description lists it.
    const QList<RepeatedListing> repeated = mergeRepeatedListings(&d);

    // What the open would build is counted before anything is built: a
    // small crafted file must not take gigabytes unasked, nor ever more than
    // the machine holds, nor the open project down. Each chart document is
    // read, counted and let go: the open holds the bytes of one at a time.
    struct Document {
        QString id;
        QString entry;
        ProjectArchiveReader::Result result;
        qint64 counted;
    };
    QList<QList<Document>> documents;
    OpeningCount count(limits);
    count.addProject(d.reps.size(), d.views.size());
    for (const RepRecord& record : qAsConst(d.reps)) {
        QList<Document> charts;
        for (const QString& id : record.charts) {
            Document document{id, chartEntry(record.rep_name_uuid, id), ProjectArchiveReader::Missing, 0};
            const qint64 size = archive.entrySize(document.entry);
            if (size >= 0) {
                switch (count.taking(size)) {
                case OpeningCount::TooLarge:
                    document.result = ProjectArchiveReader::TooLarge;
                    break;
                case OpeningCount::BySize:
                    // Read only once the user allows it.
                    document.result = ProjectArchiveReader::Read;
                    count.addSize(size);
                    break;
                case OpeningCount::ByContent:
                    // Past the ceiling the open is refused below; nothing
                    // more is read.
                    if (count.beyondCeiling())
                        break;
                    QByteArray data;
                    document.result = archive.read(document.entry, &data);
                    if (document.result == ProjectArchiveReader::Read)
                        document.counted = count.addDocument(data);
                    break;
                }
            }
            charts.append(document);
        }
        documents.append(charts);
    }
    if (count.beyondCeiling()) {
        report(tr("Open TARVIX project"),
               tr("The project cannot be opened: it needs more than %1 MB of memory, more than this computer has.")
                   .arg(ReadingBudget::megabytes(limits.ceiling)),
               ReportKind::Critical, QMessageBox::Ok, QMessageBox::NoButton, this);
        return false;
    }
    // More than the machine gives an open unasked (one chart past it puts
    // the open past it): the user decides, and an open allowed reads each
    // chart up to the ceiling.
    std::unique_ptr<ReadingBudget::Allowance> allowance;
    if (count.asks()) {
        const qint64 need = count.total();
        const QString text =
            need >= qint64(1) << 30
                ? tr("This project needs about %1 GB of memory to open.").arg(double(need) / (1 << 30), 0, 'f', 1)
                : tr("This project needs about %1 MB of memory to open.").arg(ReadingBudget::megabytes(need) + 1);
        const int answer = report(tr("Open TARVIX project"), text, ReportKind::Question,
                                  QMessageBox::Open | QMessageBox::Cancel, QMessageBox::Cancel, this,
                                  {{QMessageBox::Open, tr("Open anyway")}, {QMessageBox::Cancel, tr("Cancel")}});
        if (answer != QMessageBox::Open)
            return false;
        allowance.reset(new ReadingBudget::Allowance);
    }

    // From here on the file replaces the open project.
    dropProject();
    projectHeader = d.header;
    // The progress bar counts to twice this number.
    qtyObjv = qBound(0, d.qtyObjv, std::numeric_limits<int>::max() / 2);
    windowStateText = d.geoState;
    windowGeometry = d.geoLocate;
    repModeLabel->setText(tr("Loading..."));
    if (qtyObjv > 0) {
        progressBar->setRange(0, 2 * qtyObjv);
        progressBar->setValue(0);
        progressBar->show();
    }

    for (RepRecord& record : d.reps) {
        auto* rep = new GXRep(this, nullptr);
        record.rep = rep;
        rep->setName(record.rep_name);
        rep->header.version = record.rep_version;
        rep->header.release = record.rep_release;
        rep->header.creationDateTime = record.rep_creation_time;
        rep->header.lastModifyDateTime = record.rep_last_modify_time;
        rep->header.editing = record.rep_editing;
        rep->header.space = record.rep_space;
        repozitories->append(rep);
    }

    // Views whose repository is unknown, or whose index is out of range or
    // taken already, are left out.
    const int viewCount = d.views.size();
    QHash<int, Viewer*> filed;
    for (ViewportRecord& v : d.views) {
        if (v.index < 0 || v.index >= viewCount || filed.contains(v.index))
            continue;
        for (const RepRecord& record : qAsConst(d.reps)) {
            if (record.rep_name_uuid != v.rep_name_uuid)
                continue;
            auto* view = new Viewer(QStringLiteral("***"), this, nullptr);
            view->setRep(record.rep);
            v.viewer = view;
            filed.insert(v.index, view);
            break;
        }
    }

    QTabWidget* tabs = ui->projectTabs;
    fixTabChanges = false;
    for (int i = 0; i < viewCount; ++i) {
        if (Viewer* view = filed.value(i))
            tabs->addTab(view, view->rep() ? view->rep()->name() : QString());
    }
    tabs->setCurrentIndex(d.viewportsCurrent);
    repozitories->setCurRepFromCurView();
    fixTabChanges = true;
    renamingAllTabs();
    tabs->setCurrentIndex(d.viewportsCurrent);

    // A chart that cannot be read is neither shown nor replaced: the user is
    // told, once for the whole open, which charts are kept as they were
    // stored and which could not be kept.
    QStringList kept;
    QStringList lost;
    for (int r = 0; r < d.reps.size(); ++r) {
        GXRep* rep = d.reps.at(r).rep;
        for (const Document& document : qAsConst(documents.at(r))) {
            KeptChart keep;
            keep.id = document.id;
            keep.readingCost = document.counted;
            QString why;
            // A chart whose id would make an entry name outside the
            // archive's root is kept under a name of the program's own.
            const bool safe = ProjectArchiveWriter::isSafeNamePart(document.id);
            if (!safe)
                keep.id = QStringLiteral("obj") + QUuid::createUuid().toString();
            GXChart* chart = nullptr;
            ProjectArchiveReader::Result result = document.result;
            if (result == ProjectArchiveReader::Read && safe) {
                QByteArray data;
                result = archive.read(document.entry, &data);
                if (result == ProjectArchiveReader::Read) {
                    const QString text = QString::fromUtf8(data);
                    data = QByteArray();
                    chart = GXChart::readDocument(rep, text, &why);
                }
            }
            switch (result) {
            case ProjectArchiveReader::Read: break;
            case ProjectArchiveReader::Missing: why = tr("not in the file"); break;
            case ProjectArchiveReader::TooLarge: why = tr("too large to be read"); break;
            case ProjectArchiveReader::Broken: why = tr("damaged in the file"); break;
            }
            if (chart) {
                rep->addChart(chart);
                chart->doRefresh();
                if (Viewer* view = curViewer())
                    view->viewport()->update();
                setRepMode(Defs::rmActual, 0);
                continue;
            }
            // The entry stays in the file; a save copies it from there.
            const bool keepable = result != ProjectArchiveReader::Missing
                                  && archive.locate(document.entry, &keep.stored) == ProjectArchiveReader::Read;
            if (!safe && keepable) {
                const QString name = tr("its id cannot name an entry of the file; kept as %1").arg(keep.id);
                why = why.isEmpty() ? name : why + QStringLiteral("; ") + name;
            }
            const QString line = tr("%1, chart %2: %3").arg(rep->name(), document.id, why);
            if (keepable) {
                rep->keptCharts.append(keep);
                kept << line;
            } else {
                lost << line;
            }
        }
    }
    if (!repeated.isEmpty()) {
        QStringList named;
        for (const RepeatedListing& each : repeated)
            named << (each.chartId.isEmpty() ? each.repName : tr("%1, chart %2").arg(each.repName, each.chartId));
        report(QStringLiteral("open"),
               tr("The project description lists these repositories and charts more than once; each is "
                  "opened and saved once:")
                   + QLatin1Char('\n') + listed(named),
               ReportKind::Warning, QMessageBox::Ok, QMessageBox::NoButton, this);
    }
    if (!kept.isEmpty() || !lost.isEmpty()) {
        QStringList parts;
        if (!lost.isEmpty())
            parts << tr("These charts could not be read, are not shown and are not kept:") + QLatin1Char('\n')
                         + listed(lost);
        if (!kept.isEmpty())
            parts << tr("These charts could not be read and are not shown; they are kept as stored and saved "
                        "back unchanged:")
                         + QLatin1Char('\n') + listed(kept);
        report(QStringLiteral("open"), parts.join(QLatin1Char('\n')), ReportKind::Warning, QMessageBox::Ok,
               QMessageBox::NoButton, this);
    }

    applyWindowLayout(d);

    for (const ViewportRecord& v : qAsConst(d.views)) {
        if (!v.viewer)
            continue;
        const QStringList parts = v.factor.split(QLatin1Char(' '));
        bool ok = parts.size() == 3 || parts.size() == 5;
        float m11 = 0, x = 0, y = 0;
        if (ok) {
            bool ok0 = false, ok1 = false, ok2 = false;
            m11 = parts.at(0).toFloat(&ok0);
            x = parts.at(1).toFloat(&ok1);
            y = parts.at(2).toFloat(&ok2);
            // A zoom far outside what the view's steps can reach leaves no
            // usable view (and zero or no number none at all).
            ok = ok0 && ok1 && ok2 && std::isfinite(x) && std::isfinite(y)
                 && m11 >= Viewer::minScale / 10 && m11 <= Viewer::maxScale * 10;
        }
        if (!ok) {
            report(QStringLiteral("open"), QStringLiteral("Error factor. 3"), ReportKind::Critical,
                   QMessageBox::Ok, QMessageBox::NoButton, this);
            continue;
        }
        v.viewer->setTransform(QTransform::fromScale(m11, m11));
        v.viewer->centerOn(QPointF(x, y));
        v.viewer->viewport()->update();
        if (!v.viewer->isVisible())
            v.viewer->installEventFilter(new CentreOnShow(v.viewer, QPointF(x, y)));
    }

    const QFileInfo info(path);
    knownProjectFile = absolute(path);
    setName(nameOfFile(info));
    QDir::setCurrent(info.absolutePath());
    projectFile.setFileName(QDir::currentPath() + QLatin1Char('/') + projectName
                            + QStringLiteral(".gxpro"));

    progressBar->hide();
    setRepMode(Defs::rmActual, 0);
    // Without a tab no mode replaces the loading text.
    if (!curViewer())
        repModeLabel->setText(tr(" No data "));
    undoStack->clear();
    repozitories->refresh();
    // Reading the charts stamped them; only what is done after the open
    // changes the project.
    for (const RepRecord& record : qAsConst(d.reps))
        watchRep(record.rep);
    markUnmodified();
    return true;
}

void MainWindow::reportUnreadDescription(const QString& error)
{
    report(tr("Open TARVIX project"), error, ReportKind::Critical, QMessageBox::Ok, QMessageBox::NoButton, this);
}

void MainWindow::applyWindowLayout(const ProjectDescription& d)
{
    if (!d.geoState.isEmpty())
        restoreState(QByteArray::fromBase64(d.geoState.toLatin1()), 0);
    // A rectangle without area would hide the window; one larger than the
    // whole desktop is of no use, and its backing store alone could take
    // gigabytes.
    QRect geometry = d.geoLocate;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        geometry.setSize(geometry.size().boundedTo(screen->availableVirtualGeometry().size()));
        // A place on a screen that is gone would leave the window out of
        // reach: it comes to the primary screen's corner instead.
        bool onScreen = false;
        for (const QScreen* each : QGuiApplication::screens())
            onScreen = onScreen || each->availableGeometry().intersects(geometry);
        if (!onScreen)
            geometry.moveTopLeft(screen->availableGeometry().topLeft());
    }
    if (geometry.width() > 0 && geometry.height() > 0) {
        setGeometry(geometry);
        move(geometry.topLeft());
    }
}
