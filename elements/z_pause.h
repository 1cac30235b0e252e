#pragma once

#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_objectvertical.h"

// A pause on a line. On the side line of a strict deadline it is the time
// limit and takes only a comment below it.
class Z_Pause : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Pause(QGraphicsItem* parent = nullptr);
    ~Z_Pause() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void showDotsForBlock() override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    void generateLins() override;
};

// The start of a timer.
class Z_Timer : public Z_Pause
{
    Q_OBJECT
public:
    explicit Z_Timer(QGraphicsItem* parent = nullptr);
    ~Z_Timer() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void geometry() override;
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
    void geometry() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A wait on the right of a simple loop's head: an end point that offers no
// dot at all.
class Z_Wait : public Z_ObjectRight
{
    Q_OBJECT
public:
    explicit Z_Wait(QGraphicsItem* parent = nullptr);
    ~Z_Wait() override;

    void writeXml(QString& out, int level, bool asItem) override;
    void showDotsForButton() override;
    void generateLins() override;
    void showDotsForLeft() override;
    void geometry() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
