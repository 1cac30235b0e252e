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

    void append(GXRep* rep) override;
    void restore(GXRep* rep, int index, QTreeWidgetItem* item) override;
    QPair<int, QTreeWidgetItem*> take(GXRep* rep) override;
    void clear();
    void refresh();
    void setCurrentRep(GXRep* rep) override;
    void setCurRepFromCurView() override;
    GXRep* currentRep() const;
    void rename(const QString& oldName, const QString& newName);
    void resetGrabbers();

    // The tree's text of a chart.
    static QString chartLabel(GXChart* chart);
    static bool isChartItem(const QTreeWidgetItem* item);

public slots:
    void clickItem(QTreeWidgetItem* item, int column);

private:
    QList<QTreeWidgetItem*> topItems(const QString& name, Qt::CaseSensitivity cs) const;
    void clickRepItem(const QString& name);
    void clickChartItem(QTreeWidgetItem* item);

    QList<GXRep*> listReps;
    QPointer<MainWindow> mainWindow;
};
