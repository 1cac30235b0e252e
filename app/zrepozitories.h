#pragma once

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
class ZRepozitories : public QObject
{
    Q_OBJECT
public:
    explicit ZRepozitories(MainWindow* mainWindow);
    ~ZRepozitories() override;

    QList<GXRep*> reps() const { return listReps; }
    bool contains(GXRep* rep) const { return listReps.contains(rep); }

    void append(GXRep* rep);
    // Puts a repository taken out by take() back at its tree position.
    void restore(GXRep* rep, int index, QTreeWidgetItem* item);
    // Takes the repository off the list and its item out of the tree; the
    // caller owns the returned item. Index -1 and no item when the tree does
    // not hold exactly one item of its name.
    QPair<int, QTreeWidgetItem*> take(GXRep* rep);
    void clear();
    void refresh();
    void setCurrentRep(GXRep* rep);
    void setCurRepFromCurView();
    GXRep* currentRep() const;
    void rename(const QString& oldName, const QString& newName);
    static void deleteChildren(QTreeWidgetItem* item);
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
