#pragma once
// The pictures of `make screenshots`. Each picture is a function that builds a window (or a printed page) and
// returns its image; the program saves it under its file name and lists it with its description in README.md.

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

struct Screenshot
{
    QString fileName;     // "view-format-state.png"
    QString description;  // what the picture should show
    std::function<QImage()> draw;
};

std::vector<Screenshot>& Screenshots();

struct ScreenshotRegistrar
{
    ScreenshotRegistrar(const char* fileName, const char* description, std::function<QImage()> draw);
};

// Shows the widget off screen, lets it lay itself out and paint, and returns its picture.
QImage GrabWidget(QWidget& widget);

#define ZAQ_SCREENSHOT_CONCAT2(a, b) a##b
#define ZAQ_SCREENSHOT_CONCAT(a, b) ZAQ_SCREENSHOT_CONCAT2(a, b)
// ZAQ_SCREENSHOT("file.png", "what it shows") { ...; return image; }
#define ZAQ_SCREENSHOT(fileName, description)                                                              \
    static QImage ZAQ_SCREENSHOT_CONCAT(DrawShot_, __LINE__)();                                            \
    static const ScreenshotRegistrar ZAQ_SCREENSHOT_CONCAT(shotRegistrar_, __LINE__)(                      \
        fileName, description, &ZAQ_SCREENSHOT_CONCAT(DrawShot_, __LINE__));                               \
    static QImage ZAQ_SCREENSHOT_CONCAT(DrawShot_, __LINE__)()
