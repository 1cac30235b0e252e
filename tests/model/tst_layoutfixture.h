#pragma once

#include "elements/z_action.h"
#include "elements/z_begin.h"
#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_gtext.h"
#include "model/z_objectvertical.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"

#include <QList>
#include <QString>

// A repository with one new chart (Begin above End on the start line) and the
// few edits the layout tests need, linked as the block builders link them.
struct LayoutChart {
    GXRep rep{nullptr};
    GXChart* chart = nullptr;

    // A question with its branch: the branch line hangs from the question,
    // holds a head and an end node, and leads into the collector below it.
    struct Fork {
        Z_Question* question = nullptr;
        Z_LCollector* collector = nullptr;
        Z_VLine* branch = nullptr;
        Z_VPrimary* head = nullptr;
        Z_VTerminator* end = nullptr;
    };

    LayoutChart()
    {
        chart = new GXChart(&rep, 0, 0, 1, QString());
        rep.addChart(chart);
    }

    Z_VLine* line() const { return chart->startVLine(); }
    Z_ObjectVertical* begin() const { return line()->firstObjV(); }
    Z_ObjectVertical* end() const { return line()->lastObjV(); }

    template <class T>
    T* make(Z_VLine* onLine)
    {
        auto* icon = new T(onLine);
        icon->setParent(onLine);
        icon->setVLine(onLine);
        icon->setMasterChart(chart);
        return icon;
    }

    // Links icon into above's line right below above.
    static void linkBelow(Z_ObjectVertical* above, Z_ObjectVertical* icon)
    {
        Z_ObjectVertical* below = above->belowObjV();
        icon->setAboveObjV(above);
        icon->setBelowObjV(below);
        above->setBelowObjV(icon);
        if (below)
            below->setAboveObjV(icon);
    }

    template <class T>
    T* insertBelow(Z_ObjectVertical* above)
    {
        T* icon = make<T>(above->vLine());
        linkBelow(above, icon);
        return icon;
    }

    Z_Action* action(Z_ObjectVertical* above, const QString& text = QString())
    {
        auto* icon = insertBelow<Z_Action>(above);
        if (!text.isEmpty())
            icon->text_icon()->baseText()->setPlainText(text);
        return icon;
    }

    Z_VLine* newLine(Z_ObjectVertical* hangsFrom)
    {
        auto* l = new Z_VLine(hangsFrom);
        l->setParent(hangsFrom);
        l->setMasterChart(chart);
        l->setAboveObjV(hangsFrom);
        return l;
    }

    Fork fork(Z_ObjectVertical* above)
    {
        Fork f;
        f.question = insertBelow<Z_Question>(above);
        f.collector = insertBelow<Z_LCollector>(f.question);
        f.branch = newLine(f.question);
        f.branch->setBelowObjV(f.collector);
        f.head = make<Z_VPrimary>(f.branch);
        f.end = make<Z_VTerminator>(f.branch);
        f.branch->setFirstObjV(f.head);
        linkBelow(f.head, f.end);
        f.question->rightline = f.branch;
        f.collector->rightline = f.branch;
        return f;
    }

    // The icons of a line from the first down.
    static QList<Z_ObjectVertical*> icons(const Z_VLine* l)
    {
        QList<Z_ObjectVertical*> result;
        for (Z_ObjectVertical* icon = l->firstObjV(); icon; icon = icon->belowObjV())
            result.append(icon);
        return result;
    }

    static QRectF sceneRect(Z_ObjectVertical* icon)
    {
        return icon->mapRectToScene(icon->rectWithAttachments());
    }
};
