#pragma once

#include "model/layoutstamp.h"
#include "model/zprimaobject.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QSizeF>
#include <QVector>

class QGraphicsLineItem;
class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class ZDot;
class Z_GText;
class Z_Textbox;

// The base of every icon: its pen, brush and colour text, hidden text, twelve
// text blocks, four insertion dots, the palette buttons its dots offer, the
// values the width, height and shift edits change, and its side attachments.
//
// Most icons use one text block and show no dot most of the time, and a chart
// may hold thousands of icons: only the main block is made with the icon;
// every other block and every dot is made when first reached through its
// accessor and then stays until the icon goes, so pointers to it stay good.
// Code that only looks (writing, laying out, hiding) takes the ...IfMade
// accessors, where null means an empty block or a dot at rest.
class Z_Object : public ZPrimaObject
{
    Q_OBJECT
public:
    // Which of the five selection handles attach to the icon.
    struct Controls {
        bool left = true;
        bool right = true;
        bool down = true;
        bool move = true;
        bool body = true;
    };

    // The text blocks, in the order they stack: the nine around the icon,
    // then the three main ones.
    enum Block {
        BlockTl, BlockTcl, BlockTcr, BlockTr, BlockCr, BlockBr, BlockBcr, BlockBcl, BlockBl,
        BlockIcon, BlockIcon2, BlockIcon3, BlockCount
    };
    enum DotSide { DotUp, DotDown, DotLeft, DotRight, DotCount };

    explicit Z_Object(QGraphicsItem* parent = nullptr);
    ~Z_Object() override;

    // Brush colour: "r g b a" with every component 0 to 255. Not undone by
    // itself: the colour button's command calls it in its redo and undo.
    QColor getBrushColor();
    void setBrushColor(const QString& colour);
    static QString colorToString(const QColor& colour);
    // Paints the icon in the colour without changing its colour text: the
    // trace's colours are shown, never stored.
    void showBrushColor(const QColor& colour);

    // "none", "vertical", "left", "right"; "kind_UNKNOW" outside 0 to 3.
    static QString kindToString(int kind);
    // The kind of those texts, exactly as written; 0 for any other text.
    static int kindFromString(const QString& text);
    // The thin black pen of link and connector lines, shared by every icon
    // until one changes its own copy.
    static const QPen& thinLinePen();
    // Appends the text child of a text when its document holds anything,
    // except a number text shown while the chart's numbers are on.
    void writeTextChild(QString& out, int level, const QString& tag, Z_GText* text) const;

    QSet<int> linsDown() const { return m_linsDown; }
    QSet<int> linsLeft() const { return m_linsLeft; }
    QSet<int> linsRight() const { return m_linsRight; }
    QSet<int> leftDotButtons() const { return m_linsLeft; }
    void setLinsDown(const QSet<int>& buttons) { m_linsDown = buttons; }
    void setLinsLeft(const QSet<int>& buttons) { m_linsLeft = buttons; }
    void setLinsRight(const QSet<int>& buttons) { m_linsRight = buttons; }

    // Holds the value a chart document keeps of the gap (see the definition).
    void setGap(double value);
    double gap() const { return m_gap; }
    void setMinGap(double value)
    {
        if (m_minGap != value)
            LayoutStamp::bump();
        m_minGap = value;
    }
    double minGap() const { return m_minGap; }
    void setMinHeight(double value)
    {
        if (m_minHeight != value)
            LayoutStamp::bump();
        m_minHeight = value;
    }
    double minHeight() const { return m_minHeight; }
    void setOldMinHeight(double value) { m_oldMinHeight = value; }
    double oldMinHeight() const { return m_oldMinHeight; }
    void setOldGap(double value) { m_oldGap = value; }
    double oldGap() const { return m_oldGap; }
    void setOldBound(const QRectF& rect) { m_oldBound = rect; }
    QRectF oldBound() const { return m_oldBound; }
    void setHasInset(bool on)
    {
        if (m_hasInset != on)
            LayoutStamp::bump();
        m_hasInset = on;
    }
    bool hasInset() const { return m_hasInset; }
    void setKindObject(int kind)
    {
        if (m_kindObject != kind)
            LayoutStamp::bump();
        m_kindObject = kind;
    }
    int kindObject() const { return m_kindObject; }
    bool isEditing() const { return m_editing; }
    QGraphicsLineItem* lineItem() const { return m_lineItem; }
    const Controls& allowedControls() const { return m_allowedControls; }
    void setAllowedControls(bool left, bool right, bool down, bool move, bool body);

    // Widens (or narrows) the bound on its right side, never below minWidth.
    void addWidth(double dw);
    Z_GText* focusedText() const;
    // Connects a text of one of the icon's blocks, made when first needed.
    void adoptText(Z_GText* text);
    void selectInGrabber();
    void normalizeBound();
    // Opens the named text for editing (text_icon ... text_bl).
    void startEditText(const QString& name);
    // Ends the edit of whichever of the icon's texts is open.
    void endEditTexts();
    // The bound grown by the outer texts that are not empty, and a margin.
    QRectF rectWithTexts() const;
    // Adds the members of its own that the layout reads and that are
    // written directly.
    virtual void addLayoutInputs(LayoutDigest& digest) const;

    void writeXml(QString& out, int level, bool asItem) override;
    bool isOwnTag(const QString& tag) override;
    void hideDots() override;

