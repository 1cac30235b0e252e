#pragma once

#include <QByteArray>
#include <QtGlobal>

// An entry exactly as an archive stores it: its bytes, packed or not, with
// the method, checksum and size its directory gives for them. Written back as
// it is, the entry comes out the same byte for byte, damaged or not.
struct StoredEntry {
    int method = 0;
    // The date and time of the local header, as the archive gives them.
    quint32 modified = 0;
    quint32 crc = 0;
    qint64 size = 0;
    QByteArray data;
};
