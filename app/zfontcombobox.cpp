/*
 * Shows the owner widget again before the font box handles the press.
 */
#include "app/zfontcombobox.h"

ZFontComboBox::ZFontComboBox(QWidget* owner)
    : QFontComboBox(owner), owner(owner)
{
}

void ZFontComboBox::mousePressEvent(QMouseEvent* event)
{
    if (owner)
        owner->setVisible(true);
    QFontComboBox::mousePressEvent(event);
}
