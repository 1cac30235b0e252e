#include "elements/z_question.h"

#include "elements/itemxml.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"

Z_Question::Z_Question(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    text_cr->baseText()->setHtml(tr("No"));
    text_bcl->baseText()->setHtml(tr("Yes"));
    Z_Object::setSideTextsOff(true);
    m_yesBox = text_bcl;
    setID(Defs::idQuestion);
    setHasInset(true);
    connect(text_bcl->baseText(), &Z_GText::onRightButton, this, &Z_Question::reactOnChangedYesNo);
    connect(text_cr->baseText(), &Z_GText::onRightButton, this, &Z_Question::reactOnChangedYesNo);
}

Z_Question::~Z_Question() = default;

Z_Textbox* Z_Question::yesBox() const
{
    return m_yesBox.data();
}

void Z_Question::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("question"), out, level, asItem);
}

QString Z_Question::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Question");
}

void Z_Question::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

void Z_Question::reactOnChangedYesNo(Z_GText* text)
{
    Q_UNUSED(text)
}
