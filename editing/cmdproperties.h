#pragma once

#include "editing/cmdbase.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>

class CommandShell;
class Z_GText;
class Z_Object;
class Z_ObjectVertical;
class Z_Question;

// Commands that change one property of one icon. The first five are made
// after the icon has changed: their first redo (inside the push) does nothing,
// and a run of them on one target merges into one entry.

// The icon's width: from the bound it remembered to its bound now.
class CmdWidthObj : public CmdBase
{
public:
    CmdWidthObj(CommandShell* shell, Z_Object* icon, QUndoCommand* parent = nullptr);

    int id() const override { return idWidthObj; }

protected:
    void redoCommand() override;
    void undoCommand() override;
    const QObject* mergeTarget() const override;
    void takeNewValues(const CmdBase* later) override;

private:
    void apply(const QRectF& bound);

    bool firstRedo = true;
    QRectF oldBound;
    QRectF newBound;
    QPointer<Z_Object> icon;
};

// The icon's minimum height: from the remembered one to the one it has now.
class CmdMinHeightObj : public CmdBase
{
public:
    CmdMinHeightObj(CommandShell* shell, Z_Object* icon, QUndoCommand* parent = nullptr);

    int id() const override { return idMinHeightObj; }

protected:
    void redoCommand() override;
    void undoCommand() override;
    const QObject* mergeTarget() const override;
    void takeNewValues(const CmdBase* later) override;

private:
    void apply(double height);

    bool firstRedo = true;
    double oldMinHeight = 0.0;
    double newMinHeight = 0.0;
    QPointer<Z_Object> icon;
};

// One edit of an icon text: from the html taken when the edit began to the
// html it has now; an edit of a branch name also brings back the linked
// addresses' texts it changed.
class CmdTextEdit : public CmdBase
{
public:
    CmdTextEdit(CommandShell* shell, Z_GText* text, QUndoCommand* parent = nullptr);

    int id() const override { return idTextEdit; }

protected:
    void redoCommand() override;
    void undoCommand() override;
    const QObject* mergeTarget() const override;
    void takeNewValues(const CmdBase* later) override;

private:
    struct Change {
        QPointer<Z_GText> text;
        QString oldHtml;
        QString newHtml;
    };
    void apply(bool newValues);

    bool firstRedo = true;
    QString oldHtml;
    QString newHtml;
    QPointer<Z_GText> text;
    QList<Change> followers;
};

// A manual move of an icon on its line: its saved manual position and
// remembered bound against the ones it has now.
class CmdObjVerticalShift : public CmdBase
{
public:
    CmdObjVerticalShift(CommandShell* shell, Z_ObjectVertical* icon,
                        QUndoCommand* parent = nullptr);

    int id() const override { return idObjVerticalShift; }

protected:
    void redoCommand() override;
    void undoCommand() override;
    const QObject* mergeTarget() const override;
    void takeNewValues(const CmdBase* later) override;

private:
    void apply(const QPointF& manual, const QRectF& bound);

    bool firstRedo = true;
    QPointF oldManual;
    QPointF newManual;
    QRectF oldBound;
    QRectF newBound;
    QPointer<Z_ObjectVertical> icon;
};

// The gap of a side attachment to its host.
class CmdObjGorizontalShift : public CmdBase
{
public:
    CmdObjGorizontalShift(CommandShell* shell, Z_Object* icon, QUndoCommand* parent = nullptr);

    int id() const override { return idObjGorizontalShift; }

protected:
    void redoCommand() override;
    void undoCommand() override;
    const QObject* mergeTarget() const override;
    void takeNewValues(const CmdBase* later) override;

private:
    void apply(double gap);

    bool firstRedo = true;
    double oldGap = 0.0;
    double newGap = 0.0;
    QPointer<Z_Object> icon;
};

// Swaps the Yes and No exits of a question. Swaps of one question in a row
// merge; the entry then swaps once when their number is odd, else not at all.
class CmdChangeYesNo : public CmdBase
{
public:
    explicit CmdChangeYesNo(Z_Question* question, QUndoCommand* parent = nullptr);

    int id() const override { return idChangeYesNo; }

protected:
    void redoCommand() override;
    void undoCommand() override;
    const QObject* mergeTarget() const override;
    void takeNewValues(const CmdBase* later) override;

private:
    void swapIfOdd();

    int swaps = 1;
    QPointer<Z_Question> question;
};

// The fill colour of an icon. An address keeps its colour (its branch header
// gives it); a branch header passes its new colour on to its addresses.
class CmdChangeBrushColorSelectObject : public CmdBase
{
public:
    CmdChangeBrushColorSelectObject(CommandShell* shell, Z_Object* icon, const QColor& colour,
                                    QUndoCommand* parent = nullptr);

protected:
    void redoCommand() override;
    void undoCommand() override;

private:
    void apply(const QColor& colour);

    QPointer<Z_Object> icon;
    QColor oldColour;
    QColor newColour;
};
