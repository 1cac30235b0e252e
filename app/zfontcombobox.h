#pragma once

#include <QFontComboBox>

// The font family box of the font tool bar. Pressing it takes the focus from
// the edited icon text, whose edit then ends and hides the tool bar; showing
// the owner again keeps the box on screen while its list opens.
class ZFontComboBox : public QFontComboBox
{
    Q_OBJECT
public:
    explicit ZFontComboBox(QWidget* owner);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* owner;
};
