#pragma once

#include <QImage>
#include <QString>

#include <cstdlib>

// Compares a picture the program shows (an icon's or a label's pixmap) with
// the image it was made from.
//
// A pixmap keeps its pixels premultiplied by alpha, and reading it back into
// plain ARGB divides them again. That division rounds differently with the
// CPU's vector routines and Qt's patch level: on some machines a
// semi-transparent pixel comes back one off in a channel (5a1f2b3c as
// 5a1f2a3c). So both sides are compared premultiplied, the form the pixmap
// was made in, and where alpha is below 255 a channel may still differ by 1,
// because the pixmap and this comparison may premultiply through different
// routines. Alpha itself and every opaque pixel must match exactly, so a
// wrong picture, or a right one with a pixel changed by more than that, fails.
namespace ImageCompare {

// Empty when the pictures agree; otherwise how many pixels differ and where
// the first one is, with both values.
inline QString difference(const QImage& actual, const QImage& expected)
{
    if (actual.isNull() || expected.isNull())
        return QStringLiteral("no picture");
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto near = [](int x, int y, int slack) { return std::abs(x - y) <= slack; };
    int differing = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineE = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = lineA[x];
            const QRgb pe = lineE[x];
            const int slack = qAlpha(pe) < 255 ? 1 : 0;
            const bool same = qAlpha(pa) == qAlpha(pe) && near(qRed(pa), qRed(pe), slack)
                && near(qGreen(pa), qGreen(pe), slack) && near(qBlue(pa), qBlue(pe), slack);
            if (!same && differing++ == 0)
                first = QStringLiteral("(%1,%2) is %3, expected %4")
                            .arg(x)
                            .arg(y)
                            .arg(pa, 8, 16, QLatin1Char('0'))
                            .arg(pe, 8, 16, QLatin1Char('0'));
        }
    }
    if (differing == 0)
        return QString();
    return QStringLiteral("%1 pixels differ, premultiplied; the first %2").arg(differing).arg(first);
}

} // namespace ImageCompare
