// The app tests open windows and sessions that read and write the program's profiles, recent files and work
// folder: for the whole test program these live in a folder of the tests, never in the user's home.
#include "model/GlobalServices.h"
#include "tests/fakes/FreshProgramFolders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CAppTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { UseFreshProgramFolders(m_dir.path()); }
    // The program's services write their profiles when they shut down: before the folder goes.
    void TearDown() override { GlobalServices().Shutdown(); }

private:
    QTemporaryDir m_dir;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CAppTestEnvironment);

} // namespace
