/*
 * Checks how CGlobalServices finds its directories and settings, creates its services on demand
 * and writes its profiles at shutdown. Paths come from environment variables, then from
 * registry-style settings that the tests write to a file, and last from per-user defaults. The
 * accessors create an object at the first call and hand out the same one afterwards, unless a
 * replacement or a factory is installed. Tests that change a setting halfway often build a second
 * CGlobalServices, so that the result does not rest on what the first one has already looked up.
 */
#include "model/GlobalServices.h"
#include "tests/model/ServicesTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

class GlobalServicesTest : public ServicesTest
{
protected:
    CGlobalServices m_services;
};

// The variable is removed first because it would win over the default. Asking for a directory also
// creates it, so the existence checks must follow the getters.
TEST_F(GlobalServicesTest, WithoutAnySettingTheDirectoriesArePerUserAndCreated)
{
    qunsetenv("ZAQ_INSTALL_DIR");
    const QString install = TempPath(QStringLiteral("data/zaqw"));
    EXPECT_EQ(m_services.GetInstallDir(), install);
    EXPECT_EQ(m_services.GetWorkDir(), install + QStringLiteral("/zaq"));
    EXPECT_TRUE(QFileInfo(install + QStringLiteral("/zaq")).isDir());
    EXPECT_EQ(m_services.GetConfigDir(), install + QStringLiteral("/zaq/config"));
    EXPECT_TRUE(QFileInfo(install + QStringLiteral("/zaq/config")).isDir());
    // Other users of the machine may neither read nor write the work directory; the remaining
    // permission bits are not checked.
    EXPECT_EQ(QFileInfo(install + QStringLiteral("/zaq")).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
}

// Both sources are given with a trailing slash and must come back without it. The settings still
// name the suite directory when the variable is set, so the second half shows that the variable
// wins.
TEST_F(GlobalServicesTest, InstallDirectoryComesFromOverrideThenSettings)
{
    qunsetenv("ZAQ_INSTALL_DIR");
    WriteRegistry(QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Tarvik\\QX\\V8.700\\Install\\CurrentInstPath]\n@=%1/suite/\n").arg(m_dir.path()));
    EXPECT_EQ(m_services.GetInstallDir(), TempPath(QStringLiteral("suite")));

    CGlobalServices overridden;
    qputenv("ZAQ_INSTALL_DIR", TempPath(QStringLiteral("mine/")).toLocal8Bit());
    EXPECT_EQ(overridden.GetInstallDir(), TempPath(QStringLiteral("mine")));
}

// The configuration directory follows its own variable and need not lie below the work directory.
// Both profiles take their paths from it, so the variables must be set before the profiles are
// asked for.
TEST_F(GlobalServicesTest, WorkAndConfigDirectoriesCanBeMoved)
{
    qputenv("ZAQ_WORK_DIR", TempPath(QStringLiteral("w")).toLocal8Bit());
    qputenv("ZAQ_CONFIG_DIR", TempPath(QStringLiteral("c")).toLocal8Bit());
    EXPECT_EQ(m_services.GetWorkDir(), TempPath(QStringLiteral("w")));
    EXPECT_EQ(m_services.GetConfigDir(), TempPath(QStringLiteral("c")));
    EXPECT_TRUE(QFileInfo(TempPath(QStringLiteral("c"))).isDir());
    EXPECT_EQ(m_services.GetSystemProfile()->m_strPath, TempPath(QStringLiteral("c/zaqSystem.config")));
    EXPECT_EQ(m_services.GetPersonalProfile()->m_strPath, TempPath(QStringLiteral("c/Individualing.config")));
}

// An empty text means going back to the notice before. After A and B it shows A, and a further
// empty text shows A again rather than B. With nothing remembered yet, it shows nothing at all.
TEST_F(GlobalServicesTest, StatusTextRemembersTheNoticeBefore)
{
    // The services own the host, so the plain pointer taken back from them stays valid while this
    // host is installed.
    m_services.SetUiHost(std::make_unique<CRecordingUiHost>());
    auto* host = static_cast<CRecordingUiHost*>(m_services.GetUiHost());
    m_services.ShowStatusText(QString());
    EXPECT_TRUE(host->m_statusTexts.isEmpty());
    m_services.ShowStatusText(QStringLiteral("A"));
    m_services.ShowStatusText(QStringLiteral("B"));
    m_services.ShowStatusText(QString());
    EXPECT_EQ(host->m_strStatus, QStringLiteral("A"));
    m_services.ShowStatusText(QString());
    EXPECT_EQ(host->m_strStatus, QStringLiteral("A"));
    EXPECT_EQ(host->m_statusTexts, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("A")}));

    // Without a main window the text does not reach the status line, which keeps A.
    host->m_bMainWindow = false;
    m_services.ShowStatusText(QStringLiteral("C"));
    EXPECT_EQ(host->m_strStatus, QStringLiteral("A"));
}