    virtual void setNumberText(Z_GText* text, bool on);
    virtual bool isTextTag(const QString& tag);
    virtual bool editMainText();
    virtual void copyTextsTo(Z_Object* target);
    virtual void placeDots() {}
    virtual void showDotsForLeft();
    virtual void showDotsForRight();
    virtual void showDots() {}
    virtual Z_Object* nextObject() { return nullptr; }
    virtual Z_Object* prevObject() { return nullptr; }
    virtual QSizeF inset() const;
    virtual void geometry();
    virtual void fitLayout();
    virtual bool editTextAt(const QPointF& scenePoint);
    virtual void setEditing(bool on);
    virtual void setSideTextsOff(bool off);
    virtual double outlineLeftX() const;
    virtual double outlineRightX() const;
    virtual QPointF topPoint() const;
    virtual QPointF bottomMidPoint() const;
    virtual void defaultTexts();
    virtual Z_Object* leftObjL() const;
    virtual void setLeftObjL(Z_Object* obj);
    virtual Z_Object* rightObjR() const;
    virtual void setRightObjR(Z_Object* obj);
    virtual void setMarkFlag(bool on) { markFlag = on; }

    // A block or dot, made on first call.
    Z_Textbox* block(Block which) const;
    ZDot* dot(DotSide side) const;
    // The block or dot if it was made, or null.
    Z_Textbox* blockIfMade(Block which) const { return m_blocks[which]; }
    ZDot* dotIfMade(DotSide side) const { return m_dots[side]; }
    // A main block that was made and is shown with the icon.
    bool isBlockShown(Block which) const;
    // Where the dot stands on the icon, made or not.
    QPointF dotPos(DotSide side) const;
    void placeDot(DotSide side, const QPointF& pos);
    // The size an outer block has in the layout, made or not: one not made
    // is empty and hidden. Placing one not made keeps the place (and that it
    // was laid out) for when it is made, so that it is made where it would
    // have stood had it been there all along.
    QSizeF outerBlockSize(Block which) const;
    void placeOuterBlock(Block which, const QPointF& pos);

    Z_Textbox* text_tl() const { return block(BlockTl); }
    Z_Textbox* text_tcl() const { return block(BlockTcl); }
    Z_Textbox* text_tcr() const { return block(BlockTcr); }
    Z_Textbox* text_tr() const { return block(BlockTr); }
    Z_Textbox* text_cr() const { return block(BlockCr); }
    Z_Textbox* text_br() const { return block(BlockBr); }
    Z_Textbox* text_bcr() const { return block(BlockBcr); }
    Z_Textbox* text_bcl() const { return block(BlockBcl); }
    Z_Textbox* text_bl() const { return block(BlockBl); }
    Z_Textbox* text_icon() const { return block(BlockIcon); }
    Z_Textbox* text_icon2() const { return block(BlockIcon2); }
    Z_Textbox* text_icon3() const { return block(BlockIcon3); }
    ZDot* dotUp() const { return dot(DotUp); }
    ZDot* dotDown() const { return dot(DotDown); }
    ZDot* dotLeft() const { return dot(DotLeft); }
    ZDot* dotRight() const { return dot(DotRight); }

    QString rightObjRName;
    QString leftObjLName;
    QString brushColorText;
    QPen pen;
    QBrush brush;
    QString hiddenText;
    double minWidth = 100.0;
    bool hovered = false;
    bool markFlag = false;
    double splitY1 = 0.0;
    double splitY2 = 0.0;

public slots:
    virtual void reactOnTextChanged(Z_GText* text);
    void reactOnEditBegin(Z_GText* text);
    virtual void reactOnEditEnd(Z_GText* text);
    void reactOnChangedTextCursor(Z_GText* text);

public:
    // Also makes the icon the owner of its texts.
    void setMasterChart(GXChart* chart) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

    // The nine blocks around the icon, in the order they stack, made on the
    // call; and those of them that were made.
    QList<Z_Textbox*> outerBlocks() const;
    QList<Z_Textbox*> madeOuterBlocks() const;
    // Sets up a block just made the way the icon's kind keeps its blocks.
    virtual void blockMade(Block which, Z_Textbox* block) { Q_UNUSED(which) Q_UNUSED(block) }
    // Two blocks trade places (a question's exits).
    void swapBlocks(Block a, Block b);

    // Stacks the shown main blocks from the top, share times the inset width
    // plus margin in from each side, and makes the icon as high as they are.
    // The inset grows with the height and narrows the texts, which may make
    // the icon taller still: the height is sought from the least one up, so
    // that it follows from the texts and not from the height the icon had.
    void settleMainTexts(double insetShare, double margin);
    // The bound, and the places and widths of the main blocks and texts.
    QVector<double> mainTextsPlace() const;

private:
    Z_Textbox* makeBlock(Block which);
    ZDot* makeDot(DotSide side);
    // Lays the three main blocks out inside the bound as it stands; the
    // answer is the height they take.
    double layoutMainTexts(double insetShare, double margin);

    QSet<int> m_linsDown;
    QSet<int> m_linsLeft;
    QSet<int> m_linsRight;
    QPointer<Z_Object> m_rightObjR;
    QPointer<Z_Object> m_leftObjL;
    bool m_editing = false;
    QGraphicsLineItem* m_lineItem = nullptr;
    Controls m_allowedControls;
    bool m_hasInset = false;
    QRectF m_oldBound;
    double m_gap = 0.0;
    double m_minGap = 0.0;
    double m_minHeight = 0.0;
    double m_oldMinHeight = 0.0;
    double m_oldGap = 0.0;
    int m_kindObject = 0;
    // The text into which the numbering wrote the short id, if any: only
    // that one is left out of the document and emptied again.
    QPointer<Z_GText> m_numberText;
    mutable Z_Textbox* m_blocks[BlockCount] = {};
    mutable ZDot* m_dots[DotCount] = {};
    QPointF m_dotPos[DotCount];
    QPointF m_outerPos[BlockIcon];
    // The outer blocks not made that a layout has placed.
    quint16 m_outerPlaced = 0;
    // Whether the outer blocks are off: a block made later takes it.
    bool m_sideTextsOff = true;
};
