#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// Times a program from outside, on its own X connection, as the user meets
// it: a key sent through the X server (XTEST) and the program's window
// watched for repaints (DAMAGE) until it has been quiet for a while. Nothing
// of X leaks into this header, so that Qt's and Xlib's names stay apart.
class XProbe
{
public:
    XProbe();
    ~XProbe();
    XProbe(const XProbe&) = delete;
    XProbe& operator=(const XProbe&) = delete;

    // Whether the display could be opened and has both extensions.
    bool isValid() const { return m_display != nullptr; }
    QString error() const { return m_error; }

    struct Started {
        pid_t pid = -1;
        unsigned long window = 0;
        double shownMs = -1;   // from the start to the main window mapped
        double drawnMs = -1;   // to its last repaint before the quiet period
        double residentMb = 0; // resident memory then
        double processorMs = 0; // processor time used by then
    };
    // Runs `program` with `arguments` in `folder` and waits for its top-level
    // window whose title starts with `titlePrefix`, then for its repaints to
    // stop for `quietMs`. The pid is -1 when the program ended or no window
    // came within two minutes.
    Started start(const QString& program, const QStringList& arguments, const QString& folder,
                  const QString& titlePrefix, double quietMs);
    // Ends a program `start` started, and reaps it.
    static void stop(pid_t pid);

    struct Repaint {
        double firstMs = -1; // from the key to the first repaint, -1 for none
        double lastMs = -1;  // to the last one before the quiet period
        int events = 0;
    };
    // Presses and releases the key (a key name such as "6" or "z", after
    // modifiers such as "ctrl+"), then waits for the window's first repaint
    // and until it has had none for `quietMs`.
    Repaint key(unsigned long window, const QString& spec, double quietMs);
    // A left click at `at`, in the window's coordinates.
    Repaint click(unsigned long window, QPoint at, double quietMs);

    // The window's pixels as the X server holds them.
    QImage grab(unsigned long window);

    // Milliseconds `program` with `arguments` takes to run to its end, its
    // output thrown away; -1 when it could not be run or failed.
    static double runToEnd(const QString& program, const QStringList& arguments);

    // The processor time all threads of a process have used, in
    // milliseconds: on a loaded machine it varies much less than the clock.
    static double processorMs(pid_t pid);

    // The resident memory of a process, and the most it has had, in
    // megabytes.
    static double residentMb(pid_t pid);
    static double peakResidentMb(pid_t pid);

private:
    unsigned long findTopLevel(const QString& titlePrefix, pid_t pid);
    void watchRepaints(unsigned long window);
    void watchTree(unsigned long window);
    // Takes what is waiting, so that only what follows counts.
    void drain();
    // Until `quietMs` after the last repaint, or `firstWithinMs` after the
    // start when none comes; never beyond `capMs`.
    Repaint waitQuiet(double started, double quietMs, double firstWithinMs, double capMs);

    void* m_display = nullptr; // Display*
    int m_damageEvent = 0;
    unsigned long m_watched = 0;
    QString m_error;
};
