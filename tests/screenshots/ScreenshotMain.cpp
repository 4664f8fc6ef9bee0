// Draws every registered picture into the folder given as the first argument and writes README.md beside them.

#include "model/GlobalServices.h"
#include "tests/fakes/FreshProgramFolders.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <cstdio>

// Collects the pictures during static initialisation, then draws, saves and lists them in main.
// Each registrar, a static object in some source file, appends to the list that Screenshots
// returns; since the order of initialisation between source files is not fixed, the list is a
// static inside the function and exists from the first call on. main sorts it, calls each draw
// function, and counts failures for its exit code.
std::vector<Screenshot>& Screenshots()
{
    static std::vector<Screenshot> shots;
    return shots;
}

ScreenshotRegistrar::ScreenshotRegistrar(const char* fileName, const char* description, std::function<QImage()> draw)
{
    // The literals are read as UTF-8, which the Chinese descriptions need.
    Screenshots().push_back({QString::fromUtf8(fileName), QString::fromUtf8(description), std::move(draw)});
}

QImage GrabWidget(QWidget& widget)
{
    widget.show();
    // Handling an event can post further ones, such as a layout followed by a repaint, so the
    // queue is run several times before the grab.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    return widget.grab().toImage();
}

int main(int argc, char** argv)
{
    // The pictures show a fresh program: its profiles and work folder are made anew.
    const QTemporaryDir programFolders;
    // Done before the application object is made and before any picture runs, so nothing is read
    // from existing profiles.
    UseFreshProgramFolders(programFolders.path());
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    auto& shots = Screenshots();
    // The registration order can change with the link order; sorting by file name keeps README.md
    // stable.
    std::sort(shots.begin(), shots.end(),
              [](const Screenshot& a, const Screenshot& b) { return a.fileName < b.fileName; });
    QString readme = QStringLiteral("# Screenshots\n\nWhat each picture should show:\n\n");
    int failures = 0;
    for (const Screenshot& shot : shots) {
        const QImage image = shot.draw();
        const QString path = QDir(folder).filePath(shot.fileName);
        // A null image is not passed to save. A failed picture is counted and left out of
        // README.md, and the rest are still drawn.
        if (image.isNull() || !image.save(path, "PNG")) {
            std::fprintf(stderr, "failed: %s\n", qPrintable(shot.fileName));
            ++failures;
            continue;
        }
        readme += QStringLiteral("- `%1`: %2\n").arg(shot.fileName, shot.description);
    }
    // QSaveFile writes to a temporary file and replaces README.md only in commit, so a failed
    // write leaves the former one whole.
    QSaveFile file(QDir(folder).filePath(QStringLiteral("README.md")));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write README.md\n");
        return 1;
    }
    file.write(readme.toUtf8());
    if (!file.commit())
        return 1;
    std::printf("%zu pictures in %s\n", shots.size() - failures, qPrintable(folder));
    // The services write their profiles as they shut down: before their folder goes.
    GlobalServices().Shutdown();
    return failures == 0 ? 0 : 1;
}
