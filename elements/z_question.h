#pragma once

#include "model/z_objectvertical.h"

#include <QPointer>

class Z_GText;
class Z_Textbox;

// A question (kind 3) or a loop condition (kind 44): a hexagon with two
// exits, one below it and one to its right, each with its label. The labels
// are the blocks text_bcl and text_cr; the yes box is the one saying "Yes".
class Z_Question : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Question(QGraphicsItem* parent = nullptr);
    ~Z_Question() override;

    // True makes the question a loop condition.
    void setCycle(bool on);
    Z_Textbox* yesBox() const;
    void setYesBox(Z_Textbox* box);
    bool isYesDown() const;
    // Swaps the exits: the two label blocks change places with their texts.
    void changeYesNo();
    // Copies this question into a fresh one, with its kind and Yes exit.
    using Z_ObjectVertical::cloneTo;
    void cloneTo(Z_Question* target, bool withAttachments);

    void writeXml(QString& out, int level, bool asItem) override;
    bool isOwnTag(const QString& tag) override;
    void showDotsForBlock() override;
    void showDotsForButton() override;
    double outlineLeftX() const override;
    double outlineRightX() const override;
    QString title() override;
    // The user chooses the exit; the step is abandoned without an answer.
    Z_ObjectVertical* traceNext() override;
    // Where the right exit leads: a jump target, the first icon of the
    // question's own branch, or the last icon of a line it joins.
    Z_ObjectVertical* rightExitTarget() const;
    void showDotsForRouteLink() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    void generateLins() override;
    void reactOnTextChanged(Z_GText* text) override;
    void reactOnEditEnd(Z_GText* text) override;
    // A right click on an exit label asks for the exits to be swapped.
    void reactOnChangedYesNo(Z_GText* text);

private:
    // Both labels saying the same thing are marked red.
    void markEqualLabels();
    // The right dot is offered only by a loop condition whose right line
    // is not its own.
    bool offersRightDot() const;

    QPointer<Z_Textbox> m_yesBox;
};
