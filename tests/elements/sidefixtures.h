#pragma once

#include "tests/elements/elementfixtures.h"

#include "elements/elementfactory.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"

// Hangs a new attachment, made by the factory from its item name, on the
// host's side that its kind gives, as the commands and the reader link one.
inline Z_Object* hangSide(ChartFixture& f, Z_Object* host, const QString& item)
{
    auto* side = qobject_cast<Z_Object*>(createObject(item));
    if (!side)
        return nullptr;
    side->setParent(host);
    side->setParentItem(host);
    side->setMasterChart(f.chart);
    if (auto* left = qobject_cast<Z_ObjectLeft*>(side)) {
        host->setLeftObjL(left);
        left->setRightObj(host);
    } else if (auto* right = qobject_cast<Z_ObjectRight*>(side)) {
        host->setRightObjR(right);
        right->setLeftObj(host);
    }
    return side;
}

// Hangs a chain outward from the host, nearest first.
inline QList<Z_Object*> hangChain(ChartFixture& f, Z_Object* host, const QStringList& items)
{
    QList<Z_Object*> chain;
    for (const QString& item : items) {
        host = hangSide(f, host, item);
        chain.append(host);
    }
    return chain;
}
