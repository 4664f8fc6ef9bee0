/*
 * Gives each test of the services its own directories by way of environment variables, and a
 * recording host in the interface seam. PointEnvironmentAt names the test's directory in SetUp and
 * the global environment's directory in TearDown, so that the variables do not go on naming a
 * deleted folder while the program's services object lives on.
 */
#include "tests/model/ServicesTestSupport.h"

#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace {

void PointEnvironmentAt(const QString& root)
{
    qputenv("XDG_DATA_HOME", QDir(root).filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(root).filePath(QStringLiteral("xdgconfig")).toLocal8Bit());
    qputenv("ZAQ_INSTALL_DIR", QDir(root).filePath(QStringLiteral("install")).toLocal8Bit());
    qputenv("ZAQ_REGISTRY_FILE", QDir(root).filePath(QStringLiteral("registry.conf")).toLocal8Bit());
    // A value from the calling shell would otherwise reach the tests.
    qunsetenv("ZAQ_WORK_DIR");
    qunsetenv("ZAQ_CONFIG_DIR");
}

// The program's own services object lives to the end of the test program: keep it inside a directory of
// the tests too, and shut it down before that directory goes away.
class CProgramServicesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { PointEnvironmentAt(m_dir.path()); }
    void TearDown() override
    {
        PointEnvironmentAt(m_dir.path());
        GlobalServices().Shutdown();
    }
    QTemporaryDir m_dir;
};

// Registered while the program's statics are built, before the tests run; googletest owns and
// deletes the object.
CProgramServicesEnvironment* const g_programEnvironment = static_cast<CProgramServicesEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new CProgramServicesEnvironment));

} // namespace

void ServicesTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    PointEnvironmentAt(m_dir.path());
    m_pHost = &m_services.UseUiHost(std::make_unique<CRecordingUiHost>());
}

void ServicesTest::TearDown()
{
    UseBuiltInStringTable();
    PointEnvironmentAt(g_programEnvironment->m_dir.path());
}

void ServicesTest::WriteRegistry(const QString& text) const
{
    WriteFile(qEnvironmentVariable("ZAQ_REGISTRY_FILE"), text.toUtf8());
}

void ServicesTest::WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ServicesTest::ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
