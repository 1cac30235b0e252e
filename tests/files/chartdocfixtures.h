#pragma once

#include "editing/blockbuilders.h"
#include "editing/tblock.h"
#include "elements/z_action.h"
#include "elements/z_begin.h"
#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "files/xmlhandler.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "tests/common/fakeshell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStringList>

// Links elements the way the block builders do, so that charts of any
// construct can be written without the editing commands.
class ChartKit
{
public:
    explicit ChartKit(GXChart* chart) : chart(chart) {}

    template <class T>
    T* icon(Z_VLine* line)
    {
        auto* made = new T(line);
        made->setParent(line);
        made->setMasterChart(chart);
        made->setVLine(line);
        return made;
    }

    // A line hanging from the icon.
    Z_VLine* lineFrom(Z_ObjectVertical* host)
    {
        auto* line = new Z_VLine(host);
        line->setParent(host);
        line->setMasterChart(chart);
        line->setAboveObjV(host);
        return line;
    }

    static void chain(Z_VLine* line, const QList<Z_ObjectVertical*>& icons)
    {
        line->setFirstObjV(icons.value(0));
        for (int i = 0; i < icons.size(); ++i) {
            icons[i]->setAboveObjV(i > 0 ? icons[i - 1] : nullptr);
            icons[i]->setBelowObjV(i + 1 < icons.size() ? icons[i + 1] : nullptr);
        }
    }

    // Puts the run between the icon and the one below it.
    static void insertBelow(Z_ObjectVertical* above, const QList<Z_ObjectVertical*>& run)
    {
        Z_ObjectVertical* below = above->belowObjV();
        Z_ObjectVertical* previous = above;
        for (Z_ObjectVertical* icon : run) {
            previous->setBelowObjV(icon);
            icon->setAboveObjV(previous);
            previous = icon;
        }
        previous->setBelowObjV(below);
        if (below)
            below->setAboveObjV(previous);
    }

    // A fork: question and collector on the line, a side line between them.
    TBlock fork(Z_VLine* line)
    {
        auto* question = icon<Z_Question>(line);
        auto* collector = icon<Z_LCollector>(line);
        Z_VLine* side = lineFrom(question);
        chain(side, {icon<Z_VPrimary>(side), icon<Z_VTerminator>(side)});
        question->rightline = side;
        side->setBelowObjV(collector);
        collector->rightline = side;
        question->setBelowObjV(collector);
        collector->setAboveObjV(question);
        return TBlock{Defs::tbBlock, question, collector};
    }

    GXChart* chart;
};

// A shell that builds the fresh constructs the fragment writer asks for, as
// the main window does, and owns a progress bar.
class DocShell : public FakeShell
{
public:
    QProgressBar* stProgress() override { return bar; }
    TBlock createBlockFork(Z_VLine* line) override { return built(BlockBuilders::createBlockFork(line)); }
    TBlock createBlockSwitch(Z_VLine* line) override { return built(BlockBuilders::createBlockSwitch(line)); }
    TBlock createBlockForLoop(Z_VLine* line, bool strict) override
    {
        return built(BlockBuilders::createBlockForLoop(line, strict));
    }
    TBlock createBlockSimpleLoop(Z_VLine* line) override
    {
        return built(BlockBuilders::createBlockSimpleLoop(line));
    }
    TBlock createBlockStrictDeadline(Z_VLine* line) override
    {
        return built(BlockBuilders::createBlockStrictDeadline(line));
    }
    TBlock createBlockStrictDeadlineRight(Z_VLine* line) override
    {
        return built(BlockBuilders::createBlockStrictDeadlineRight(line));
    }

    QProgressBar* bar = nullptr;
    int blocksBuilt = 0;

private:
    TBlock built(const TBlock& block)
    {
        ++blocksBuilt;
        return block;
    }
};

// Every object name in order of first appearance becomes N1, N2, ...: two
// documents of one chart then compare equal.
inline QString normalizedNames(const QString& document)
{
    static const QRegularExpression name(QStringLiteral("obj\\{[0-9a-f-]+\\}"));
    QHash<QString, QString> seen;
    QString result;
    int at = 0;
    auto it = name.globalMatch(document);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += document.mid(at, match.capturedStart() - at);
        QString& token = seen[match.captured()];
        if (token.isEmpty())
            token = QStringLiteral("N%1").arg(seen.size());
        result += token;
        at = match.capturedEnd();
    }
    return result + document.mid(at);
}

inline void releaseDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The chart's whole document.
inline QString chartDocument(GXChart* chart)
{
    QString out;
    Z_ObjectVertical* begin = chart->startVLine() ? chart->startVLine()->firstObjV() : nullptr;
    chart->structBlockToXml(begin, begin, out);
    return out;
}
