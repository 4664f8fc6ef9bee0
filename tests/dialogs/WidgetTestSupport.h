#pragma once
// The application object of the widget tests, made on first use (the form tests never make one).
#include <QApplication>

inline void EnsureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "zaq_tests_dialogs";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}
