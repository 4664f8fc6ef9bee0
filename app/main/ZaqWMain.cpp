// Entry point of the ZaqW program.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ZaqW"));
    QCoreApplication::setApplicationVersion(QStringLiteral("8.61"));
    QTextStream(stderr) << QStringLiteral("ZaqW 8.61\n");
    return 0;
}
