#pragma once

#include "tests/app/tst_tabs_fixture.h"

#include "elements/z_action.h"
#include "elements/z_sideicons.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"

#include <QApplication>
#include <QSet>
#include <QKeyEvent>
#include <QTest>
#include <QTextCursor>

// An action that offers the texts it is given (the element classes decide
// this from their XML items).
class TextAction : public Z_Action
{
public:
    explicit TextAction(QGraphicsItem* parent = nullptr) : Z_Action(parent) {}
    bool isTextTag(const QString& tag) override { return tags.contains(tag); }
    bool isOwnTag(const QString& tag) override { return tags.contains(tag) || Z_Action::isOwnTag(tag); }

    QSet<QString> tags{QStringLiteral("text_icon"), QStringLiteral("text_icon_up"),
                       QStringLiteral("text_tcr"), QStringLiteral("text_bl")};
};

// A main window with one repository shown in one tab, a new chart in it and
// an action below its Begin; the scene is active so that texts take focus.
struct IconFixture : ShellFixture {
    IconFixture()
    {
        rep = addRep(QStringLiteral("A"));
        setTabs({rep}, 0);
        view = viewAt(0);
        window->cmd_createNewPrimitive(QPointF(0, 0));
        chart = rep->charts().first();
        action = insertAction(chart->startVLine()->firstObjV());
        chart->doRefresh(true);
        stack->clear();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(rep, &activate);
    }

    TextAction* insertAction(Z_ObjectVertical* above)
    {
        Z_VLine* line = above->vLine();
        auto* icon = new TextAction(line);
        icon->setParent(line);
        icon->setVLine(line);
        icon->setMasterChart(chart);
        Z_ObjectVertical* below = above->belowObjV();
        icon->setAboveObjV(above);
        icon->setBelowObjV(below);
        above->setBelowObjV(icon);
        if (below)
            below->setAboveObjV(icon);
        return icon;
    }

    // A comment on the right of the host, linked as the commands link one.
    Z_CommentRight* hangRight(Z_Object* host)
    {
        auto* side = new Z_CommentRight(host);
        side->setParent(host);
        side->setMasterChart(chart);
        host->setRightObjR(side);
        side->setLeftObj(host);
        return side;
    }

    Z_GText* mainText() const { return action->text_icon()->baseText(); }
    Grabber* grabber() const { return rep->grabber(); }

    // Opens the main text the way a user does and types into it.
    void openMainText()
    {
        grabber()->attachZObject(action, true);
        QVERIFY(action->editMainText());
        rep->setMode(Defs::rmText);
    }
    // Keys go to the scene's focus item, the open text.
    void type(const QString& keys)
    {
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(rep, &press);
        }
    }
    void selectAll(Z_GText* text)
    {
        QTextCursor cursor = text->textCursor();
        cursor.select(QTextCursor::Document);
        text->setTextCursor(cursor);
    }

    GXRep* rep = nullptr;
    Viewer* view = nullptr;
    GXChart* chart = nullptr;
    TextAction* action = nullptr;
};