// Three stages: no suite key gives an empty path, the key alone gives the audit directory below
// the work directory and creates it, and a value under the key is used as it stands.
TEST_F(GlobalServicesTest, ImportPathNeedsTheSuiteKey)
{
    EXPECT_EQ(m_services.GetImportPath(), QString());
    WriteRegistry(QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Tarvik\\QX\\V8.700]\n"));
    const QString defaultPath = QDir(m_services.GetWorkDir()).filePath(QStringLiteral("audit"));
    EXPECT_EQ(m_services.GetImportPath(), defaultPath);
    EXPECT_TRUE(QFileInfo(defaultPath).isDir());

    CGlobalServices withValue;
    WriteRegistry(QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Tarvik\\QX]\nZWZAQImportPath=/srv/import\n"));
    EXPECT_EQ(withValue.GetImportPath(), QStringLiteral("/srv/import"));
}

TEST_F(GlobalServicesTest, ToolPathsComeFromTheSettings)
{
    EXPECT_EQ(m_services.GetConversionToolDir(), QString());
    EXPECT_EQ(m_services.GetSysInfoProgramPath(), QString());
    // Longer than the path may be: of the 300 characters only the first 259 are returned.
    const QString longPath = QString(300, QLatin1Char('p'));
    WriteRegistry(QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Rovlex\\ZAQ_ZH]\nCWGSK_Dir=/opt/cwgsk\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\nMSINFO=%1\n").arg(longPath));
    EXPECT_EQ(m_services.GetConversionToolDir(), QStringLiteral("/opt/cwgsk"));
    EXPECT_EQ(m_services.GetSysInfoProgramPath(), longPath.left(259));

    // With both keys present, the Path value under MSInfo goes before the MSINFO value of the
    // shared location.
    CGlobalServices preferred;
    WriteRegistry(QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSInfo]\nPath=/bin/msinfo\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\nMSINFO=/other\n"));
    EXPECT_EQ(preferred.GetSysInfoProgramPath(), QStringLiteral("/bin/msinfo"));
}

// Without the key the count stays at -1, which lets a later call read the settings again. Once
// they have been read, later calls answer from memory.
TEST_F(GlobalServicesTest, AppServicesAreReadOnceAndMissingOnesSkipped)
{
    EXPECT_EQ(m_services.LoadAppServices(), 0);
    EXPECT_EQ(m_services.m_nServiceCount, -1);
    WriteRegistry(QStringLiteral(
        "[HKEY_LOCAL_MACHINE\\Software\\Tarvik\\QX\\V8.700\\AppService]\nServiceCount=3\n"
        "Service1=First.Server\nService3=Third.Server\n"
        "[HKEY_CLASSES_ROOT\\First.Server\\ClsId]\n@={11111111-2222-3333-4444-555555555555}\n"
        "[HKEY_CLASSES_ROOT\\Third.Server\\ClsId]\n@={AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}\n"));
    // The result is the ServiceCount of 3, although Service2 is missing and the lists hold two
    // entries. The program names and class ids run in parallel, so index 1 belongs to
    // Third.Server, not to Service2; do not use the result as the length of the lists.
    EXPECT_EQ(m_services.LoadAppServices(), 3);
    EXPECT_EQ(m_services.m_saServiceProgIds, QStringList({QStringLiteral("First.Server"), QStringLiteral("Third.Server")}));
    ASSERT_EQ(m_services.m_aServiceClsIds.size(), 2);
    EXPECT_EQ(m_services.m_aServiceClsIds[1], QUuid(QStringLiteral("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}")));

    // With the settings emptied, 3 can only come from memory, and a list size of 2 shows that
    // nothing was appended a second time.
    WriteRegistry(QString());
    EXPECT_EQ(m_services.LoadAppServices(), 3);
    EXPECT_EQ(m_services.m_saServiceProgIds.size(), 2);
}

