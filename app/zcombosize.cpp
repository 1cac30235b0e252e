/*
 * Shows the owner widget before the size box handles a mouse press.
 */
#include "app/zcombosize.h"

ZComboSize::ZComboSize(QWidget* owner)
    : QComboBox(owner), owner(owner)
{
}

void ZComboSize::mousePressEvent(QMouseEvent* event)
{
    if (owner)
        owner->setVisible(true);
    QComboBox::mousePressEvent(event);
}
