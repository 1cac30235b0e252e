#pragma once

#include <QGraphicsObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QGraphicsLineItem;
class Z_GText;
class Z_Object;
class Z_TxtUpper;

// One text block of an icon: an optional UP text, a separator line and the
// BASE text, laid out for a given width or at the texts' natural width.
//
// Most blocks of most icons never hold text, so a text item is made only
// when something writes, edits or asks for the text itself (upText(),
// baseText()); until then the block keeps the few things set on the text
// and answers for it as an empty text does. A text once made stays until
// the block goes, so pointers held by commands stay good.
class Z_Textbox : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit Z_Textbox(QGraphicsItem* parent = nullptr);
    ~Z_Textbox() override;

    // The size of an empty text laid out at the width (at its natural width
    // for a negative one): an absent text, or block, answers with it.
    static QSizeF emptyTextSize(double width);
    // Whether a text of a block set from the html a file holds is kept as
    // its plain text, without a document of its own (Z_GText::setHtml).
    static bool keepsPlain(const QString& html);

    void setOwner(Z_Object* owner);
    Z_Object* owner() const;

    // The texts, made on first call.
    Z_GText* upText() const;
    Z_GText* baseText() const;
    // The texts if made, or null.
    Z_GText* upTextIfMade() const { return m_up; }
    Z_GText* baseTextIfMade() const { return m_base; }
    // The plain texts, empty for a text not made.
    QString upPlainText() const;
    QString basePlainText() const;
    // Whether the text is shown when its block is (for a text not made, what
    // it will be once made).
    void setUpVisible(bool on);
    bool isUpVisible() const;
    void setBaseVisible(bool on);
    bool isBaseVisible() const;
    // The texts of the icon's own body: a click selects the icon first.
    void setMainTexts(bool main);
    void setTextsHover(bool on);
    // True when one of the made texts has the focus.
    bool hasFocusedText() const;
    // The text under the point of the block's coordinates, made if it is
    // not yet: the base text first, then the UP text; null for none.
    Z_GText* textAt(const QPointF& point) const;

    QGraphicsLineItem* separator() const;
    Z_TxtUpper* upperHandle() const;
    Z_TxtUpper* upperHandleIfMade() const { return m_upperHandle; }

    bool isEmpty() const;
    void setWidth(double w);
    void fitLayout();
    void setUpperOff(bool off);
    bool isUpperOff() const;
    bool isHovered() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;
    QRectF boundingRect() const override;

protected:
    // A change from outside the layout makes every chart lay out again.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    // What is set on a text that is not made yet.
    struct TextPlace {
        bool visible = true;
        double width = -1.0;
        QPointF pos;
    };

    Z_GText* makeText(bool up) const;
    QRectF textRect(const Z_GText* text, const TextPlace& place) const;
    void setTextWidth(Z_GText* text, TextPlace& place, double w);
    void setTextPos(Z_GText* text, TextPlace& place, const QPointF& pos);
    void showSeparator(double m, double h, double w);
    void hideSeparator();
    void setRect(const QRectF& rect);

    mutable QGraphicsLineItem* m_separator = nullptr;
    mutable Z_GText* m_up = nullptr;
    mutable Z_GText* m_base = nullptr;
    mutable Z_TxtUpper* m_upperHandle = nullptr;
    TextPlace m_upPlace;
    TextPlace m_basePlace;
    QPointer<Z_Object> m_owner;
    QRectF m_rect;
    bool m_hovered = false;
    bool m_upperOff = false;
    bool m_mainTexts = false;
    bool m_textsHover = true;
};
