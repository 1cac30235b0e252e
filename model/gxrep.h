#pragma once

#include "model/defs.h"
#include "model/storedentry.h"
#include "model/xmlwriter.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRectF>
#include <QString>

class GXChart;
class Grabber;
class QGraphicsRectItem;
class QWidget;
class ZDot;

// A chart that could not be shown, kept as its file stored it: its entry,
// which a save copies from there byte for byte.
struct KeptChart {
    QString id;
    StoredEntry stored;
    // What reading its bytes builds, as the open counted it.
    qint64 readingCost = 0;
};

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

// The grey cross that marks the scene's origin.
class Crosser : public QGraphicsItem
{
public:
    explicit Crosser(QGraphicsItem* parent = nullptr);

    virtual void setRect(const QRectF& rect);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF m_rect;
};

// One repository: a scene that holds charts side by side on a large plane,
// with its selection, its origin mark and its interaction mode.
class GXRep : public QGraphicsScene
{
    Q_OBJECT
public:
    // mainWindow: the window the repository is shown in, null in tests.
    GXRep(QWidget* mainWindow, QObject* parent = nullptr);
    ~GXRep() override;

    QString name() const { return header.name; }
    Grabber* grabber() const { return m_grabber; }
    QWidget* mainWindow() const { return m_mainWindow; }
    Crosser* crosser() const { return m_crosser; }
    QGraphicsRectItem* selectionFrame() const { return m_selectionFrame; }

    // The charts in order of addition.
    QList<GXChart*> charts() const;
    // Hides the insertion dots of every chart.
    void hideChartDots();
    // At the end, or at index when it is a place of the list.
    void addChart(GXChart* chart, int index = -1);
    // The chart's place in the list, or -1.
    int chartIndex(GXChart* chart) const;
    // Takes every entry of the chart out of the list; the chart stays.
    void removeChart(GXChart* chart);
    // The chart of the selected icon, or null.
    GXChart* selectedChart() const;

    ZDot* selectedDot() const;
    // Marks the new dot and has the palette follow it; null clears.
    void setSelectedDot(ZDot* dot);

    // The text, in UTF-8, becomes the clipboard's whole content.
    static void copyToClipboard(const QString& mime, const QString& text);

    RepHeader header;
    XmlTextBuffer xmlText;
    // Charts of this repository that could not be read, as they were
    // stored: saved back unchanged, so that nothing stored is lost.
    QList<KeptChart> keptCharts;

signals:
    void changedRep();

public slots:
    void setName(const QString& name) { header.name = name; }
    // Deletes every chart.
    void clearListCharts();
    void setCreationDateTimeAkaCur();
    void setLastModifyDateTimeAkaCur();
    // Stores the mode as it is: the main window decides which modes are valid.
    void setMode(Defs::RepMode mode) { m_mode = mode; }
    Defs::RepMode mode() const { return Defs::RepMode(m_mode); }

private:
    QGraphicsRectItem* m_selectionFrame = nullptr;
    Crosser* m_crosser = nullptr;
    QList<QPointer<GXChart>> m_charts;
    Grabber* m_grabber = nullptr;
    QWidget* m_mainWindow = nullptr;
    int m_mode = Defs::rmNotSelected;
    QPointer<ZDot> m_selectedDot;
};
