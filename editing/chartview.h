#pragma once

#include <QGraphicsView>
#include <QPointF>
#include <QTransform>

class GXRep;

// What the commands know of a view of one repository: a graphics view whose
// scale and position they change, and the state it had before the last
// undoable view change.
class ChartView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    virtual GXRep* rep() const = 0;

    // The scene point under the middle pixel of the viewport.
    QPointF viewCenterInScene() const;

    // The state before the last undoable view change, read by the view
    // commands as their old state.
    QTransform savedTransform() const { return m_savedTransform; }
    QPointF savedCenter() const { return m_savedCenter; }
    void setSavedTransform(const QTransform& transform) { m_savedTransform = transform; }
    void setSavedCenter(const QPointF& center) { m_savedCenter = center; }

protected:
    QTransform m_savedTransform;
    QPointF m_savedCenter;
};
