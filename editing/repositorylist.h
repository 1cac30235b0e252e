#pragma once

#include <QList>
#include <QPair>

class GXRep;
class QTreeWidgetItem;

// The project's repositories, in the order they were added, with the tree
// that lists them and their charts: what the commands change of it.
class RepositoryList
{
public:
    virtual ~RepositoryList();

    virtual QList<GXRep*> reps() const = 0;
    virtual void append(GXRep* rep) = 0;
    // Puts a repository taken out by take() back at its tree position.
    virtual void restore(GXRep* rep, int index, QTreeWidgetItem* item) = 0;
    // Takes the repository off the list and its item out of the tree; the
    // caller owns the returned item. Index -1 and no item when the tree does
    // not hold exactly one item of its id.
    virtual QPair<int, QTreeWidgetItem*> take(GXRep* rep) = 0;
    virtual void setCurrentRep(GXRep* rep) = 0;
    // The repository of the current tab becomes the current one.
    virtual void setCurRepFromCurView() = 0;

    // Deletes the item's children, and theirs, leaving the item.
    static void deleteChildren(QTreeWidgetItem* item);
};
