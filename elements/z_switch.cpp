#include "elements/z_switch.h"

#include "elements/itemxml.h"

Z_Choice::Z_Choice(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idChoice);
    setHasInset(true);
    func = false;
}

Z_Choice::~Z_Choice() = default;

void Z_Choice::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("choice"), out, level, asItem,
                                       [this](QString& text, int childLevel) {
                                           if (func)
                                               text += xmlIndent(childLevel)
                                                   + QStringLiteral("<func v=\"yes\"/>\n");
                                       });
}

bool Z_Choice::isOwnTag(const QString& tag)
{
    return tag == QLatin1String("func") || Z_ObjectVertical::isOwnTag(tag);
}

QString Z_Choice::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Choice");
}

void Z_Choice::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_Variant::Z_Variant(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idVariant);
    setHasInset(false);
    setBound(QRectF(-minWidth / 2, 0, minWidth, 50));
}

Z_Variant::~Z_Variant() = default;

void Z_Variant::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("variant"), out, level, asItem);
}

QString Z_Variant::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Variant");
}

void Z_Variant::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_VariantOne::Z_VariantOne(QGraphicsItem* parent)
    : Z_ObjectVertical(parent)
{
    setID(Defs::idVariantOne);
    setHasInset(false);
    setBound(QRectF(-minWidth / 2, 0, minWidth, 50));
}

Z_VariantOne::~Z_VariantOne() = default;

void Z_VariantOne::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("variant_one"), out, level, asItem);
}

QString Z_VariantOne::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Name route");
}

void Z_VariantOne::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

Z_ChoiceEmitter::Z_ChoiceEmitter(QGraphicsItem* parent)
    : Z_Join(parent)
{
    setID(Defs::idChoiceEmitter);
}

Z_ChoiceEmitter::~Z_ChoiceEmitter() = default;

void Z_ChoiceEmitter::writeXml(QString& out, int level, bool asItem)
{
    writeElementItem<Z_ObjectVertical>(this, QStringLiteral("choice_emitter"), out, level, asItem);
}

QString Z_ChoiceEmitter::title()
{
    return Z_ObjectVertical::title() + QStringLiteral("  ") + tr("Choice emitter");
}
