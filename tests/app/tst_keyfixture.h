#pragma once

#include "tests/app/tst_tabs_fixture.h"

#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/z_objectvertical.h"
#include "model/z_textbox.h"
#include "model/z_txtupper.h"
#include "model/z_vline.h"
#include "model/zdot.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

// A shown, active main window with its first project: one repository in one
// view, keys clicked on that view.
struct KeyFixture : ShellFixture {
    KeyFixture()
    {
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        window->resize(1400, 1000);
        window->show();
        QApplication::setActiveWindow(window.get());
        active = QTest::qWaitForWindowActive(window.get());
        rep = window->curRep();
        view = window->curViewer();
        stack->clear();
    }

    // A new chart of a Begin above an End, in the middle of the view.
    GXChart* newChart()
    {
        window->cmd_createNewPrimitive(QPointF(0, 0));
        chart = rep->charts().last();
        view->centerOn(chart->startVLine()->firstObjV());
        stack->clear();
        return chart;
    }

    Z_ObjectVertical* begin() const { return chart->startVLine()->firstObjV(); }
    Z_ObjectVertical* at(int index) const
    {
        Z_ObjectVertical* icon = begin();
        for (int i = 0; i < index && icon; ++i)
            icon = icon->belowObjV();
        return icon;
    }

    // The n-th icon of the chart in the order of its layout walk (0 is Begin).
    Z_ObjectVertical* icon(int n) const
    {
        return n >= 0 && n < chart->listObjV.size() ? chart->listObjV.at(n) : nullptr;
    }
    // A real click on the middle of an icon or a dot, scrolled into the view
    // first.
    void clickIcon(QGraphicsItem* icon)
    {
        const QPointF middle = icon->mapToScene(icon->boundingRect().center());
        view->centerOn(middle);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(middle));
    }
    void clickDot(ZDot* dot) { clickIcon(dot); }
    // The pointer onto a text block, then a click on the marker it shows
    // when its upper text is hidden; false when it shows none.
    bool clickMarker(Z_Textbox* block)
    {
        const QPointF middle = block->mapToScene(block->boundingRect().center());
        view->centerOn(middle);
        QTest::mouseMove(view->viewport(), view->mapFromScene(middle));
        Z_TxtUpper* marker = block->upperHandleIfMade();
        if (!marker || !marker->isVisible())
            return false;
        const QPoint at = view->mapFromScene(marker->mapToScene(marker->boundingRect().center()));
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return true;
    }
    // Mode 3, then the mouse onto the icon: the route sources are offered.
    void hover(Z_Object* icon)
    {
        window->setRepMode(Defs::rmNotSelected, 0);
        const QPointF middle = icon->mapToScene(icon->boundingRect().center());
        view->centerOn(middle);
        QTest::mouseMove(view->viewport(), view->mapFromScene(middle + QPointF(0, 40)));
        QTest::mouseMove(view->viewport(), view->mapFromScene(middle));
    }
    // The shown dots of the chart's icons in the order of its layout walk:
    // below, left, right and above each icon.
    QList<ZDot*> shownDots() const
    {
        QList<ZDot*> shown;
        for (Z_ObjectVertical* each : chart->listObjV) {
            for (ZDot* dot : {each->dotDown(), each->dotLeft(), each->dotRight(), each->dotUp()}) {
                if (dot && dot->isVisible())
                    shown << dot;
            }
        }
        return shown;
    }
    // The cut from the selected icon down to the n-th shown dot.
    void cutToDot(int n)
    {
        if (ZDot* dot = shownDots().value(n))
            window->deleteBlockDown(dot);
    }

    // The chart document of the whole chart.
    QString document() const
    {
        QString xml;
        chart->structBlockToXml(begin(), begin(), xml);
        return xml;
    }

    void select(Z_Object* icon) { rep->grabber()->attachZObject(icon, true); }
    Z_Object* selected() const { return rep->grabber()->zObject(); }
    QString status() const { return window->stRepMode()->text(); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view, k, modifiers);
    }
    // One click per character: digits and capital letters.
    void keys(const QString& text)
    {
        for (const QChar c : text)
            key(Qt::Key(c.unicode()));
    }

    // The item names of the icons on a line, from the top.
    static QStringList lineTags(Z_VLine* line)
    {
        QStringList tags;
        for (Z_ObjectVertical* icon = line ? line->firstObjV() : nullptr; icon; icon = icon->belowObjV())
            tags << Defs::tagName(icon->id());
        return tags;
    }
    QStringList mainLine() const { return lineTags(chart->startVLine()); }

    QStringList undoTexts() const
    {
        QStringList texts;
        for (int i = 0; i < stack->count(); ++i)
            texts << stack->text(i);
        return texts;
    }

    bool active = false;
    GXRep* rep = nullptr;
    Viewer* view = nullptr;
    GXChart* chart = nullptr;
};
