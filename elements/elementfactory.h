#pragma once

#include <QString>
#include <QStringList>

class ZPrimaObject;

// Makes a new, empty chart element of the class that bears the XML item name:
// no parent, no line, no links, no chart; the caller owns it. A name no class
// bears is reported and gives null.
ZPrimaObject* createObject(const QString& itemName);

// The item names the factory knows, in no particular order.
QStringList factoryItemNames();
