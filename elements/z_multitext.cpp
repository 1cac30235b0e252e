#include "elements/z_multitext.h"

#include "elements/itemxml.h"
#include "model/z_textbox.h"

namespace {

// The flag and box icons keep the same inset whatever their height.
const QSizeF flagInset(20, 20);

void showBlock(Z_Textbox* block)
{
    block->setEnabled(true);
    block->setVisible(true);
}

} // namespace

Z_Shelf::Z_Shelf(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idShelf);
    setHasInset(false);
    showBlock(text_icon2);
}

Z_Shelf::~Z_Shelf() = default;

void Z_Shelf::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("shelf"), out, level, asItem);
}

QString Z_Shelf::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Shelf");
}

void Z_Shelf::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_Shelf3::Z_Shelf3(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idShelf3);
    setHasInset(false);
    showBlock(text_icon2);
    showBlock(text_icon3);
}

Z_Shelf3::~Z_Shelf3() = default;

void Z_Shelf3::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("shelf3"), out, level, asItem);
}

QString Z_Shelf3::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Triple shelf");
}

void Z_Shelf3::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_Input::Z_Input(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idInput);
    setHasInset(true);
    showBlock(text_icon2);
}

Z_Input::~Z_Input() = default;

QSizeF Z_Input::inset() const
{
    return flagInset;
}

void Z_Input::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("input"), out, level, asItem);
}

QString Z_Input::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Input");
}

void Z_Input::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_Output::Z_Output(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idOutput);
    setHasInset(true);
    showBlock(text_icon2);
}

Z_Output::~Z_Output() = default;

QSizeF Z_Output::inset() const
{
    return flagInset;
}

void Z_Output::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("output"), out, level, asItem);
}

QString Z_Output::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Output");
}

void Z_Output::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_ParallelProccess::Z_ParallelProccess(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idParallelProccess);
    setHasInset(true);
    showBlock(text_icon2);
}

Z_ParallelProccess::~Z_ParallelProccess() = default;

QSizeF Z_ParallelProccess::inset() const
{
    return flagInset;
}

void Z_ParallelProccess::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("para_process"), out, level, asItem);
}

QString Z_ParallelProccess::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Interaction");
}

void Z_ParallelProccess::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

namespace {

bool isSecondText(const QString& tag)
{
    return tag == QLatin1String("text_icon2") || tag == QLatin1String("text_icon2_up");
}

} // namespace

bool Z_Shelf::isTextTag(const QString& tag)
{
    return isSecondText(tag) || Z_ObjectVertical::isTextTag(tag);
}

bool Z_Shelf3::isTextTag(const QString& tag)
{
    return isSecondText(tag) || tag == QLatin1String("text_icon3")
        || tag == QLatin1String("text_icon3_up") || Z_ObjectVertical::isTextTag(tag);
}

bool Z_Input::isTextTag(const QString& tag)
{
    return isSecondText(tag) || Z_ObjectVertical::isTextTag(tag);
}

bool Z_Output::isTextTag(const QString& tag)
{
    return isSecondText(tag) || Z_ObjectVertical::isTextTag(tag);
}

bool Z_ParallelProccess::isTextTag(const QString& tag)
{
    return isSecondText(tag) || Z_ObjectVertical::isTextTag(tag);
}
