#pragma once
// The application object of the widget tests, made on first use (the form tests never make one). It is left
// to the end of the process on purpose: destroyed among the static objects, it would outlive Qt's own.
#include <QApplication>

inline void EnsureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "zaq_tests_dialogs";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
