/*
 * Hands out one shared AppInfo whose texts pass through QObject::tr on every call, so each follows
 * the translation loaded at that moment.
 */
#include "app/appinfo.h"

#include <QObject>

AppInfo* AppInfo::instance()
{
    // A function-local static, built on the first call and kept until the program ends.
    static AppInfo info;
    return &info;
}

QString AppInfo::productName() const { return QObject::tr("Tarvix"); }
QString AppInfo::authorLine() const { return QObject::tr("(c) The Tarvix developers"); }
QString AppInfo::versionLabel() const { return QObject::tr("version"); }
QString AppInfo::releaseLabel() const { return QObject::tr("release"); }
QString AppInfo::city() const { return QObject::tr("Saint Petersburg"); }
QString AppInfo::country() const { return QObject::tr("Russia"); }
