#include "app/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The pictures live in the static library; nothing else would pull them in.
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv, 0x50401);
    return Startup::run(app, Startup::programMainWindow());
}
