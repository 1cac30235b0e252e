#pragma once

#include <QColor>
#include <QColorDialog>
#include <QString>
#include <functional>

// The colour dialog of the application. Making one installs the 48 standard
// colours that every colour choice of the program offers; the object itself
// is never shown. Every colour choice goes through getColor, which a test
// can answer instead of the modal dialog.
class ZColorDialog : public QColorDialog
{
    Q_OBJECT
public:
    explicit ZColorDialog(QWidget* parent = nullptr);

    // The colour at each standard index, 0 to 47.
    static QColor standardColorAt(int index);

    using Answerer = std::function<QColor(const QColor& initial)>;
    // Asks the user for a colour; an invalid colour means cancelled.
    static QColor getColor(const QColor& initial, QWidget* parent, const QString& title,
                           QColorDialog::ColorDialogOptions options = {});
    // Installs an answerer in place of the dialog (an empty one removes it);
    // returns the one installed before.
    static Answerer setAnswerer(Answerer answerer);
};
