// The app tests open windows and sessions that read and write the program's profiles, recent files and work
// folder: for the whole test program these live in a folder of the tests, never in the user's home.
#include "model/GlobalServices.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CAppTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", QDir(m_dir.path()).filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QDir(m_dir.path()).filePath(QStringLiteral("xdgconfig")).toLocal8Bit());
        qputenv("ZAQ_REGISTRY_FILE", QDir(m_dir.path()).filePath(QStringLiteral("registry.conf")).toLocal8Bit());
        qunsetenv("ZAQ_WORK_DIR");
        qunsetenv("ZAQ_CONFIG_DIR");
    }
    // The program's services write their profiles when they shut down: before the folder goes.
    void TearDown() override { GlobalServices().Shutdown(); }

private:
    QTemporaryDir m_dir;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CAppTestEnvironment);

} // namespace
