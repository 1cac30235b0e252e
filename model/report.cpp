/*
 * Routes every message box through report(), which consults the innermost ReportBatch, then the
 * innermost ReportRecorder, and shows a real box only when neither exists. Both register
 * themselves in file-level pointers when built and restore the previous pointer when destroyed, so
 * they must end in reverse order of creation.
 */
#include "model/report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStringList>

namespace {
ReportRecorder* currentRecorder = nullptr;
ReportBatch* currentBatch = nullptr;
}

ReportBatch::ReportBatch()
    : previous(currentBatch)
{
    currentBatch = this;
}

ReportBatch::~ReportBatch()
{
    currentBatch = previous;
    // The batch is unlinked first, so each kept box goes to the outer batch or recorder, or is
    // shown, instead of back into this list.
    for (const ReportRecord& r : qAsConst(records))
        report(r.title, r.text, r.kind, r.buttons);
}

QList<ReportRecord> ReportBatch::take()
{
    QList<ReportRecord> taken;
    // Swapping empties the list, so the destructor replays none of the taken records.
    taken.swap(records);
    return taken;
}

ReportRecorder::ReportRecorder()
    : previous(currentRecorder)
{
    currentRecorder = this;
}

ReportRecorder::~ReportRecorder()
{
    currentRecorder = previous;
}

bool ReportRecorder::contains(const QString& title, const QString& text) const
{
    for (const auto& r : records) {
        if (r.title == title && r.text == text)
            return true;
    }
    return false;
}

QStringList ReportRecorder::titles() const
{
    QStringList all;
    for (const auto& r : records)
        all << r.title;
    return all;
}

QStringList ReportRecorder::texts() const
{
    QStringList all;
    for (const auto& r : records)
        all << r.text;
    return all;
}

static QMessageBox::StandardButton firstButton(QMessageBox::StandardButtons buttons)
{
    // Scans the flags from lowest bit up; for example, Ok with Cancel gives Ok.
    for (uint flag = QMessageBox::FirstButton; flag <= QMessageBox::LastButton; flag <<= 1) {
        if (buttons & flag)
            return QMessageBox::StandardButton(flag);
    }
    return QMessageBox::NoButton;
}

namespace {
quint64 s_reportsMade = 0;
} // namespace

quint64 reportsMade()
{
    return s_reportsMade;
}

int report(const QString& title, const QString& text, ReportKind kind,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
           QWidget* parent, const ReportButtonTexts& buttonTexts)
{
    // Counted before any branch, so batched and recorded calls count too.
    ++s_reportsMade;
    if (currentBatch && kind != ReportKind::Question) {
        const ReportRecord record{title, text, kind, buttons, buttonTexts};
        bool known = false;
        // Only the first box with a given title and text is kept; a later duplicate is dropped
        // even if its kind or buttons differ.
        for (const ReportRecord& r : qAsConst(currentBatch->records))
            known = known || (r.title == title && r.text == text);
        if (!known)
            currentBatch->records.append(record);
        // A batched box answers at once, as if the user had pressed the default button.
        return defaultButton != QMessageBox::NoButton ? defaultButton : firstButton(buttons);
    }
    if (currentRecorder) {
        ReportRecorder* recorder = currentRecorder;
        recorder->records.append({title, text, kind, buttons, buttonTexts});
        const int answer = !recorder->answers.isEmpty() ? recorder->answers.takeFirst()
                           : defaultButton != QMessageBox::NoButton ? defaultButton
                                                                    : firstButton(buttons);
        if (recorder->whileShown) {
            // A copy is passed, so the callback may clear or append to records without its
            // argument changing.
            const ReportRecord shown = recorder->records.last();
            recorder->whileShown(shown);
        }
        return answer;
    }

    QMessageBox::Icon icon = QMessageBox::Critical;
    switch (kind) {
    case ReportKind::Information: icon = QMessageBox::Information; break;
    case ReportKind::Warning: icon = QMessageBox::Warning; break;
    case ReportKind::Critical: icon = QMessageBox::Critical; break;
    case ReportKind::Question: icon = QMessageBox::Question; break;
    }
    // Without a parent, the box gets the active window, if there is one.
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    for (const auto& [button, buttonText] : buttonTexts) {
        if (QAbstractButton* shown = box.button(button))
            shown->setText(buttonText);
    }
    return box.exec();
}
