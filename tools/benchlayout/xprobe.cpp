/*
 * Measures how a GUI program behaves on an X server: its startup time, how quickly it repaints
 * after a key or a click, and its memory and processor use. The constructor opens the display and
 * checks for the DAMAGE and XTEST extensions, and every other member needs that display. start
 * forks the program, waits for its top-level window to be mapped, and then times its repaints
 * until they go quiet. key and click inject input through XTEST on that window and use the same
 * repaint timing. stop kills and reaps the process, and the /proc readers report memory and
 * per-thread processor time.
 */
#include "xprobe.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

// How long a key or a click may take to bring its first repaint: on a loaded
// machine it can come later than a quiet period after the key.
const double firstWithin = 5000;

// Uses the monotonic clock, so changes to the wall clock cannot bend intervals. For example, 2 s
// and 500000000 ns give 2500 ms.
double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Display* display(void* d)
{
    return static_cast<Display*>(d);
}

// A window that went away between two requests is no failure of ours.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// Reads _NET_WM_PID as a single 32-bit CARDINAL. It returns -1 when the atom was never interned
// (only_if_exists is True), when the property is missing, or when its shape differs. Xlib hands
// format-32 data back as longs, which is why the value is read as unsigned long.
pid_t windowPid(Display* d, Window w)
{
    const Atom atom = XInternAtom(d, "_NET_WM_PID", True);
    if (atom == None)
        return -1;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(d, w, atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success
        && data && count == 1 && format == 32)
        pid = pid_t(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// Forks and runs the program; in the child, output goes to /dev/null when
// `quiet`, and the folder is entered first when one is given.
pid_t spawn(const QString& program, const QStringList& arguments, const QString& folder, bool quiet)
{
    // argv points into these QByteArrays, so storage has to outlive the exec call.
    std::vector<QByteArray> storage;
    storage.push_back(program.toLocal8Bit());
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& each : storage)
        argv.push_back(each.data());
    argv.push_back(nullptr);
    // The program runs on the X server this probe watches, whatever the
    // platform the benchmark itself was started with.
    std::vector<char*> environment;
    for (char** each = environ; *each; ++each) {
        // 16 is the length of "QT_QPA_PLATFORM=", so only that variable is dropped from the
        // child's environment.
        if (std::strncmp(*each, "QT_QPA_PLATFORM=", 16) != 0)
            environment.push_back(*each);
    }
    environment.push_back(nullptr);
    const QByteArray where = folder.toLocal8Bit();
    // The parent returns the child's pid, or -1 when fork fails, which the callers test as pid <
    // 0.
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (!where.isEmpty() && chdir(where.constData()) != 0)
        _exit(126);
    if (quiet) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
    }
    execvpe(argv[0], argv.data(), environment.data());
    _exit(127);
}

} // namespace

// m_display is set only after both extensions are found. On any earlier failure, m_error explains
// why and the display is closed.
XProbe::XProbe()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        m_error = QStringLiteral("no X display (run under xvfb-run or with DISPLAY set)");
        return;
    }
    int damageError = 0;
    if (!XDamageQueryExtension(d, &m_damageEvent, &damageError)) {
        m_error = QStringLiteral("the X server has no DAMAGE extension");
        XCloseDisplay(d);
        return;
    }
    int damageMajor = 1;
    int damageMinor = 1;
    // DAMAGE requires its version to be queried before any damage object is created.
    XDamageQueryVersion(d, &damageMajor, &damageMinor);
    int testEvent = 0;
    int testError = 0;
    int testMajor = 0;
    int testMinor = 0;
    if (!XTestQueryExtension(d, &testEvent, &testError, &testMajor, &testMinor)) {
        m_error = QStringLiteral("the X server has no XTEST extension");
        XCloseDisplay(d);
        return;
    }
    // Replaces Xlib's default error handler, which would end the process.
    XSetErrorHandler(ignoreErrors);
    m_display = d;
}

XProbe::~XProbe()
{
    if (m_display)
        XCloseDisplay(display(m_display));
}

