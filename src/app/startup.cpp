#include "app/startup.h"

#include <QApplication>
#include <QMainWindow>

bool Main()
{
    QApplication::setApplicationName(QStringLiteral("rekontur"));
    QApplication::setApplicationDisplayName(QStringLiteral("Гравион: Реконтур"));
    auto* window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Гравион: Реконтур"));
    window->resize(900, 700);
    window->show();
    return true;
}
