#pragma once

#include "elements/z_joins.h"

#include <QList>
#include <QPointer>
#include <QString>

class QGraphicsLineItem;
class QGraphicsPolygonItem;
class Z_Address;

// The header of a silhouette branch.
class Z_NameBranch : public Z_ObjectVertical
{
    Q_OBJECT
public:
    // Lets the view find branch headers among the items under the mouse.
    enum { Type = QGraphicsItem::UserType + 1 };

    explicit Z_NameBranch(QGraphicsItem* parent = nullptr);
    ~Z_NameBranch() override;

    int type() const override { return Type; }

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The addresses linked to this header; rebuilt on every refresh.
    QList<QPointer<Z_Address>> addresses;
    bool marker = false;
};

// The address at the bottom of a silhouette branch: the branch it leads to.
class Z_Address : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Address(QGraphicsItem* parent = nullptr);
    ~Z_Address() override;

    QGraphicsLineItem* linkLine() const { return m_linkLine; }

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QPointer<Z_NameBranch> nameBranch;
    bool marker = false;

private:
    // Drawn towards a branch while the user chooses one.
    QGraphicsLineItem* m_linkLine = nullptr;
};

// The top node of a silhouette branch; the top nodes are chained from left
// to right.
class Z_SilhouetteUp : public Z_Join
{
    Q_OBJECT
public:
    explicit Z_SilhouetteUp(QGraphicsItem* parent = nullptr);
    ~Z_SilhouetteUp() override;

    QGraphicsPolygonItem* arrowHead() const { return m_arrowHead; }

    void writeXml(QString& out, int level, bool asItem) override;
    bool isOwnTag(const QString& tag) override;
    // The links to the neighbouring top nodes, as children of an item.
    void writeChainXml(QString& out, int level) const;

    // The object names of the neighbouring top nodes as a document gives them.
    QString supPrevName;
    QString supNextName;
    QPointer<Z_SilhouetteUp> sup_next;
    QPointer<Z_SilhouetteUp> sup_prev;

private:
    QGraphicsPolygonItem* m_arrowHead = nullptr;
};

// The bottom node of a silhouette branch; the bottom nodes are chained too.
class Z_SilhouetteDown : public Z_LCollector
{
    Q_OBJECT
public:
    explicit Z_SilhouetteDown(QGraphicsItem* parent = nullptr);
    ~Z_SilhouetteDown() override;

    void writeXml(QString& out, int level, bool asItem) override;
    bool isOwnTag(const QString& tag) override;
    // The links to the neighbouring bottom nodes, as children of an item.
    void writeChainXml(QString& out, int level) const;

    // The object names of the neighbouring bottom nodes as a document gives them.
    QString sdnPrevName;
    QString sdnNextName;
    QPointer<Z_SilhouetteDown> sdn_next;
    QPointer<Z_SilhouetteDown> sdn_prev;
};
