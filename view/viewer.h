#pragma once

#include <QGraphicsView>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QTransform>

class GXRep;
class MainWindow;
class QLabel;
class Z_Object;

// A view of one repository inside a tab of the main window. Several views
// may show one repository, each with its own zoom and position.
class Viewer : public QGraphicsView
{
    Q_OBJECT
public:
    // The title is not kept: the tab's label is the main window's business.
    Viewer(const QString& title, MainWindow* mainWindow, QWidget* parent = nullptr);
    ~Viewer() override;

    void setRep(GXRep* rep);
    GXRep* rep() const;
    MainWindow* mainWindow() const;

    // The scene point under the middle pixel of the viewport.
    QPointF viewCenterInScene() const;

    // The state before the last undoable view change, read by the view
    // commands as their old state.
    QTransform savedTransform() const { return m_savedTransform; }
    QPointF savedCenter() const { return m_savedCenter; }
    void setSavedTransform(const QTransform& transform) { m_savedTransform = transform; }
    void setSavedCenter(const QPointF& center) { m_savedCenter = center; }

    // One zoom step; refused when the scale already lies beyond the limit
    // in the step's direction.
    bool zoomStep(double factor);
    // Zooms, or returns to scale 1, keeping the item's centre at its pixel,
    // as one undoable view change.
    void zoomAboutItem(bool resetScale, double factor, Z_Object* item);
    // Insert mode on the selected (or last selected) icon, at its first
    // visible dot below, left or right.
    void enterInsertMode();

    static constexpr double minScale = 0.13;
    static constexpr double maxScale = 3.9;

    QLabel* cursorLabel = nullptr;

    bool panning = false;
    QPoint panLastPos;
    QPoint panCurPos;
    QPointF branchPressPos;
    QPointF branchReleasePos;

signals:
    void changedCenter(QPointF center);

private:
    QTransform m_savedTransform;
    QPointF m_savedCenter;
    QPointer<GXRep> m_rep;
    QPointer<MainWindow> m_mainWindow;
};
