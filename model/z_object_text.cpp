// Editing an icon's texts in place: how an edit starts, what the icon does
// while one of its texts is open, and the demonstration texts.
#include "model/z_object.h"

#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/modelshell.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"

#include <QGraphicsSceneMouseEvent>
#include <QStringList>
#include <tuple>

namespace {

void setMode(Defs::RepMode mode)
{
    if (ModelShell* shell = ModelShell::instance())
        shell->setRepMode(mode, 0);
}

Grabber* grabberOf(const Z_Object* icon)
{
    GXChart* chart = icon->masterChart();
    GXRep* rep = chart ? chart->rep() : nullptr;
    return rep ? rep->grabber() : nullptr;
}

void releaseSelection(const Z_Object* icon)
{
    if (Grabber* grabber = grabberOf(icon))
        grabber->detachZObject(false);
}

const QStringList outerNames = {QStringLiteral("text_tl"), QStringLiteral("text_tcl"),
                                QStringLiteral("text_tcr"), QStringLiteral("text_tr"),
                                QStringLiteral("text_cr"), QStringLiteral("text_br"),
                                QStringLiteral("text_bcr"), QStringLiteral("text_bcl"),
                                QStringLiteral("text_bl")};

} // namespace

bool Z_Object::editMainText()
{
    if (isTextTag(QStringLiteral("text_icon"))) {
        releaseSelection(this);
        setMode(Defs::rmText);
        text_icon()->baseText()->setEditing(true);
        return true;
    }
    if (isTextTag(QStringLiteral("text_tcr"))) {
        setMode(Defs::rmText);
        text_tcr()->baseText()->setEditing(true);
        return true;
    }
    return false;
}

void Z_Object::startEditText(const QString& name)
{
    if (!isTextTag(name))
        return;
    const QList<QPair<QString, Block>> mainBlocks = {{QStringLiteral("text_icon"), BlockIcon},
                                                     {QStringLiteral("text_icon2"), BlockIcon2},
                                                     {QStringLiteral("text_icon3"), BlockIcon3}};
    for (const auto& entry : mainBlocks) {
        if (name == entry.first) {
            releaseSelection(this);
            setMode(Defs::rmText);
            block(entry.second)->baseText()->setEditing(true);
            return;
        }
        if (name == entry.first + QStringLiteral("_up")) {
            releaseSelection(this);
            setMode(Defs::rmText);
            Z_GText* up = block(entry.second)->upText();
            if (!up->isVisible()) {
                // The undo of its first edit switched it off, not only hid it.
                up->setEnabled(true);
                up->setVisible(true);
                up->setHtml(QString());
            }
            up->setEditing(true);
            if (GXChart* chart = masterChart())
                chart->doRefresh(true);
            return;
        }
    }
    const int outer = outerNames.indexOf(name);
    if (outer < 0)
        return;
    // The selection stays, so the outer texts stay switched on.
    setMode(Defs::rmText);
    block(Block(BlockTl + outer))->baseText()->setEditing(true);
}

bool Z_Object::editTextAt(const QPointF& scenePoint)
{
    for (Block which : {BlockIcon, BlockIcon2, BlockIcon3}) {
        // A hidden block (a join node's, an unused second one) is not edited.
        if (!isBlockShown(which))
            continue;
        Z_Textbox* block = blockIfMade(which);
        Z_GText* text = block->textAt(block->mapFromScene(scenePoint));
        if (!text)
            continue;
        text->setEditing(true);
        setMode(Defs::rmText);
        return true;
    }
    return false;
}

void Z_Object::endEditTexts()
{
    QList<Z_GText*> texts;
    const Block mains[] = {BlockIcon, BlockIcon2, BlockIcon3};
    for (Block which : mains) {
        if (const Z_Textbox* block = blockIfMade(which))
            texts << block->baseTextIfMade();
    }
    for (Block which : mains) {
        if (const Z_Textbox* block = blockIfMade(which))
            texts << block->upTextIfMade();
    }
    for (Z_Textbox* block : madeOuterBlocks())
        texts << block->baseTextIfMade();
    for (Z_GText* text : qAsConst(texts)) {
        // A text still marked as edited counts as focused: a scene that is
        // not active reports no focus at all.
        if (!text || (!text->hasFocus() && !text->isEditing()))
            continue;
        text->setEditing(false);
        text->clearFocus();
    }
}

void Z_Object::reactOnEditBegin(Z_GText* text)
{
    if (!text)
        return;
    text->setOldHtml(text->toHtml());
    if (ModelShell* shell = ModelShell::instance())
        shell->beginTextEditing(text);
}

void Z_Object::reactOnTextChanged(Z_GText* text)
{
    // Only typing lays the chart out here: whoever changes a text in code
    // refreshes once when done, and may be filling lists a refresh rebuilds.
    GXChart* chart = masterChart();
    if (!chart || !text || !text->isEditing())
        return;
    chart->doRefresh(true);
    ModelShell* shell = ModelShell::instance();
    if (!shell)
        return;
    shell->textEditChanged(text);
    if (id() == Defs::idBegin)
        shell->refreshRepozitories();
}

void Z_Object::reactOnChangedTextCursor(Z_GText* text)
{
    if (ModelShell* shell = ModelShell::instance())
        shell->updateTextControls(text);
}

void Z_Object::reactOnEditEnd(Z_GText* text)
{
    if (!text)
        return;
    // A text left blank becomes the empty text: empty paragraphs would make
    // the icon taller and do not read back as written. An upper text left
    // blank is switched off again.
    if (text->toPlainText().trimmed().isEmpty()) {
        text->setHtml(QString());
        if (text->isUpText())
            text->setVisible(false);
    }
    if (GXChart* chart = masterChart())
        chart->doRefresh(true);
    if (ModelShell* shell = ModelShell::instance())
        shell->endTextEditing(text);
}

void Z_Object::defaultTexts()
{
    const QList<std::tuple<QString, Block, QString, QString>> mainTexts = {
        {QStringLiteral("text_icon"), BlockIcon, QStringLiteral("UP text"), QStringLiteral("BASE text")},
        {QStringLiteral("text_icon2"), BlockIcon2, QStringLiteral("UP 2 text"), QStringLiteral("BASE 2 text")},
        {QStringLiteral("text_icon3"), BlockIcon3, QStringLiteral("UP 3 text"), QStringLiteral("BASE 3 text")}};
    for (const auto& entry : mainTexts) {
        if (!isOwnTag(std::get<0>(entry)))
            continue;
        Z_Textbox* block = this->block(std::get<1>(entry));
        block->upText()->setHtml(std::get<2>(entry));
        block->upText()->setVisible(true);
        block->baseText()->setHtml(std::get<3>(entry));
        block->baseText()->setVisible(true);
    }
    const QStringList labels = {QStringLiteral("TL"), QStringLiteral("TCL"), QStringLiteral("TCR"),
                                QStringLiteral("TR"), QStringLiteral("CR"), QStringLiteral("BR"),
                                QStringLiteral("BCR"), QStringLiteral("BCL"), QStringLiteral("BL")};
    for (int i = 0; i < outerNames.size(); ++i) {
        if (!isOwnTag(outerNames.at(i)))
            continue;
        Z_GText* base = block(Block(BlockTl + i))->baseText();
        base->setHtml(labels.at(i));
        base->setVisible(true);
    }
}

void Z_Object::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Grabber* grabber = grabberOf(this);
        if (grabber && grabber->zObject() != this)
            grabber->attachZObject(this, true);
    }
    ZPrimaObject::mousePressEvent(event);
}
