#pragma once

#include <QRegularExpression>
#include <QString>

// Html of texts, or a chart document holding them, as a machine whose
// default font is another writes it: every font family and size the html
// names together is replaced by the style. The family is one every machine
// that builds the program has: a family found on some machines only is
// drawn by another font, of other measures, where it is missing.
inline QString withOtherFont(QString html,
                             const QString& style = QStringLiteral("font-family:'DejaVu Sans'; font-size:10pt;"))
{
    static const QRegularExpression named(QStringLiteral("font-family:'[^']*'; font-size:[^;]*;"));
    return html.replace(named, style);
}
