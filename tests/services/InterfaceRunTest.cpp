// The data-interface program: the interface file, the macros, a run that writes the result library, and the
// program's states around it.
#include "services/InterfaceProgram.h"

#include "exchange/ProfileFile.h"
#include "model/CodePageConverter.h"
#include "model/GlobalServices.h"
#include "tests/model/ServicesTestSupport.h"
#include "tests/services/FakeInterfaceRunner.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace {

class InterfaceRunTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        qputenv("ZAQ_WORK_DIR", TempPath(QStringLiteral("work")).toLocal8Bit());
        m_strInterface = TempPath(QStringLiteral("接口.ini"));
        m_strFormulas = TempPath(QStringLiteral("formulas.ini"));
        m_strResult = TempPath(QStringLiteral("result.ini"));
        m_strLog = TempPath(QStringLiteral("run.log"));
        GlobalServices().SetConversionToolDir(m_strFormulas);
        WriteAnsi(m_strFormulas, QStringLiteral(
                                     "[FinanceSoft]\nFCorp=账务公司\nFVersion=8.7\nClass=1\n[TYPE]\n1=资产\n2=负债\n3=权益\n4=损益\n"
                                     "[zb001]\nName=货币资金\nExpressions=qm(\"%ztno%\",%beginyear%-1,%endmonth%,\"%kmfx%\")\n"
                                     "[zb002]\nName=加一\nExpressions=%ZB001%+1\n"
                                     "[zb003]\nName=未算\nExpressions=leave\n"
                                     "[zb004]\nName=不要\nExpressions=1\n"));
        m_runner.m_results[QStringLiteral("qm(\"001\",2023,3,\"借\")")] = {false, 1234567.0, {}};
        m_runner.m_results[QStringLiteral("1234567.0000000000+1")] = {false, 2.0, {}};
        m_pHost->m_messages.clear();
    }
    void WriteAnsi(const QString& path, const QString& text) const { WriteFile(path, CCodePageConverter::WideToAnsi(text)); }
    void WriteInterface(const QString& accountSet, const QString& dates = QStringLiteral("StartTime=2024-1-1\nEndTime=2024-03-31\n"))
    {
        WriteAnsi(m_strInterface, QStringLiteral("[InterCS]\n") + dates + QStringLiteral("CWZBK_File=zb.ini\nCWSJK_File=") + m_strResult
                                      + QStringLiteral("\nLog_File=") + m_strLog + QStringLiteral("\nZT_NO=") + accountSet
                                      + QStringLiteral("\nKM_FX=借\n[ReportSoft]\nDecimal=12\nMoneyUnit=1000\nMerge=7\nRCorp=报表\nRVersion=V1\n"
                                                       "[zb001] 货币资金\nName=货币资金\n[zb002]\nMoneyUnit=万元\n[zb003]\n[zb005]\n[END]\n[zb004]\n"));
    }
    CInterfaceProgram::Environment Environment()
    {
        CInterfaceProgram::Environment environment;
        environment.runner = &m_runner;
        environment.clock = [this] { return m_nNow; };
        environment.today = [] { return QDate(2026, 12, 31); };
        environment.seed = 7;
        environment.tickMs = -1; // the test ticks
        return environment;
    }

    FakeRunner m_runner;
    qint64 m_nNow = 0;
    QString m_strInterface;
    QString m_strFormulas;
    QString m_strResult;
    QString m_strLog;
};

TEST_F(InterfaceRunTest, TheInterfaceFileGivesDatesPeriodAndIndicators)
{
    WriteInterface(QStringLiteral("001"));
    const InterfaceFileSettings settings = CInterfaceFile::ReadSettings(m_strInterface, m_strFormulas);
    EXPECT_EQ(settings.start.ToText(), QStringLiteral("2024-01-01"));
    EXPECT_EQ(settings.end.ToText(), QStringLiteral("2024-03-31"));
    EXPECT_EQ(settings.accountYear, 2024);
    EXPECT_EQ(settings.direction, AccountDirection::Debit);
    EXPECT_EQ(settings.periodText, QStringLiteral("月"));
    EXPECT_TRUE(settings.MissingItems().isEmpty());
    EXPECT_EQ(CInterfaceFile::ReadIndicatorCodes(m_strInterface),
              (QStringList{QStringLiteral("zb001"), QStringLiteral("zb002"), QStringLiteral("zb003"), QStringLiteral("zb005")}));
    const ReportSoftOptions options = CInterfaceFile::ReadOptions(m_strInterface);
    EXPECT_EQ(options.decimals, 8);
    EXPECT_EQ(options.divisor, 1000);
    EXPECT_EQ(options.merge, 0);
    EXPECT_EQ(options.corp, QStringLiteral("报表"));

    WriteInterface(QStringLiteral("001"), QString());
    const InterfaceFileSettings plain = CInterfaceFile::ReadSettings(m_strInterface, QString());
    EXPECT_EQ(plain.start.ToText(), QStringLiteral("1999-01-01"));
    EXPECT_EQ(plain.end.ToText(), QStringLiteral("1999-01-01"));
    EXPECT_EQ(plain.periodText, QStringLiteral("日"));
    EXPECT_EQ(plain.MissingItems(), QStringList{QStringLiteral("财务公式库,")});

    for (const char* text : {"001", "", "A1b2C3d4E5"})
        EXPECT_TRUE(CInterfaceFile::IsValidAccountSet(QString::fromLatin1(text))) << text;
    for (const char* text : {"001\")+X(\"", "00 1", "A1b2C3d4E5F", "账套"})
        EXPECT_FALSE(CInterfaceFile::IsValidAccountSet(QString::fromUtf8(text))) << text;
}

