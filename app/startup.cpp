#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/splash.h"
#include "model/defs.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace Startup {

MainWindowFactory programMainWindow()
{
    return [] { return std::unique_ptr<QWidget>(std::make_unique<MainWindow>()); };
}

int run(QApplication& app, const MainWindowFactory& makeMainWindow)
{
    QPointer<Splash> splash = new Splash;
    // The nested waits end as well when the application is asked to quit.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &splash->loop, &QEventLoop::quit);

    Defs* defs = Defs::instance();
    splash->retranslate(defs->lang);
    splash->show();

    if (defs->lang == Defs::langNone) {
        splash->loop.exec();
        if (splash->isExit || defs->lang == Defs::langNone) {
            delete splash;
            return 0;
        }
    }

    std::unique_ptr<QWidget> mainWindow = makeMainWindow();

    // The counter only advances while an event loop runs, so the time spent
    // building the main window does not count towards the two seconds.
    const int wait = 2 - splash->seconds;
    if (wait > 0) {
        QTimer rest;
        rest.setSingleShot(true);
        // A coarse timer may fire a little early, which would cut the two seconds short.
        rest.setTimerType(Qt::PreciseTimer);
        QObject::connect(&rest, &QTimer::timeout, &splash->loop, &QEventLoop::quit);
        rest.start(wait * 1000);
        splash->loop.exec();
    }

    mainWindow->show();
    splash->hide();
    splash->deleteLater();

    const int result = app.exec();
    mainWindow.reset();
    delete splash; // only still there when the event loop never ran
    return result;
}

} // namespace Startup
