/*
 * Builds a three-branch silhouette chart on a LayoutChart for tests and keeps a pointer to each
 * element it places. The constructor fills branch 1 on the start line, adds its back loop line,
 * opens branches 2 and 3 as new lines off up1, moves the chart's End onto branch 3, chains the
 * branch tops and bottoms, and sets the texts at the very end. Tests reach any element through the
 * public pointers instead of searching the chart.
 */
#pragma once

#include "tests/model/tst_layoutfixture.h"

#include "elements/z_connectors.h"
#include "elements/z_silhouette.h"

// A silhouette of three branches as the conversion and the branch inserts
// build it: branch 1 on the start line, branch 2 beside it, branch 3 a
// connector branch ending with the chart's End.
struct SilhouetteChart {
    LayoutChart c;
    Z_SilhouetteUp* up1 = nullptr;
    Z_SilhouetteUp* up2 = nullptr;
    Z_ConnectorUp* up3 = nullptr;
    Z_NameBranch* name1 = nullptr;
    Z_NameBranch* name2 = nullptr;
    Z_Address* address1 = nullptr;
    Z_Address* address2 = nullptr;
    Z_SilhouetteDown* down1 = nullptr;
    Z_SilhouetteDown* down2 = nullptr;
    Z_ConnectorDown* down3 = nullptr;
    Z_VLine* back = nullptr;
    Z_VLine* branch2 = nullptr;
    Z_VLine* branch3 = nullptr;

    SilhouetteChart()
    {
        // The End is fetched while it still sits on the start line; it is relinked under branch 3
        // further down.
        Z_ObjectVertical* end = c.end();
        up1 = c.insertBelow<Z_SilhouetteUp>(c.begin());
        name1 = c.insertBelow<Z_NameBranch>(up1);
        Z_Action* work = c.action(name1);
        address1 = c.insertBelow<Z_Address>(work);
        down1 = c.insertBelow<Z_SilhouetteDown>(address1);

        // The back line is branch 1's loop line: it sits below down1 and holds a primary head
        // followed by a terminator, and both up1 and down1 name it as their left line.
        back = c.newLine(up1);
        back->loopLine = true;
        back->setBelowObjV(down1);
        auto* backHead = c.make<Z_VPrimary>(back);
        back->setFirstObjV(backHead);
        c.insertBelow<Z_VTerminator>(backHead);
        up1->leftline = back;
        down1->leftline = back;

        branch2 = c.newLine(up1);
        up2 = c.make<Z_SilhouetteUp>(branch2);
        branch2->setFirstObjV(up2);
        name2 = c.insertBelow<Z_NameBranch>(up2);
        address2 = c.insertBelow<Z_Address>(name2);
        down2 = c.insertBelow<Z_SilhouetteDown>(address2);
        up1->rightline = branch2;

        branch3 = c.newLine(up1);
        up3 = c.make<Z_ConnectorUp>(branch3);
        branch3->setFirstObjV(up3);
        down3 = c.insertBelow<Z_ConnectorDown>(up3);
        // The End moves from the start line to the last branch.
        end->aboveObjV()->setBelowObjV(nullptr);
        // Graphics parent, object parent and line all switch to branch3, and the above link is
        // cleared so that linkBelow joins the End under down3 alone.
        end->setParentItem(branch3);
        end->setParent(branch3);
        end->setVLine(branch3);
        end->setAboveObjV(nullptr);
        LayoutChart::linkBelow(down3, end);
        // Branches 2 and 3 are linked as neighbours here; branch 1 reaches branch 2 only through
        // up1->rightline.
        branch2->setRightVLine(branch3);
        branch3->setLeftVLine(branch2);

        // The tops form the chain up1, up2, up3, while the bottoms chain only down1 and down2, so
        // down3, a connector bottom, stays outside that chain.
        up1->sup_next = up2;
        up2->sup_prev = up1;
        up2->sup_next = up3;
        up3->sup_prev = up2;
        down1->sdn_next = down2;
        down2->sdn_prev = down1;

        // Texts last: a text change may refresh the chart at once.
        work->text_icon()->baseText()->setPlainText(QStringLiteral("work of the first branch"));
        name1->text_icon()->baseText()->setPlainText(QStringLiteral("first"));
        // address1 has the same base text as name2, and address2's base starts with name1's text;
        // the two-line up texts make those two blocks taller than the others.
        address1->text_icon()->baseText()->setPlainText(QStringLiteral("second"));
        address1->text_icon()->upText()->setPlainText(QStringLiteral("a taller\nname"));
        name2->text_icon()->baseText()->setPlainText(QStringLiteral("second"));
        name2->text_icon()->upText()->setPlainText(QStringLiteral("a taller\nname"));
        address2->text_icon()->baseText()->setPlainText(QStringLiteral("first\nwith a second line"));
    }
};