TEST_F(InterfaceRunTest, MacrosAreReplacedWithoutRegardToCase)
{
    WriteInterface(QStringLiteral("A7"));
    const InterfaceFileSettings settings = CInterfaceFile::ReadSettings(m_strInterface, m_strFormulas);
    const struct
    {
        const char* expression;
        const char16_t* expected;
    } cases[] = {
        {"%beginyear%-1", u"2023"},         {"%ENDYEAR%+2x", u"2026x"},     {"%beginyear%-", u"2024-"},
        {"%beginmonth%/%beginday%", u"1/1"}, {"%endmonth%-%endday%", u"3-31"}, {"%ztno%:%kjnd%", u"A7:2024"},
        {"%kmfx%%during%", u"借月"},        {"100%", u"100%"},               {"%unknown%", u"%unknown%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceInterfaceMacros(QString::fromUtf8(c.expression), settings), QString::fromUtf16(c.expected)) << c.expression;
}

TEST_F(InterfaceRunTest, ARunWritesTheResultLibraryOneIndicatorPerTick)
{
    WriteInterface(QStringLiteral("001"));
    CInterfaceProgram program(Environment());
    program.ReadInterfaceFile(m_strInterface);
    ASSERT_TRUE(program.CanGenerate());
    EXPECT_EQ(program.InformationLine(), QStringLiteral("信息提示: 接口文件 ") + m_strInterface + QStringLiteral(" 已打开"));
    WriteFile(m_strResult, "[old]\nkey=stays not\n");
    ASSERT_TRUE(program.StartGeneration());
    EXPECT_TRUE(program.IsGenerating());
    EXPECT_EQ(program.ProgressMaximum(), 4);
    EXPECT_EQ(program.PercentText(), QStringLiteral("0%"));
    EXPECT_EQ(program.ElapsedText(), QStringLiteral("用时0秒"));
    m_nNow = 2500;
    program.Tick();
    EXPECT_EQ(program.ProgressPosition(), 1);
    EXPECT_EQ(program.PercentText(), QStringLiteral("25%"));
    EXPECT_EQ(program.ElapsedText(), QStringLiteral("用时2秒"));
    for (int tick = 0; tick < 3; ++tick)
        program.Tick();
    EXPECT_FALSE(program.IsGenerating());
    EXPECT_EQ(program.PercentText(), QStringLiteral("100%"));

    const CProfileFile result(m_strResult, CProfileFile::Narrow::CodePage936);
    const auto get = [&result](const char* section, const char* key) {
        return result.GetString(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("<none>"));
    };
    EXPECT_EQ(get("old", "key"), QStringLiteral("<none>")); // made anew
    EXPECT_EQ(get("FinanceSoft", "FCorp"), QStringLiteral("账务公司"));
    EXPECT_EQ(get("FinanceSoft", "RCorp"), QStringLiteral("报表"));
    EXPECT_EQ(get("FinanceSoft", "StartTime"), QStringLiteral("2024-01-01"));
    EXPECT_EQ(get("FinanceSoft", "EndTime"), QStringLiteral("2024-03-31"));
    EXPECT_EQ(get("FinanceSoft", "CreateTime"), QStringLiteral("2026-12-31"));
    EXPECT_EQ(get("FinanceSoft", "DBValidFlag"), QStringLiteral("0"));
    EXPECT_EQ(get("FinanceSoft", "MoneyUnit"), QStringLiteral("1000"));
    EXPECT_EQ(get("FinanceSoft", "Decimal"), QStringLiteral("8"));
    EXPECT_EQ(get("FinanceSoft", "Merge"), QStringLiteral("0"));
    EXPECT_EQ(get("TYPE", "4"), QStringLiteral("损益"));
    EXPECT_EQ(get("zb001", "Name"), QStringLiteral("货币资金"));
    EXPECT_EQ(get("zb001", "MoneyUnit"), QStringLiteral("1000元"));
    EXPECT_EQ(get("zb001", "Value"), QStringLiteral("1234.56700000"));
    EXPECT_EQ(get("zb001", "ZBValidFlag"), QStringLiteral("0"));
    EXPECT_EQ(get("zb002", "Name"), QStringLiteral("加一")); // from the formula library
    EXPECT_EQ(get("zb002", "Value"), QStringLiteral("2.00")); // a unit name: undivided, two decimals
    EXPECT_EQ(get("zb003", "Value"), QStringLiteral("ERROR"));
    EXPECT_EQ(get("zb003", "ZBValidFlag"), QStringLiteral("1"));
    EXPECT_EQ(get("zb005", "Value"), QString());
    EXPECT_EQ(get("zb005", "ZBValidFlag"), QStringLiteral("1"));
    EXPECT_EQ(get("zb004", "Value"), QStringLiteral("<none>"));
    const QByteArray bytes = ReadFile(m_strResult);
    EXPECT_TRUE(bytes.contains("Name=" + CCodePageConverter::WideToAnsi(QStringLiteral("货币资金")) + "\r\n"));
    EXPECT_TRUE(bytes.contains("[End]\r\n"));
    EXPECT_FALSE(bytes.startsWith("\xFF\xFE"));
    // Every variable the run made is freed again.
    EXPECT_TRUE(m_runner.m_variables.isEmpty());
    const QByteArray log = ReadFile(m_strLog);
    EXPECT_TRUE(log.contains(CCodePageConverter::WideToAnsi(QStringLiteral("在公式库中未找到指标的公式表达式"))));
}

TEST_F(InterfaceRunTest, AnAccountSetThatIsNoPlainCodeIsNotTakenAsRead)
{
    WriteInterface(QStringLiteral("001\")+X(\""));
    CInterfaceProgram program(Environment());
    program.ReadInterfaceFile(m_strInterface);
    EXPECT_FALSE(program.CanGenerate());
    EXPECT_EQ(program.InformationLine(), QStringLiteral("信息提示: ZT_NO只能由字母和数字组成"));
    EXPECT_FALSE(program.StartGeneration());
    EXPECT_FALSE(QFileInfo::exists(m_strResult));
    EXPECT_TRUE(m_runner.m_statements.isEmpty());
}

TEST_F(InterfaceRunTest, MissingPathsAreNamedAndStopKeepsTheRunUnfinished)
{
    WriteAnsi(m_strInterface, QStringLiteral("[InterCS]\nCWZBK_File=zb.ini\n"));
    CInterfaceProgram program(Environment());
    program.ReadInterfaceFile(m_strInterface);
    EXPECT_FALSE(program.CanGenerate());
    const QString text = QStringLiteral("在") + m_strInterface + QStringLiteral("文件中,请指定生成结果库,错误记录文件");
    EXPECT_EQ(m_pHost->m_messages, QStringList{text});
    EXPECT_EQ(program.InformationLine(), QStringLiteral("信息提示: ") + text);

    WriteInterface(QStringLiteral("001"));
    program.ReadInterfaceFile(m_strInterface);
    ASSERT_TRUE(program.StartGeneration());
    program.Tick();
    program.StopGeneration();
    EXPECT_FALSE(program.IsGenerating());
    const CProfileFile result(m_strResult, CProfileFile::Narrow::CodePage936);
    EXPECT_EQ(result.GetString(QStringLiteral("FinanceSoft"), QStringLiteral("DBValidFlag")), QStringLiteral("1"));
    EXPECT_FALSE(ReadFile(m_strResult).contains("[End]"));
}

TEST_F(InterfaceRunTest, AResultLibraryThatCannotBeWrittenIsShownOnceAndEndsTheRun)
{
    WriteInterface(QStringLiteral("001"));
    CInterfaceProgram program(Environment());
    program.ReadInterfaceFile(m_strInterface);
    ASSERT_TRUE(program.StartGeneration());
    program.Tick();
    ASSERT_TRUE(program.IsGenerating());
    // A folder in the result library's place: no write can replace it, not even as root.
    ASSERT_TRUE(QFile::remove(m_strResult));
    ASSERT_TRUE(QDir().mkdir(m_strResult));
    const qsizetype statementsBefore = m_runner.m_statements.size();
    program.Tick();
    EXPECT_FALSE(program.IsGenerating());
    EXPECT_EQ(program.ProgressPosition(), 1);
    EXPECT_EQ(m_pHost->m_messages, QStringList{QStringLiteral("建立结果库文件失败!")});
    // The indicator whose first value could not be written is not computed.
    EXPECT_EQ(m_runner.m_statements.size(), statementsBefore);
    EXPECT_TRUE(QFileInfo(m_strResult).isDir());
}

TEST_F(InterfaceRunTest, ChoosingAFormulaLibraryKeepsItAtOnce)
{
    CInterfaceProgram program(Environment());
    const QStringList entries = CInterfaceProgram::FormulaLibraryChoices();
    ASSERT_EQ(entries.size(), 28);
    EXPECT_EQ(CInterfaceProgram::ChoiceOfEntry(entries[1]), QStringLiteral("商品流通业"));
    EXPECT_EQ(CInterfaceProgram::ChoiceOfEntry(entries[27]), QStringLiteral("<<空>>"));
    program.ChooseFormulaLibrary(QStringLiteral("工业"));
    EXPECT_EQ(GlobalServices().GetConversionToolDir(), GlobalServices().GetWorkDir() + QStringLiteral("/Library/工业公式库.ini"));
    program.ChooseFormulaLibrary(QStringLiteral("<<空>>"));
    EXPECT_TRUE(GlobalServices().GetConversionToolDir().isEmpty());
}

} // namespace
