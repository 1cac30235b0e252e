#include "app/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The pictures live in the static library; nothing else would pull them in.
    Q_INIT_RESOURCE(resources);
    // The program draws with widgets only: loading the OpenGL stack costs
    // about a second and 50 MB at start. A user who sets the variable wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv, 0x50401);
    return Startup::run(app, Startup::programMainWindow());
}
