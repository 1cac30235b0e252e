#pragma once

#include "editing/repositorylist.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class GXChart;
class GXRep;
class MainWindow;
class QTreeWidgetItem;

// The project's repositories, in the order they were added, and the tree of
// repositories and their charts in the main window.
class ZRepozitories : public QObject, public RepositoryList
{
    Q_OBJECT
public:
    explicit ZRepozitories(MainWindow* mainWindow);
    ~ZRepozitories() override;

    QList<GXRep*> reps() const override { return listReps; }
    bool contains(GXRep* rep) const { return listReps.contains(rep); }
    // The repositories taken out by take() and not put back that are still
    // alive: the history holds them, to bring them back.
    QList<GXRep*> repsOutside() const;

    void append(GXRep* rep) override;
    void restore(GXRep* rep, int index, QTreeWidgetItem* item) override;
    QPair<int, QTreeWidgetItem*> take(GXRep* rep) override;
    void clear();
    void refresh();
    void setCurrentRep(GXRep* rep) override;
    void setCurRepFromCurView() override;
    GXRep* currentRep() const;
    // The repository's row takes its present name.
    void rename(GXRep* rep);
    void resetGrabbers();

    // The tree's text of a chart.
    static QString chartLabel(GXChart* chart);
    static bool isChartItem(const QTreeWidgetItem* item);

public slots:
    void clickItem(QTreeWidgetItem* item, int column);

private:
    // The rows of the repository, found by its id.
    QList<QTreeWidgetItem*> topItems(const GXRep* rep) const;
    // The listed repository whose id the row keeps, or null.
    GXRep* repOfItem(const QTreeWidgetItem* item) const;
    void clickRepItem(GXRep* rep);
    void clickChartItem(QTreeWidgetItem* item);

    QList<GXRep*> listReps;
    QList<QPointer<GXRep>> takenOut;
    QPointer<MainWindow> mainWindow;
};