// Looks only at direct children of the root that are viewable. A window matches when its name
// starts with the prefix and its _NET_WM_PID equals pid. The first match wins, and 0 means none
// matched. An empty prefix matches every name.
unsigned long XProbe::findTopLevel(const QString& titlePrefix, pid_t pid)
{
    Display* d = display(m_display);
    const QByteArray prefix = titlePrefix.toUtf8();
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return 0;
    for (unsigned k = 0; k < count && !found; ++k) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(d, children[k], &attributes) || attributes.map_state != IsViewable)
            continue;
        char* name = nullptr;
        if (XFetchName(d, children[k], &name) && name) {
            if (!std::strncmp(name, prefix.constData(), size_t(prefix.size())) && windowPid(d, children[k]) == pid)
                found = children[k];
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

void XProbe::watchRepaints(unsigned long window)
{
    // A second watch of the same window would double every report, and the
    // server's work for them.
    if (window == m_watched)
        return;
    // m_watched remembers only the last window, so changing windows leaves the older watches in
    // place.
    m_watched = window;
    watchTree(window);
}

// Creates a raw-rectangle damage object for the window and, recursively, for every descendant
// present now. Each drawing into any of them then produces its own event. The returned handles are
// not kept.
void XProbe::watchTree(unsigned long window)
{
    Display* d = display(m_display);
    XDamageCreate(d, window, XDamageReportRawRectangles);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(d, window, &root, &parent, &children, &count)) {
        for (unsigned k = 0; k < count; ++k)
            watchTree(children[k]);
        if (children)
            XFree(children);
    }
}

void XProbe::drain()
{
    Display* d = display(m_display);
    // XSync makes the server handle every request sent so far and deliver its events. Discarding
    // the queue afterwards means the next wait counts only damage caused later.
    XSync(d, False);
    while (XPending(d)) {
        XEvent event;
        XNextEvent(d, &event);
    }
}

// A negative lastMs means no damage has arrived yet, and the deadline is then firstWithinMs after
// started. After that, the deadline is lastMs + quietMs. Example: with quietMs 300, last damage at
// 120 and elapsed 200, left is 220. capMs ends the wait even during continuous repainting.
XProbe::Repaint XProbe::waitQuiet(double started, double quietMs, double firstWithinMs, double capMs)
{
    Display* d = display(m_display);
    Repaint r;
    for (;;) {
        while (XPending(d)) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type != m_damageEvent + XDamageNotify)
                continue;
            const double at = nowMs() - started;
            if (r.firstMs < 0)
                r.firstMs = at;
            r.lastMs = at;
            ++r.events;
        }
        const double elapsed = nowMs() - started;
        const double left = (r.lastMs >= 0 ? r.lastMs + quietMs : firstWithinMs) - elapsed;
        if (left <= 0 || elapsed > capMs)
            return r;
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        // The +1 keeps a fraction of a millisecond from truncating to a zero timeout, which would
        // make the loop spin.
        poll(&p, 1, int(left) + 1);
    }
}

// Listens for MapNotify on the root's children. It checks each mapping with findTopLevel and polls
// 50 ms at a time while the queue is empty. If the child exits or 120 s pass first, it kills the
// child, stops listening, and returns the default Started.
XProbe::Started XProbe::start(const QString& program, const QStringList& arguments, const QString& folder,
                              const QString& titlePrefix, double quietMs)
{
    Started s;
    Display* d = display(m_display);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    drain();
    const double started = nowMs();
    const pid_t pid = spawn(program, arguments, folder, true);
    if (pid < 0)
        return s;
    Window window = 0;
    while (!window) {
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        if (!XPending(d))
            poll(&p, 1, 50);
        while (XPending(d) && !window) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type == MapNotify)
                window = findTopLevel(titlePrefix, pid);
        }
        int status = 0;
        if (!window && (waitpid(pid, &status, WNOHANG) == pid || nowMs() - started > 120000)) {
            stop(pid);
            XSelectInput(d, DefaultRootWindow(d), NoEventMask);
            return s;
        }
    }
    s.shownMs = nowMs() - started;
    XSelectInput(d, DefaultRootWindow(d), NoEventMask);
    // The server hands out the ids of a program that ended again: the window
    // may have the id of one watched before, whose watch went with it.
    m_watched = 0;
    watchRepaints(window);
    XSync(d, False);
    // The first-damage deadline is shownMs + quietMs, counted from the spawn. If no damage comes
    // within quietMs after the window appears, drawnMs falls back to shownMs.
    const Repaint drawn = waitQuiet(started, quietMs, s.shownMs + quietMs, 120000);
    s.drawnMs = drawn.lastMs >= 0 ? drawn.lastMs : s.shownMs;
    // Memory and processor time are sampled as soon as the first paint settles.
    s.residentMb = residentMb(pid);
    s.processorMs = processorMs(pid);
    s.pid = pid;
    s.window = window;
    return s;
}