// The units grow with the resolution, each on its own scale: across from 15 at 96 dpi to 19 at
// 120, down from 30 at 96 to 46 at 144. A scroll bar height given as 21 is kept as 22.
TEST_F(GlobalServicesTest, HeadlessScreenIs96Dpi)
{
    EXPECT_EQ(m_services.m_nDpiUnitX, 15);
    EXPECT_EQ(m_services.m_nDpiUnitY, 30);
    EXPECT_EQ(m_services.m_cxScrollBar, 18);
    m_services.SetScreenMetrics(120, 144, 20, 21);
    EXPECT_EQ(m_services.m_nDpiUnitX, 19);
    EXPECT_EQ(m_services.m_nDpiUnitY, 46);
    EXPECT_EQ(m_services.m_cyScrollBar, 22);
}

namespace {

// Differs from the default login in two visible ways, a session result of 1 and a password, so a
// test can tell which of the two is answering.
class CFakeLogin : public ILoginService
{
public:
    explicit CFakeLogin(QString password)
        : m_strPassword(std::move(password))
    {
    }
    int InitSession() override { return 1; }
    QString GetLoginProperty(const QString& name) override
    {
        return name == QLatin1String("SysPassword") ? m_strPassword : QString();
    }
    QString m_strPassword;
};

// Counts its constructions to show how often the factory runs.
class CCountingRunContext : public CBasicRunContext
{
public:
    CCountingRunContext() { ++s_made; }
    // Shared by the whole test program, so a test has to reset it before counting.
    static inline int s_made = 0;
};

} // namespace

// First reads what the defaults answer, then replaces two services: the run context through a
// factory that runs at the first request, the login through a finished object.
TEST_F(GlobalServicesTest, AccessorsHandOutDefaultsUntilAHigherLibraryInstallsItsOwn)
{
    EXPECT_EQ(m_services.GetCommandBuffer(), m_services.GetCommandBuffer());
    EXPECT_EQ(m_services.GetLoginService()->InitSession(), 0);
    EXPECT_EQ(m_services.GetErpSysPassword(), QString());
    QVariant value;
    DataFileRequest request;
    request.sourcePath = QStringLiteral("a.dbf");
    request.fieldName = QStringLiteral("f");
    EXPECT_FALSE(m_services.GetImportService()->GetDbfFieldValue(value, request));
    EXPECT_EQ(m_services.GetInterpreter()->ExecuteCommandText(), -1);
    EXPECT_EQ(m_services.GetCodePageConverter(), m_services.GetCodePageConverter());
    EXPECT_EQ(m_services.GetLogWriter(), m_services.GetLogWriter());

    CCountingRunContext::s_made = 0;
    m_services.SetRunContextFactory([] { return std::make_unique<CCountingRunContext>(); });
    IRunContext* context = m_services.GetRunContext();
    EXPECT_NE(dynamic_cast<CCountingRunContext*>(context), nullptr);
    EXPECT_EQ(m_services.GetRunContext(), context);
    EXPECT_EQ(CCountingRunContext::s_made, 1);

    // The former login is handed back to the caller, who now owns it. The password was already
    // read above as empty, so getting pw now shows that it is asked for anew and not remembered.
    std::unique_ptr<ILoginService> previous = m_services.SetLoginService(std::make_unique<CFakeLogin>(QStringLiteral("pw")));
    EXPECT_NE(dynamic_cast<CBasicLoginService*>(previous.get()), nullptr);
    EXPECT_EQ(m_services.GetErpSysPassword(), QStringLiteral("pw"));
}

