#pragma once

#include "elements/z_joins.h"

#include <QList>
#include <QPointer>
#include <QString>

class QGraphicsLineItem;
class QGraphicsPolygonItem;
class Z_Address;

// Whether the clipboard holds a branch fragment, which any top node takes.
bool clipboardHoldsBranch();

// The header of a silhouette branch: the branch's name. The addresses that
// name it follow its texts and its colour.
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
    // Text at the top, the point below; the layout always sets the height.
    void geometry() override;
    // While selected, every linked address shows its line to this header.
    void setEditing(bool on) override;

    // The addresses linked to this header; rebuilt on every refresh.
    QList<QPointer<Z_Address>> addresses;
    bool marker = false;

    // An address text the name's edit changed, with its html before.
    struct FollowerText {
        QPointer<Z_GText> text;
        QString oldHtml;
    };
    // The address texts the edit of this header changed so far; the list
    // is emptied, the step that records the edit takes them over.
    QList<FollowerText> takeFollowers();
    // While held, a new name leaves the addresses as they are: the undo and
    // redo of a name's edit put back the address texts it recorded.
    void holdAddresses(bool on) { m_held = on; }

public slots:
    // A change of the name goes on to the linked addresses at once; the
    // ones typed are recorded for the edit's step.
    void reactOnTextChanged(Z_GText* text) override;
    void reactOnEditEnd(Z_GText* text) override;

private:
    QList<FollowerText> m_followers;
    bool m_held = false;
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
    void geometry() override;
    // Never higher than the foot of the silhouette's last branch.
    QPointF naturalPos() override;
    // Enter never opens an address's name: it comes from a branch header.
    bool editMainText() override;
    // A click on the address starts the choice of its branch (Find branch
    // mode): the link line follows the pointer until a header is clicked.
    bool editTextAt(const QPointF& scenePoint) override;
    void setEditing(bool on) override;
    void setMarkFlag(bool on) override;
    // An unlinked address says so in the trace.
    QString traceText() override;
    Z_ObjectVertical* traceNext() override;
    void showDotsForRouteLink() override;

    // The colour of the linked header, white without one; a trace keeps the
    // colours it shows.
    void refreshBrushColor();
    // The same with the header given: the layout colours an address by the
    // header its name matches, which it may not link while a name is typed.
    void refreshBrushColorFrom(const Z_NameBranch* branch);
    // The dashed line from beside the address's centre to a scene point.
    void setLinkLine(const QPointF& scenePoint);
    // The header of the branch the address stands in.
    Z_NameBranch* ownNameBranch() const;
    // Texts and side icons go to the target, which keeps its own size.
    void copyInto(Z_ObjectVertical* target);

    QPointer<Z_NameBranch> nameBranch;
    bool marker = false;

public slots:
    void generateLins() override;

private:
    QGraphicsLineItem* m_linkLine = nullptr;
};

// The top node of a silhouette branch; the top nodes are chained from left
// to right. The first one draws the bar over all branches and its arrow.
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

    void placeDots() override;
    void showDotsForButton() override;
    void showDotsForBranch() override;
    void showDotsForRouteLink() override;
    Z_Object* nextObject() override;
    Z_Object* prevObject() override;
    void layoutAttachments() override;
    QPointF naturalPos() override;
    void placeLinkLine() override;
    void addLayoutInputs(LayoutDigest& digest) const override;

    // The object names of the neighbouring top nodes as a document gives them.
    QString supPrevName;
    QString supNextName;
    QPointer<Z_SilhouetteUp> sup_next;
    QPointer<Z_SilhouetteUp> sup_prev;

public slots:
    void generateLins() override;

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

    Z_Object* nextObject() override;
    Z_Object* prevObject() override;
    void showDotsForRouteLink() override;
    QPointF naturalPos() override;
    void placeLinkLine() override;
    void addLayoutInputs(LayoutDigest& digest) const override;

    // The object names of the neighbouring bottom nodes as a document gives them.
    QString sdnPrevName;
    QString sdnNextName;
    QPointer<Z_SilhouetteDown> sdn_next;
    QPointer<Z_SilhouetteDown> sdn_prev;

public slots:
    void generateLins() override;
};
