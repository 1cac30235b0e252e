#pragma once

#include <QGraphicsTextItem>
#include <QPointer>
#include <QString>

class QTextDocument;
class Z_Object;
class Z_Textbox;

// One editable rich text of an icon. It is either displayed (no text
// interaction) or being edited (editor interaction, keyboard focus).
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
    QTextDocument* doc() const;

    // Sets the html of a saved text. The html the program writes for a text
    // without formatting is taken in as that plain text: the same document,
    // written back the same, for a fraction of the cost of the html reader.
    void setSavedHtml(const QString& html);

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
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    QPointer<Z_Object> m_owner;
    QPointer<Z_Textbox> m_block;
    QTextDocument* m_document = nullptr;
    QString m_oldHtml;
    bool m_rightPress = false;
    bool m_hovered = false;
    bool m_redMark = false;
    bool m_upText = false;
    bool m_mainText = false;
    bool m_editing = false;
    bool m_blank = true;
};
