/*
 * Creates the application, exits with 1 when Main() fails, and otherwise runs the event loop.
 */
#include <QApplication>

#include "app/startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!Main())
        return 1;
    return app.exec();
}
