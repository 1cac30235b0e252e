#pragma once

#include <QComboBox>

// The font size box of the font tool bar; see ZFontComboBox for why a press
// shows the owner first.
class ZComboSize : public QComboBox
{
    Q_OBJECT
public:
    explicit ZComboSize(QWidget* owner);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* owner;
};
