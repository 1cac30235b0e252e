/*
 * Layout helpers for side attachments that use only the four corner outer blocks of an icon. They
 * place the corner texts around the icon's bound, switch off the other outer blocks, and write the
 * corners through the icon's own text writer. Two lookups reach beyond the icon: one to the
 * grabber of the chart's repository, the other one step along a left or right host link. No state
 * is kept here; each function works only on what it is passed.
 */
#include "model/sidelayout.h"

#include "model/xmlwriter.h"
#include "model/z_gtext.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_object.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"
#include "model/z_textbox.h"
#include "model/grabber.h"

#include <QTextDocument>
#include <algorithm>

namespace SideLayout {

void fitCornerTexts(Z_Object* icon)
{
    // Only blocks already made are fitted; no corner block is created here.
    for (Z_Object::Block which : {Z_Object::BlockTr, Z_Object::BlockTl, Z_Object::BlockBr, Z_Object::BlockBl}) {
        if (Z_Textbox* block = icon->blockIfMade(which))
            block->fitLayout();
    }
    const QRectF b = icon->boundingRect();
    // The halves are measured from x 0, where a laid-out attachment starts.
    const double leftEnd = b.width() / 2 - 12;
    const double rightStart = b.width() / 2 + 12;

    QSizeF t = icon->outerBlockSize(Z_Object::BlockTr);
    // The right texts align with the bound's right edge but never start before rightStart. On a
    // bound 100 wide at x 0, a text 30 wide sits at 70, while one 50 wide sits at 62 and overhangs
    // the edge by 12.
    icon->placeOuterBlock(Z_Object::BlockTr,
                          QPointF(std::max(b.x() + b.width() - t.width(), rightStart), b.y() - t.height()));

    t = icon->outerBlockSize(Z_Object::BlockTl);
    // A left text that fits before leftEnd starts at 0; a wider one is pushed left so it ends at
    // leftEnd. With leftEnd 38, a width of 50 gives x -12.
    icon->placeOuterBlock(Z_Object::BlockTl, QPointF(t.width() <= leftEnd ? 0.0 : leftEnd - t.width(), -t.height()));

    t = icon->outerBlockSize(Z_Object::BlockBr);
    icon->placeOuterBlock(Z_Object::BlockBr,
                          QPointF(std::max(b.x() + b.width() - t.width(), rightStart), b.y() + b.height()));

    t = icon->outerBlockSize(Z_Object::BlockBl);
    // Same rule as the top-left text, except that a fitting text starts at the bound's x rather
    // than at 0.
    icon->placeOuterBlock(Z_Object::BlockBl,
                          QPointF(t.width() > leftEnd ? leftEnd - t.width() : b.x(), b.y() + b.height()));
}

void hideUnusedBlocks(Z_Object* icon)
{
    // Only the five non-corner blocks are visited, and of those only the ones already made.
    for (Z_Object::Block which : {Z_Object::BlockTcl, Z_Object::BlockTcr, Z_Object::BlockCr,
                                  Z_Object::BlockBcr, Z_Object::BlockBcl}) {
        if (Z_Textbox* block = icon->blockIfMade(which))
            hideUnusedBlock(which, block);
    }
}

void hideUnusedBlock(int which, Z_Textbox* block)
{
    // Corner blocks are left untouched, so this may be called for any block and changes only the
    // non-corner ones.
    if (isCornerBlock(which))
        return;
    block->setEnabled(false);
    block->setVisible(false);
    block->setBaseVisible(false);
}

bool isCornerBlock(int which)
{
    return which == Z_Object::BlockTl || which == Z_Object::BlockTr || which == Z_Object::BlockBr
        || which == Z_Object::BlockBl;
}

void fillCornerTexts(Z_Object* icon)
{
    // The labels go into each corner's base text as html, in the order TL, TR, BR, BL.
    const QList<QPair<Z_Textbox*, QString>> corners = {{icon->text_tl(), QStringLiteral("TL")},
                                                       {icon->text_tr(), QStringLiteral("TR")},
                                                       {icon->text_br(), QStringLiteral("BR")},
                                                       {icon->text_bl(), QStringLiteral("BL")}};
    for (const auto& corner : corners) {
        corner.first->baseText()->setHtml(corner.second);
        corner.first->baseText()->setVisible(true);
    }
}

bool isCornerTextTag(const QString& tag)
{
    return tag == QLatin1String("text_tl") || tag == QLatin1String("text_tr")
        || tag == QLatin1String("text_br") || tag == QLatin1String("text_bl");
}

void writeCornerTexts(Z_Object* icon, QString& out, int level)
{
    const QList<QPair<Z_Object::Block, QString>> corners = {{Z_Object::BlockTl, QStringLiteral("text_tl")},
                                                            {Z_Object::BlockTr, QStringLiteral("text_tr")},
                                                            {Z_Object::BlockBr, QStringLiteral("text_br")},
                                                            {Z_Object::BlockBl, QStringLiteral("text_bl")}};
    // The icon base writes them as it writes its own texts: not when empty,
    // nor the number shown while the chart's numbers are on.
    for (const auto& corner : corners) {
        // Corner blocks never made are skipped, so the output holds at most four text children, in
        // the order TL, TR, BR, BL.
        if (const Z_Textbox* block = icon->blockIfMade(corner.first))
            icon->writeTextChild(out, level, corner.second, block->baseTextIfMade());
    }
}

bool isGrabbed(const Z_Object* icon)
{
    const GXChart* chart = icon->masterChart();
    const GXRep* rep = chart ? chart->rep() : nullptr;
    // False when the icon has no chart, the chart no repository, or the repository no grabber;
    // otherwise the grabber must hold this very icon.
    return rep && rep->grabber() && rep->grabber()->zObject() == icon;
}

Z_Object* verticalHostOf(Z_Object* host, bool leftSide)
{
    if (!host)
        return nullptr;
    // A host of kind 1 is itself the answer.
    if (host->kindObject() == 1)
        return host;
    Z_Object* next = nullptr;
    // The left side steps from a Z_ObjectLeft host to its rightObj, and the right side from a
    // Z_ObjectRight host to its leftObj. Any other host type yields null.
    if (leftSide) {
        if (auto* left = qobject_cast<Z_ObjectLeft*>(host))
            next = left->rightObj();
    } else if (auto* right = qobject_cast<Z_ObjectRight*>(host)) {
        next = right->leftObj();
    }
    // Only one step is taken, and the object reached counts only if it too is of kind 1.
    return next && next->kindObject() == 1 ? next : nullptr;
}

} // namespace SideLayout
