#pragma once

#include "tests/app/tst_tabs_fixture.h"

#include "elements/z_action.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QStringList>

// Puts the MIME types on the clipboard, each with an empty fragment; an empty
// list clears it.
inline void setClipboardTypes(const QStringList& types)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (types.isEmpty()) {
        clipboard->clear(QClipboard::Clipboard);
        return;
    }
    auto* data = new QMimeData;
    for (const QString& type : types)
        data->setData(type, QByteArray("<gxstruct/>"));
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

// A main window with one repository shown in one tab; charts are added on
// demand, each a Begin, an action and an End.
struct ModeFixture : ShellFixture {
    ModeFixture()
    {
        setClipboardTypes({});
        rep = addRep(QStringLiteral("A"));
        setTabs({rep}, 0);
        view = viewAt(0);
    }
    ~ModeFixture() { setClipboardTypes({}); }

    // A chart at pos with an action between its Begin and End, laid out.
    GXChart* addChart(const QPointF& pos = QPointF(0, 0))
    {
        window->cmd_createNewPrimitive(pos);
        GXChart* chart = rep->charts().last();
        Z_ObjectVertical* begin = chart->startVLine()->firstObjV();
        Z_ObjectVertical* end = begin->belowObjV();
        auto* action = new Z_Action(chart->startVLine());
        action->setParent(chart->startVLine());
        action->setVLine(chart->startVLine());
        action->setMasterChart(chart);
        action->setAboveObjV(begin);
        action->setBelowObjV(end);
        begin->setBelowObjV(action);
        end->setAboveObjV(action);
        chart->doRefresh(true);
        rep->grabber()->detachZObject(false);
        stack->clear();
        return chart;
    }

    static Z_ObjectVertical* beginOf(GXChart* chart) { return chart->startVLine()->firstObjV(); }
    static Z_ObjectVertical* actionOf(GXChart* chart) { return beginOf(chart)->belowObjV(); }
    static Z_ObjectVertical* endOf(GXChart* chart) { return actionOf(chart)->belowObjV(); }

    QString status() const { return window->stRepMode()->text(); }
    bool cursorShown() const
    {
        return !view->cursorLabel->pixmap(Qt::ReturnByValue).isNull();
    }

    GXRep* rep = nullptr;
    Viewer* view = nullptr;
};
