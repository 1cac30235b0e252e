#pragma once

#include "tests/app/tst_keyfixture.h"

#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>

// A window with a new chart whose Begin is selected, built by the given
// steps: palette keys ("I 6"), "click:n" on the n-th icon of the chart's
// walk order, "left:n" and "right:n" putting the current palette button's
// side icon at the n-th icon ("A" impact, "V" synchro, "T" comment, "0"
// parameters, "W" wait), "connector:e" a connector branch right of the
// branch of the top node e (named as element() names it), "doc:name"
// reading a recorded chart instead.
struct CopyFixture : KeyFixture {
    explicit CopyFixture(const QString& steps)
    {
        newChart();
        select(begin());
        for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int colon = step.indexOf(QLatin1Char(':'));
            const QString verb = step.left(colon);
            const QString arg = step.mid(colon + 1);
            if (verb == QLatin1String("doc"))
                readDocument(arg);
            else if (verb == QLatin1String("click"))
                clickBeside(icon(arg.toInt()));
            else if (verb == QLatin1String("left") || verb == QLatin1String("right"))
                side(verb == QLatin1String("left"), arg);
            else if (verb == QLatin1String("connector"))
                window->insertConnector(element(arg)->dotRight());
            else
                keys(step);
        }
        stack->clear();
    }

    void readDocument(const QString& name)
    {
        QFile file(QStringLiteral(TARVIX_TEST_DATA "/charts/") + name + QStringLiteral(".xml"));
        file.open(QIODevice::ReadOnly);
        window->cmd_deleteCurrentChart();
        auto* read = new GXChart(rep, 0, 0, 0, QString::fromUtf8(file.readAll()));
        rep->addChart(read);
        chart = read;
        chart->doRefresh(true);
        view->centerOn(begin());
        select(begin());
    }

    // "left:n" with the host's number and the button, as "left:3A", or the
    // outer dot of an icon's attachment with "left:3A+".
    void side(bool left, const QString& arg)
    {
        QString rest = arg;
        const bool outer = rest.endsWith(QLatin1Char('+'));
        if (outer)
            rest.chop(1);
        const QChar button = rest.at(rest.size() - 1);
        rest.chop(1);
        Z_Object* host = icon(rest.toInt());
        if (outer)
            host = left ? host->leftObjL() : host->rightObjR();
        const int id = button == QLatin1Char('A') ? Defs::ibAction
            : button == QLatin1Char('V')         ? Defs::ibPause
            : button == QLatin1Char('T')         ? Defs::ibComment
                                                 : Defs::ibParametrs;
        window->setCurIdButton(Defs::IDButton(id));
        if (left)
            window->insertBlockLeft(host->dotLeft());
        else
            window->insertBlockRight(host->dotRight());
        select(begin());
    }

    // Just inside the icon's left edge, where no text opens.
    void clickBeside(Z_Object* item)
    {
        if (!item)
            return;
        const QRectF own = item->boundingRect();
        const QPointF at = item->mapToScene(QPointF(own.left() + 4, own.center().y()));
        view->centerOn(at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(at));
    }

    // An element by a short name: "n" the n-th icon of the walk, "#k" the
    // first icon of kind id k ("#k/n" the n-th), a suffix "<j" or ">j" its j-th left or right
    // attachment outward.
    Z_Object* element(const QString& name) const
    {
        QString base = name;
        int sideStep = 0;
        bool left = false;
        const int at = qMax(name.indexOf(QLatin1Char('<')), name.indexOf(QLatin1Char('>')));
        if (at >= 0) {
            left = name.at(at) == QLatin1Char('<');
            sideStep = name.mid(at + 1).toInt();
            base = name.left(at);
        }
        Z_Object* found = nullptr;
        if (base.startsWith(QLatin1Char('#'))) {
            // "#k/n": the n-th icon of kind k, from 1.
            const QStringList kindAndCount = base.mid(1).split(QLatin1Char('/'));
            int count = kindAndCount.value(1, QStringLiteral("1")).toInt();
            for (Z_ObjectVertical* item : chart->listObjV) {
                if (item->id() == kindAndCount.first().toInt() && --count == 0) {
                    found = item;
                    break;
                }
            }
        } else {
            found = icon(base.toInt());
        }
        for (int i = 0; found && i < sideStep; ++i)
            found = left ? found->leftObjL() : found->rightObjR();
        return found;
    }

    // The block dot of an element: a left attachment's right dot, a right
    // attachment's left dot, else the dot below.
    ZDot* blockDot(const QString& name) const
    {
        Z_Object* item = element(name);
        if (!item)
            return nullptr;
        return item->kindObject() == 2 ? item->dotRight() : item->kindObject() == 3 ? item->dotLeft() : item->dotDown();
    }

    // Selects the element in Block mode, as a click on it does.
    void block(const QString& name)
    {
        select(element(name));
    }

    // Copies or cuts at the dot as the user does: a release inside or
    // outside it after a press, or the call the release makes where the
    // chart does not show the dot.
    void copyOrCut(ZDot* dot, bool copy, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (dot->isVisible())
            release(dot, copy, modifiers);
        else
            dot->copyOrCut(copy, modifiers == Qt::ShiftModifier);
    }

    QPoint pointOf(ZDot* dot) const { return view->mapFromScene(dot->mapToScene(QPointF(0, 0))); }

    // A release on the dot after a press on it: inside copies, outside cuts.
    void release(ZDot* dot, bool inside, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        view->centerOn(dot);
        const QPoint at = pointOf(dot);
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        const QPoint to = inside ? at : at + QPoint(40, 0);
        QTest::mouseMove(view->viewport(), to);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, modifiers, to);
    }

    static QStringList clipboardTypes()
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
        return data ? data->formats() : QStringList();
    }
};