// The exception passes through the accessor and must leave nothing half made behind. The second
// request then calls the factory again, which makes two attempts in all.
TEST_F(GlobalServicesTest, FailingConstructorLeavesNoServiceAndIsTriedAgain)
{
    int attempts = 0;
    m_services.SetImportServiceFactory([&attempts]() -> std::unique_ptr<IDataImportService> {
        if (++attempts == 1)
            throw std::runtime_error("no memory");
        return std::make_unique<CBasicDataImportService>();
    });
    EXPECT_THROW(m_services.GetImportService(), std::runtime_error);
    EXPECT_NE(m_services.GetImportService(), nullptr);
    EXPECT_EQ(attempts, 2);
}

// The personal profile is written although the test never asks for it. Both files are deleted
// before the second Shutdown, so any repeated write would bring them back.
TEST_F(GlobalServicesTest, ShutdownWritesTheProfilesOnce)
{
    m_services.GetSystemProfile()->SetProfileString(QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("v"));
    const QString system = m_services.GetSystemProfile()->m_strPath;
    const QString personal = QDir(m_services.GetConfigDir()).filePath(QStringLiteral("Individualing.config"));
    m_services.Shutdown();
    EXPECT_TRUE(QFileInfo::exists(system));
    EXPECT_TRUE(QFileInfo::exists(personal));
    QFile::remove(system);
    QFile::remove(personal);
    m_services.Shutdown();
    EXPECT_FALSE(QFileInfo::exists(system));
    EXPECT_FALSE(QFileInfo::exists(personal));
}

// The three lowest bits are run modes: setting one drops the other two, so 0x06 with 0x01 set
// becomes 0x01. Higher bits are independent of them: 0x01 with 0x08 set becomes 0x09, and 0x24
// with 0x20 cleared and 0x10 set becomes 0x14.
TEST(ShlInterpreterMode, RunModesExcludeEachOther)
{
    const struct
    {
        quint8 before;
        quint8 clear;
        quint8 set;
        quint8 after;
    } cases[] = {
        {0x00, 0x00, 0x04, 0x04}, {0x03, 0x00, 0x04, 0x04}, {0x06, 0x00, 0x01, 0x01}, {0x05, 0x00, 0x02, 0x02},
        {0x3F, 0x38, 0x00, 0x07}, {0x01, 0x00, 0x08, 0x09}, {0x24, 0x20, 0x10, 0x14}, {0x07, 0x07, 0x00, 0x00},
    };
    for (const auto& c : cases) {
        CBasicShlInterpreter interpreter;
        interpreter.SetInterpreterMode(0xFF, c.before); // bits set together are all kept
        ASSERT_EQ(interpreter.TestInterpreterMode(0xFF), c.before);
        interpreter.SetInterpreterMode(c.clear, c.set);
        EXPECT_EQ(interpreter.TestInterpreterMode(0xFF), c.after) << int(c.before) << " " << int(c.clear) << " " << int(c.set);
    }
}

// NewDatabasePath only supplies a name and creates no file. The conversions return 0 or false,
// leave no output behind and tell the user through the status text.
TEST_F(GlobalServicesTest, TheDefaultExchangeSupportsNoFileKindAndWritesNothing)
{
    IDataExchange* exchange = m_services.GetDataExchange();
    ASSERT_NE(exchange, nullptr);
    const QString database = exchange->NewDatabasePath();
    EXPECT_TRUE(database.endsWith(QStringLiteral(".Mdb")));
    EXPECT_FALSE(QFileInfo::exists(database));
    const QString text = TempPath(QStringLiteral("out.txt"));
    EXPECT_EQ(exchange->ConvertMdbToText(database, text), 0);
    EXPECT_EQ(exchange->ExportPagesToMdb(nullptr, database), 0);
    EXPECT_FALSE(exchange->SavePagesToExcel(nullptr, TempPath(QStringLiteral("out.xlsx"))));
    EXPECT_FALSE(QFileInfo::exists(text));
    EXPECT_FALSE(QFileInfo::exists(database));
    ASSERT_FALSE(m_pHost->m_statusTexts.isEmpty());
    EXPECT_EQ(m_pHost->m_statusTexts.last(), QStringLiteral("文件格式不支持!"));
}
