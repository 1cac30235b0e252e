#pragma once

#include <QGraphicsItem>
#include <QRectF>

class Z_VLine;

// A run of consecutive icons of a long line, held together so that a view
// passes over the run at once when it is out of sight. It stands at the
// line's origin, so the icons keep their places in the line's coordinates;
// it covers what its icons paint, worked out at each refresh. It draws
// nothing, takes no mouse button and is no item under the pointer. Icons
// still belong to their line: the line is their QObject parent and their
// vLine(); only the item tree passes through the run.
class PaintSegment : public QGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 42 };

    explicit PaintSegment(QGraphicsItem* line);

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_area; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void setArea(const QRectF& area);

    // Lines of at least this many icons are cut into runs of about
    // runLength icons.
    static const int longLine = 64;
    static const int runLength = 32;

    // Groups the icons of a line of at least longLine icons into runs, in
    // their order down the line; icons put on the line since are taken into
    // a run beside them, and runs left empty are deleted. A shorter line
    // gets its icons back.
    static void groupLine(Z_VLine* line);

private:
    QRectF m_area;
};
