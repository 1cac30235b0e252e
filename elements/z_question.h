#pragma once

#include "model/z_objectvertical.h"

#include <QPointer>

class Z_GText;
class Z_Textbox;

// A question (kind 3) or a loop condition (kind 44): a hexagon with a Yes and
// a No exit, one below it and one to its right.
class Z_Question : public Z_ObjectVertical
{
    Q_OBJECT
public:
    explicit Z_Question(QGraphicsItem* parent = nullptr);
    ~Z_Question() override;

    // The exit label that carries "Yes": text_bcl when Yes is down.
    Z_Textbox* yesBox() const;

    void writeXml(QString& out, int level, bool asItem) override;
    QString title() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    // A right click on an exit label asks for the Yes and No exits swapped.
    void reactOnChangedYesNo(Z_GText* text);

private:
    QPointer<Z_Textbox> m_yesBox;
};
