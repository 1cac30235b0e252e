#pragma once

#include "model/tblock.h"

#include <QList>
#include <QPointer>
#include <QString>

class ZPrimaObject;
class Z_VLine;

// A block as text, for comparing a builder's result with its expected form.
// Icons are named by class (without "Z_"), numbered when a class repeats,
// with "#id" for the kinds that share a class (44, 58, 59); new lines are S1,
// S2 ... in the order they are found, the builder's line is L, anything
// else by class. Lines read "S1(up=A down=B parent=A loop)[icons]", links
// "A.left=S1", "A.right=S1", "A.partner=B". An icon whose own line or parent
// item disagrees with the line it is listed on carries "!line" or "!parent";
// a broken chain "!chain".
struct BlockDescription {
    QString text;
    // "first=X last=Y" in the same names.
    QString ends;
    // Every new element found, for checking that they are released.
    QList<QPointer<ZPrimaObject>> elements;
};

BlockDescription describeBlock(const TBlock& block, Z_VLine* builderLine);
