#pragma once

#include "model/defs.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QString>

class Grabber;
class MainWindow;
class ZDot;

// The repository's header texts.
struct RepHeader {
    QString name;
    QString version;
    QString release;
    QString creationDateTime;
    QString lastModifyDateTime;
    QString editing;
    QString space;
    QString formatVersion;
};

// One repository: a scene that holds charts side by side.
class GXRep : public QGraphicsScene
{
    Q_OBJECT
public:
    GXRep(MainWindow* mainWindow, QObject* parent = nullptr);
    ~GXRep() override;

    QString name() const { return header.name; }
    Grabber* grabber() const { return m_grabber; }
    MainWindow* mainWindow() const { return m_mainWindow; }

    RepHeader header;

signals:
    void changedRep();

public slots:
    void setName(const QString& name) { header.name = name; }
    void setCreationDateTimeAkaCur();
    void setLastModifyDateTimeAkaCur();
    void setMode(Defs::RepMode mode) { m_mode = mode; }
    Defs::RepMode mode() const { return Defs::RepMode(m_mode); }

private:
    Grabber* m_grabber = nullptr;
    MainWindow* m_mainWindow = nullptr;
    int m_mode = Defs::rmNotSelected;
};
