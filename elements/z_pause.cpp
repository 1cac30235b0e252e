#include "elements/z_pause.h"

#include "elements/itemxml.h"

Z_Pause::Z_Pause(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idPause);
    setHasInset(true);
}

Z_Pause::~Z_Pause() = default;

void Z_Pause::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("pause"), out, level, asItem);
}

QString Z_Pause::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Pause");
}

void Z_Pause::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_Timer::Z_Timer(QGraphicsItem* parent)
    : Z_Pause(parent)
{
    setID(Defs::idTimer);
    setHasInset(true);
}

Z_Timer::~Z_Timer() = default;

void Z_Timer::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("start_timer"), out, level, asItem);
}

QString Z_Timer::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Start timer");
}

void Z_Timer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_Synchro::Z_Synchro(QGraphicsItem* parent)
    : Z_ObjectLeft(parent)
{
    setID(Defs::idSynchro);
    setHasInset(true);
    minWidth = 60;
    setBound(QRectF(0, 0, 60, 25));
}

Z_Synchro::~Z_Synchro() = default;

void Z_Synchro::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectLeft>(this, QStringLiteral("synchro"), out, level, asItem);
}

void Z_Synchro::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_Wait::Z_Wait(QGraphicsItem* parent)
    : Z_ObjectRight(parent)
{
    setID(Defs::idWait);
    setHasInset(true);
    minWidth = 60;
    setBound(QRectF(0, 0, 60, 25));
}

Z_Wait::~Z_Wait() = default;

void Z_Wait::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectRight>(this, QStringLiteral("wait"), out, level, asItem);
}

void Z_Wait::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}
