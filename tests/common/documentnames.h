#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QString>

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
