#pragma once

#include "model/z_objectvertical.h"

#include <QPointer>
#include <QString>

class QGraphicsPolygonItem;
class Z_Forend;
class Z_VPrimary;
class Z_VTerminator;

// The start of a FOR loop. In its strict form a loop line on its left, hung
// from the start and leading into the end, carries the loop's return.
class Z_Forstart : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Forstart(QGraphicsItem* parent = nullptr);
    // Also schedules the loop line, with its nodes, for deletion.
    ~Z_Forstart() override;

    QGraphicsPolygonItem* arrowHead() const { return m_arrowHead; }
    // The caller links the end back to this start.
    void setPartner(Z_Forend* end);
    // Builds the loop line of the strict form; needs the partner.
    void createLoop();
    // The black arrowhead where the loop line enters the start.
    void createArrow();

    void writeXml(QString& out, int level, bool asItem) override;
    bool isOwnTag(const QString& tag) override;
    void generateLins() override;
    double outlineLeftX() const override;
    double outlineRightX() const override;
    QString title() override;
    void placeLinkLine() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void addLayoutInputs(LayoutDigest& digest) const override;

    // The end's object name as a chart document gives it.
    QString partnerName;
    QPointer<Z_VLine> loopLine;
    QPointer<Z_VPrimary> loopVPrimary;
    QPointer<Z_VTerminator> loopVTerminator;
    QPointer<Z_Forend> partner;

private:
    QGraphicsPolygonItem* m_arrowHead = nullptr;
};

// The end of a FOR loop.
class Z_Forend : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Forend(QGraphicsItem* parent = nullptr);
    ~Z_Forend() override;

    void writeXml(QString& out, int level, bool asItem) override;
    bool isOwnTag(const QString& tag) override;
    void generateLins() override;
    double outlineLeftX() const override;
    double outlineRightX() const override;
    QString title() override;
    void placeLinkLine() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void addLayoutInputs(LayoutDigest& digest) const override;

    // The start's object name as a chart document gives it.
    QString partnerName;
    QPointer<Z_Forstart> partner;
};
