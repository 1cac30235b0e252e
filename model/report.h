#pragma once

#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QString>
#include <functional>

class QWidget;

enum class ReportKind { Information, Warning, Critical, Question };

// Texts of the program's own for some of a box's standard buttons.
using ReportButtonTexts = QList<QPair<QMessageBox::StandardButton, QString>>;

// Every message box of the program is shown through this one function. It
// returns the button the user pressed (a QMessageBox::StandardButton).
int report(const QString& title, const QString& text,
           ReportKind kind = ReportKind::Critical,
           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
           QWidget* parent = nullptr, const ReportButtonTexts& buttonTexts = {});

// How many times report() was called since the program started.
quint64 reportsMade();

struct ReportRecord {
    QString title;
    QString text;
    ReportKind kind;
    QMessageBox::StandardButtons buttons;
    ReportButtonTexts buttonTexts;
};

// While one exists, report() shows no box that only informs: each distinct
// one (by title and text) is kept, in order, and shown when the batch ends,
// unless taken before. Batches nest: an inner one hands its boxes on to the
// outer. Questions are asked at once, since their answer is needed.
class ReportBatch
{
public:
    ReportBatch();
    ~ReportBatch();
    ReportBatch(const ReportBatch&) = delete;
    ReportBatch& operator=(const ReportBatch&) = delete;

    // The boxes kept so far; they will not be shown.
    QList<ReportRecord> take();

private:
    friend int report(const QString&, const QString&, ReportKind, QMessageBox::StandardButtons,
                      QMessageBox::StandardButton, QWidget*, const ReportButtonTexts&);
    QList<ReportRecord> records;
    ReportBatch* previous;
};

// While one exists, report() shows nothing: it records each call and answers
// with the next queued answer, else the default button, else the first one.
class ReportRecorder
{
public:
    ReportRecorder();
    ~ReportRecorder();
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    void queueAnswer(QMessageBox::StandardButton answer) { answers.append(answer); }
    int count() const { return records.size(); }
    bool contains(const QString& title, const QString& text) const;
    QStringList titles() const;
    QStringList texts() const;
    void clear() { records.clear(); }

    QList<ReportRecord> records;
    QList<QMessageBox::StandardButton> answers;
    // Called after each recorded box, as if the user did something while it
    // was shown.
    std::function<void(const ReportRecord&)> whileShown;

private:
    friend int report(const QString&, const QString&, ReportKind, QMessageBox::StandardButtons,
                      QMessageBox::StandardButton, QWidget*, const ReportButtonTexts&);
    ReportRecorder* previous;
};
