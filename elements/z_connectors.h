#pragma once

#include "elements/z_silhouette.h"

#include <QGraphicsEllipseItem>

class QGraphicsLineItem;
class QGraphicsTextItem;

// Moves a node's bar to start at the right edge of its right circle, keeping
// its end: no bar runs between the circles.
void cutBarAtCircle(QGraphicsLineItem* bar, const QGraphicsEllipseItem* rightCircle);

// The small numbered circle a connector node carries on each side.
class Z_Connector : public QGraphicsEllipseItem
{
public:
    explicit Z_Connector(QGraphicsItem* parent = nullptr);
    ~Z_Connector() override;

    QString text() const;
    // Sets the label and centres it in the circle.
    void setText(const QString& text);

private:
    QGraphicsTextItem* m_label = nullptr;
};

// The top node of a connector branch.
class Z_ConnectorUp : public Z_SilhouetteUp
{
    Q_OBJECT
public:
    explicit Z_ConnectorUp(QGraphicsItem* parent = nullptr);
    ~Z_ConnectorUp() override;

    Z_Connector* leftCircle() const { return m_leftCircle; }
    Z_Connector* rightCircle() const { return m_rightCircle; }

    void writeXml(QString& out, int level, bool asItem) override;
    // Side attachments and the bar from the left end at the left circle.
    double outlineLeftX() const override;
    QString title() override;
    // Only a plain branch may follow a connector branch.
    void showDotsForBranch() override;
    // The top bar, broken between the two circles.
    void placeLinkLine() override;

public slots:
    void generateLins() override;

private:
    Z_Connector* m_leftCircle = nullptr;
    Z_Connector* m_rightCircle = nullptr;
};

// The bottom node of a connector branch.
class Z_ConnectorDown : public Z_SilhouetteDown
{
    Q_OBJECT
public:
    explicit Z_ConnectorDown(QGraphicsItem* parent = nullptr);
    ~Z_ConnectorDown() override;

    Z_Connector* leftCircle() const { return m_leftCircle; }
    Z_Connector* rightCircle() const { return m_rightCircle; }

    void writeXml(QString& out, int level, bool asItem) override;
    double outlineLeftX() const override;
    QString title() override;
    // The bottom bar, broken between the two circles, which show only while
    // a bottom node follows.
    void placeLinkLine() override;

private:
    Z_Connector* m_leftCircle = nullptr;
    Z_Connector* m_rightCircle = nullptr;
};
