#pragma once

#include "model/z_objectvertical.h"

// The first icon on a chart's start line, drawn as a terminator.
class Z_Begin : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Begin(QGraphicsItem* parent = nullptr);
    ~Z_Begin() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void generateLins() override;
    double outlineLeftX() const override;
    double outlineRightX() const override;
    QString title() override;
    Z_ObjectVertical* traceNext() override;
    QPointF naturalPos() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// The icon at the bottom of a chart's main line (or of a silhouette's last
// branch). It can be hidden, and it hands its content over to the icon that
// replaces it when a branch is inserted.
class Z_End : public Z_Begin
{
    Q_OBJECT
public:
    explicit Z_End(QGraphicsItem* parent = nullptr);
    ~Z_End() override;

    bool isHidden() const { return m_hidden; }

    // The End's texts and side attachments go to the target, which keeps its
    // own size; the up handle of its main text is hidden afterwards.
    void copyIntoAddress(Z_ObjectVertical* target);
    // The same, without touching the target's up handle.
    void copyInto(Z_ObjectVertical* target);

    void writeXml(QString& out, int level, bool asItem) override;
    bool isOwnTag(const QString& tag) override;
    void showDotsForButton() override;
    void generateLins() override;
    QString title() override;
    QPointF naturalPos() override;

public slots:
    // Only the flag: whoever hides the End changes its visibility itself.
    void setHidden(bool hidden);

private:
    bool m_hidden = false;
};
