#include "model/gxrep.h"

#include <QDateTime>
#include <QUuid>

GXRep::GXRep(MainWindow* mainWindow, QObject* parent)
    : QGraphicsScene(parent), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("rep") + QUuid::createUuid().toString());
    header.formatVersion = QStringLiteral("0.1");
    header.version = QStringLiteral("0.1");
    header.release = QStringLiteral("1");
    header.editing = QStringLiteral("yes");
    setCreationDateTimeAkaCur();
    setLastModifyDateTimeAkaCur();
    header.space = QStringLiteral("-50000 -50000 100000 100000");
    header.name = tr("New");
    setSceneRect(-50000, -50000, 100000, 100000);
}

GXRep::~GXRep() = default;

void GXRep::setCreationDateTimeAkaCur()
{
    header.creationDateTime = QDateTime::currentDateTime().toString(Qt::ISODate);
}

void GXRep::setLastModifyDateTimeAkaCur()
{
    header.lastModifyDateTime = QDateTime::currentDateTime().toString(Qt::ISODate);
    emit changedRep();
}
