#pragma once

#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_objectvertical.h"

// A pause on a line.
class Z_Pause : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Pause(QGraphicsItem* parent = nullptr);
    ~Z_Pause() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// The start of a timer.
class Z_Timer : public Z_Pause
{
    Q_OBJECT
public:
    explicit Z_Timer(QGraphicsItem* parent = nullptr);
    ~Z_Timer() override;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A synchroniser on the left of an icon.
class Z_Synchro : public Z_ObjectLeft
{
    Q_OBJECT
public:
    explicit Z_Synchro(QGraphicsItem* parent = nullptr);
    ~Z_Synchro() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A wait on the right of a simple loop's head.
class Z_Wait : public Z_ObjectRight
{
    Q_OBJECT
public:
    explicit Z_Wait(QGraphicsItem* parent = nullptr);
    ~Z_Wait() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
