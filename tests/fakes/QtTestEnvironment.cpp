// Tests that draw with Qt: one application object for the whole program (offscreen, no display). It
// stays to the end of the process: destroyed among the static objects, it would outlive Qt's own.
#include <QApplication>
#include <gtest/gtest.h>

namespace {

class QtTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (QApplication::instance())
            return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "zaq_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);

} // namespace
