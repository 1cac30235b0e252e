#pragma once

#include "tests/app/tst_tabs_fixture.h"

#include "model/defs.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "view/grabber.h"
#include "view/viewer.h"
#include "view/zdot.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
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

    // A real left click on the icon, just inside its left edge, where no
    // text lies.
    void click(Z_Object* icon)
    {
        const QRectF own = icon->boundingRect();
        const QPoint at = view->mapFromScene(icon->mapToScene(QPointF(own.left() + 4, own.center().y())));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Replays a list of steps as a user does them: a key sequence in its
    // written form ("I", "6", "Esc", "Ctrl+Alt+Return"), "click:n" on the
    // n-th icon in the chart's walk order (0 is Begin) and "cut:n", the cut
    // from the selected icon to the n-th dot shown ("cut:sel": to the
    // repository's selected dot).
    void play(const QString& steps)
    {
        for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step.startsWith(QLatin1String("click:"))) {
                const int index = step.mid(6).toInt();
                if (index < chart->listObjV.size())
                    click(chart->listObjV.at(index));
            } else if (step == QLatin1String("cut:sel")) {
                window->deleteBlockDown(rep->selectedDot());
            } else if (step.startsWith(QLatin1String("cut:"))) {
                const int index = step.mid(4).toInt();
                if (index < chart->listShownDots.size())
                    window->deleteBlockDown(chart->listShownDots.at(index));
            } else {
                const int combined = QKeySequence::fromString(step)[0];
                key(Qt::Key(combined & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
            }
        }
    }

    bool active = false;
    GXRep* rep = nullptr;
    Viewer* view = nullptr;
    GXChart* chart = nullptr;
};