void XProbe::stop(pid_t pid)
{
    // Skipping non-positive pids stops kill from reaching a process group or every process. The
    // blocking waitpid reaps the child, so no zombie is left.
    if (pid <= 0)
        return;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

// For a spec such as "ctrl+shift+s", the last part is a keysym name and the rest are modifiers.
// Any part other than ctrl or shift is taken as left Alt. Modifiers are pressed in order and
// released in reverse around the key's press and release.
XProbe::Repaint XProbe::key(unsigned long window, const QString& spec, double quietMs)
{
    Display* d = display(m_display);
    QStringList parts = spec.split(QLatin1Char('+'));
    const QByteArray name = parts.takeLast().toLatin1();
    std::vector<unsigned> modifiers;
    for (const QString& part : qAsConst(parts)) {
        const KeySym sym = part == QLatin1String("ctrl")    ? XK_Control_L
                           : part == QLatin1String("shift") ? XK_Shift_L
                                                            : XK_Alt_L;
        modifiers.push_back(XKeysymToKeycode(d, sym));
    }
    const unsigned code = XKeysymToKeycode(d, XStringToKeysym(name.constData()));
    watchRepaints(window);
    drain();
    // Timing starts after the drain and before injection, so any backlog is excluded and the
    // injection delay is included.
    const double started = nowMs();
    for (unsigned modifier : modifiers)
        XTestFakeKeyEvent(d, modifier, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        XTestFakeKeyEvent(d, *it, False, CurrentTime);
    XFlush(d);
    return waitQuiet(started, quietMs, firstWithin, 20000);
}

XProbe::Repaint XProbe::click(unsigned long window, QPoint at, double quietMs)
{
    Display* d = display(m_display);
    int x = 0;
    int y = 0;
    Window child = 0;
    // Converts the point from window coordinates to root coordinates, which is what the XTEST
    // motion event expects.
    XTranslateCoordinates(d, window, DefaultRootWindow(d), at.x(), at.y(), &x, &y, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    // Syncing here lets any hover repaint from the pointer move be drained instead of being
    // counted against the click.
    XSync(d, False);
    watchRepaints(window);
    drain();
    const double started = nowMs();
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
    return waitQuiet(started, quietMs, firstWithin, 20000);
}

QImage XProbe::grab(unsigned long window)
{
    Display* d = display(m_display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, window, &attributes))
        return QImage();
    // Returns an empty image when the window's attributes or contents cannot be read.
    XImage* image = XGetImage(d, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes,
                              ZPixmap);
    if (!image)
        return QImage();
    QImage copy(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < attributes.width; ++x)
            line[x] = QRgb(XGetPixel(image, x, y)) | 0xff000000u;
    }
    XDestroyImage(image);
    return copy;
}

// Measures wall time from before the fork until the child is reaped. It returns -1 when fork
// fails, when the child ends by a signal, or when it exits with any nonzero status.
double XProbe::runToEnd(const QString& program, const QStringList& arguments)
{
    const double started = nowMs();
    const pid_t pid = spawn(program, arguments, QString(), true);
    if (pid < 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return nowMs() - started;
}

double XProbe::processorMs(pid_t pid)
{
    double sum = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    // Sums over every thread listed under /proc/pid/task. The first schedstat field is time on the
    // processor in nanoseconds, so 2500000000 becomes 2500 ms. Unreadable files add nothing.
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            sum += stat.readAll().split(' ').value(0).toDouble() / 1e6;
    }
    return sum;
}

namespace {

// Takes the number after the first line starting with field and converts kB to MB. For example,
// "VmRSS:   20480 kB" gives 20. It returns 0 when the file cannot be opened or the field is
// absent.
double statusMb(pid_t pid, const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

} // namespace

double XProbe::residentMb(pid_t pid)
{
    // VmRSS is the resident size at the moment of reading.
    return statusMb(pid, "VmRSS:");
}

double XProbe::peakResidentMb(pid_t pid)
{
    // VmHWM is the highest resident size the process has reached so far.
    return statusMb(pid, "VmHWM:");
}
