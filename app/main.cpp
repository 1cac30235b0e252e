#include "app/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv, 0x50401);
    return Startup::run(app, Startup::programMainWindow());
}
