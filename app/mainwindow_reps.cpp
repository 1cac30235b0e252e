// The project's repositories: adding, renaming and removing them, and the
// repository tree's place in the main window's life.
#include "app/mainwindow.h"

#include "app/dlgrenamerep.h"
#include "app/zrepozitories.h"
#include "editing/cmdaddrep.h"
#include "editing/cmdbase.h"
#include "editing/cmddeleterepconcret.h"
#include "editing/cmdrenamecurrepository.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "ui_mainwindow.h"

#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QUndoStack>

void MainWindow::makeRepositoryTree()
{
    repozitories = new ZRepozitories(this);
}

void MainWindow::releaseRepositoryTree()
{
    if (!repozitories)
        return;
    repozitories->clear();
    delete repozitories;
    repozitories = nullptr;
}

bool MainWindow::hasRepositories() const
{
    return repozitories && !repozitories->reps().isEmpty();
}

bool MainWindow::isRepNameUsed(const QString& name) const
{
    // Names that differ in letter case only would confuse the tree's
    // lookups, and an empty name cannot be told apart in the tabs.
    if (name.isEmpty())
        return true;
    if (!repozitories)
        return false;
    for (GXRep* rep : repozitories->reps()) {
        if (rep->name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

GXRep* MainWindow::cmd_addRep(GXRep* rep)
{
    if (!rep) {
        rep = new GXRep(this, nullptr);
        const QString base = rep->name();
        QString candidate = base;
        for (int k = 1; isRepNameUsed(candidate); ++k)
            candidate = base + QString::number(k);
        rep->setName(candidate);
    }
    watchRep(rep);
    auto* command = new CmdAddRep(this, rep);
    command->setText(tr("Add repository ") + rep->name());
    if (!CmdBase::push(undoStack, command)) {
        // Nothing took the new repository.
        if (!repozitories || !repozitories->contains(rep))
            rep->deleteLater();
        return nullptr;
    }
    return rep;
}

void MainWindow::cmd_addRepNewWithView()
{
    GXRep* rep = cmd_addRep(nullptr);
    if (!rep)
        return;
    cmd_addViewForRep(rep);
    repozitories->setCurRepFromCurView();
}

void MainWindow::cmd_renameRep()
{
    GXRep* rep = curRep();
    if (!rep)
        return;
    const QString proposal = rep->name() + QStringLiteral("1");
    QString candidate = proposal;
    for (int k = 1; isRepNameUsed(candidate); ++k)
        candidate = proposal + QString::number(k);

    DlgRenameRep dialog(this, nullptr);
    dialog.curName->setText(rep->name());
    dialog.newName->setText(candidate);
    if (dialog.run() != QDialog::Accepted)
        return;
    const QString newName = dialog.newName->text();
    if (isRepNameUsed(newName))
        return;
    auto* command = new CmdRenameCurRepository(this, rep, newName);
    command->setText(tr("Rename repository"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_deleteRep()
{
    GXRep* rep = curRep();
    if (!rep) {
        report(QStringLiteral("MainWindow::cmd_deleteRep"), QStringLiteral("NO REP"));
        return;
    }
    repozitories->setCurrentRep(rep);
    repozitories->resetGrabbers();
    auto* command = new CmdDeleteRepConcret(this, rep);
    command->setText(tr("Remove repository ") + rep->name());
    CmdBase::push(undoStack, command);
}

void MainWindow::setNameRep(GXRep* rep, const QString& newName)
{
    if (!rep)
        return;
    const QString oldName = rep->name();
    rep->setName(newName);
    renamingTabs(newName, oldName);
    if (repozitories)
        repozitories->rename(rep);
    setLastModifyDateTimeAkaCur();
}

void MainWindow::watchRep(GXRep* rep)
{
    connect(rep, &GXRep::changedRep, this,
            [this] {
                setLastModifyDateTimeAkaCur();
                projectModified = true;
            });
}

// The steps done or undone since the index was last seen, or the one a push
// merged into, modify the project unless they only change how it is shown.
void MainWindow::undoIndexChanged(int index)
{
    const int from = index == undoIndexSeen ? index - 1 : qMin(index, undoIndexSeen);
    const int to = index == undoIndexSeen ? index : qMax(index, undoIndexSeen);
    for (int i = qMax(0, from); i < to; ++i) {
        const QUndoCommand* step = undoStack->command(i);
        const auto* command = dynamic_cast<const CmdBase*>(step);
        if (step && !(command && command->isViewStep()))
            projectModified = true;
    }
    undoIndexSeen = index;
}

void MainWindow::markUnmodified()
{
    projectModified = false;
    undoIndexSeen = undoStack->index();
}

bool MainWindow::checkWantToSave()
{
    // Whatever the description says of editing, and whether or not a chart
    // is left to show: a renamed repository or a deleted last chart is a
    // change as well.
    wantToSave = repozitories && projectModified;
    emit changedWantToSave(wantToSave);
    return wantToSave;
}

void MainWindow::setLastModifyDateTimeAkaCur()
{
    projectHeader.lastModifyTime = QDateTime::currentDateTime().toString(Qt::ISODate);
}
