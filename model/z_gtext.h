#pragma once

#include <QGraphicsTextItem>
#include <QPointer>
#include <QSizeF>
#include <QString>

class QTextDocument;
class TextForm;
class Z_Object;
class Z_Textbox;

// One editable rich text of an icon. It is either displayed (no text
// interaction) or being edited (editor interaction, keyboard focus).
//
// A chart holds thousands of texts and edits few: a text without formatting
// is kept as its plain text in the form of its html, and is measured, drawn
// and written through one text item all such texts share. Its own document
// and text control are made when something asks for them: an edit, a
// format, a cursor. The calls below stand in for those of the text item
// that would make them.
class Z_GText : public QGraphicsTextItem
{
    Q_OBJECT
public:
    explicit Z_GText(QGraphicsItem* parent = nullptr);
    ~Z_GText() override;

    void beginEdit();
    // true begins an edit; false ends one, and emits onEditEnd only when an
    // edit had really begun.
    void setEditing(bool on);
    bool isEditing() const;

    void setOwner(Z_Object* owner);
    Z_Object* owner() const;
    void setBlock(Z_Textbox* block);
    Z_Textbox* block() const;
    // The text's own document, made on the first call.
    QTextDocument* doc() const;
    QTextDocument* document() const { return doc(); }
    // Whether the text has its own document yet.
    bool hasDocument() const { return m_document; }

    // Sets the html of a saved text. The html of a text without formatting,
    // in whatever font it was written, is taken in as that plain text: the
    // same document, written back the same, for a fraction of the cost of
    // the html reader.
    void setSavedHtml(const QString& html);

    QString toHtml() const;
    void setHtml(const QString& html);
    QString toPlainText() const;
    void setPlainText(const QString& text);
    // No text at all, not even empty paragraphs.
    bool isEmpty() const;
    void setDocumentMargin(double margin);
    double textWidth() const;
    void setTextWidth(double width);
    QFont font() const;
    void setFont(const QFont& font);
    Qt::TextInteractionFlags textInteractionFlags() const;
    void setTextInteractionFlags(Qt::TextInteractionFlags flags);
    QTextCursor textCursor() const;
    void setTextCursor(const QTextCursor& cursor);

    void setOldHtml(const QString& html);
    QString oldHtml() const;

    void setUpText(bool up);
    bool isUpText() const;
    void setMainText(bool main);
    bool isMainText() const;
    void setRedMark(bool mark);
    bool redMark() const;
    bool isHovered() const;
    // Empty or only white space; kept up to date on every change, since the
    // layout asks for it many times on every refresh.
    bool isBlank() const { return m_blank; }
    bool rightPress() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;

signals:
    void onRightButton(Z_GText* text);
    void onEditBegin(Z_GText* text);
    void onEditEnd(Z_GText* text);
    void onChanged();
    void onChangedText(Z_GText* text);
    void onChangedTextCursor(Z_GText* text);

public slots:
    void reactOnChanged();
    void reactOnActionUndo();
    void reactOnActionRedo();

protected:
    // A change from outside the layout makes every chart lay out again.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    // Sets the text kept without a document, in the form (null for a typed
    // text).
    void keep(const QString& plain, const TextForm* form);
    // The kept text or its width changed.
    void reshape();
    const TextForm* form() const;
    // The shared item, holding this text at its width.
    QGraphicsTextItem* stamp() const;
    void measure() const;

    QPointer<Z_Object> m_owner;
    QPointer<Z_Textbox> m_block;
    // Null until made; then the kept text below is dropped.
    QTextDocument* m_document = nullptr;
    QString m_plain;
    const TextForm* m_form = nullptr;
    // Tells the shared item's text apart from every other one.
    quint64 m_serial = 0;
    mutable QSizeF m_size;
    mutable double m_tallestLine = 0.0;
    mutable bool m_measured = false;
    double m_width = -1.0;
    double m_margin = 4.0;
    QString m_oldHtml;
    bool m_rightPress = false;
    bool m_hovered = false;
    bool m_redMark = false;
    bool m_upText = false;
    bool m_mainText = false;
    bool m_editing = false;
    bool m_blank = true;
};
