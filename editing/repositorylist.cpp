/*
 * Deletes a tree item's descendants depth first, detaching them with takeChildren so the item
 * never holds freed children.
 */
#include "editing/repositorylist.h"

#include <QTreeWidgetItem>

RepositoryList::~RepositoryList() = default;

void RepositoryList::deleteChildren(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QList<QTreeWidgetItem*> children = item->takeChildren();
    for (QTreeWidgetItem* child : children) {
        deleteChildren(child);
        delete child;
    }
}
