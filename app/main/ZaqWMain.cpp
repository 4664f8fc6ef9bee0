// Entry point of the ZaqW program.
#include "model/GlobalServices.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // The services exist before the application object and outlive it.
    CGlobalServices& services = GlobalServices();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ZaqW"));
    QCoreApplication::setApplicationVersion(QStringLiteral("8.61"));
    QTextStream(stderr) << QStringLiteral("ZaqW 8.61\n");
    // The services write their profiles and say their last words while the application still exists.
    services.Shutdown();
    return 0;
}
