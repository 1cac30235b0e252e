#pragma once

#include <QRegularExpression>
#include <QString>

// Html of texts, or a chart document holding them, as a machine whose
// default font is another writes it: every font family and size the html
// names together is replaced by the style.
inline QString withOtherFont(QString html,
                             const QString& style = QStringLiteral("font-family:'Liberation Sans'; font-size:10pt;"))
{
    static const QRegularExpression named(QStringLiteral("font-family:'[^']*'; font-size:[^;]*;"));
    return html.replace(named, style);
}
