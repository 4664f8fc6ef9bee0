// Builds the fixtures of the audit library's interface tests in one folder:
//   reports/three.rep   three pages: numbers, a zero, texts, a long text, keywords
//   reports/one.rep     one page of 2024-03-31 for the list 企业资产负债表 (the library's ten columns),
//                       with a formula
//   reports/budget.rep  one page of 2024-03-31 for the list 事业单位预算支出情况表 (22 columns)
//   reports/cross.rep   two pages for the list 企业利润表, its items in a cross form of five value columns
//   flat/x.rep, x.vep, x.tmp   an old flat report with its side file and a file of the same base name
//   install/zaq/config/<list>.config   the area definitions of those three lists (no list file: the
//                                      library makes that on its first call)
//   registry.conf       the suite's key with the import folder "import"
// Usage: zaq_make_audit_fixtures <folder>
#include "model/AuditDefTable.h"
#include "model/AuditDefaults.h"
#include "model/AuditList.h"
#include "model/GlobalServices.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"
#include "tests/model/OldReportFixture.h"
#include "tests/tools/TestReportBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <exception>
#include <utility>
#include <vector>

namespace {

namespace Kind = ReportLayout::KeywordKind;
using Ranges = std::vector<std::pair<QString, QString>>; // column name, range

constexpr int kNumeric = CTestReportBuilder::kNumeric;
constexpr int kCharacter = CTestReportBuilder::kCharacter;

const QString kUnitName = QStringLiteral("日照市财政局");

// The year, month and day keywords in the first three cells of `row`.
void PlaceDate(CTestReportBuilder& report, int row)
{
    report.KeywordCell(Kind::kYear, row, 1).KeywordCell(Kind::kMonth, row, 2).KeywordCell(Kind::kDay, row, 3);
}

void Dated(CTestReportBuilder& report, quint32 page)
{
    report.Date(page, 2024, 3, 31);
    report.Keyword(page, Kind::kUnitName, CellValue::OfText(kUnitName));
}

void MakeThreePages(const QString& path)
{
    CTestReportBuilder report(path, 12, 6);
    report.Type(2, 2, kNumeric, 2).Type(3, 2, kNumeric, 2).Type(4, 2, kNumeric, 2);
    report.Type(2, 3, kCharacter).Type(3, 3, kCharacter).Type(4, 3, kCharacter);
    report.Heading(1, 1, QStringLiteral("项目"));
    PlaceDate(report, 12);
    report.Pages(3);
    for (quint32 page = 1; page <= 3; ++page) {
        report.Date(page, 2024, int(page), 0);
        report.Keyword(page, Kind::kUnitName, CellValue::OfText(kUnitName));
        report.Number(page, 2, 2, 1234.5 * page).Number(page, 3, 2, 0);
        report.Text(page, 2, 3, QStringLiteral("合计"));
    }
    report.Text(1, 3, 3, QString(40, u'长'));
    report.Finish();
}

// The enterprise balance sheet in the library's columns: report number and name in row 1, currency unit in
// A2, items in rows 4 to 6 (code, name, value).
void MakeOnePage(const QString& path)
{
    CTestReportBuilder report(path, 8, 4);
    report.Type(1, 1, kCharacter).Type(1, 2, kCharacter).Type(2, 1, kCharacter);
    for (int row = 4; row <= 6; ++row)
        report.Type(row, 1, kCharacter).Type(row, 2, kCharacter).Type(row, 3, kNumeric, 2);
    report.Formula(6, 3, QStringLiteral("C4+C5"));
    PlaceDate(report, 8);
    report.Pages(1);
    Dated(report, 1);
    report.Text(1, 1, 1, QStringLiteral("ZCFZB")).Text(1, 1, 2, QStringLiteral("资产负债表"));
    report.Text(1, 2, 1, QStringLiteral("单位：万元"));
    const char16_t* names[] = {u"现金", u"存款", u"合计"};
    for (int row = 4; row <= 6; ++row) {
        report.Text(1, row, 1, QString::number(row - 3));
        report.Text(1, row, 2, QString::fromUtf16(names[row - 4]));
    }
    report.Number(1, 4, 3, 1234.5);
    report.Finish();
}

// 22 columns: the year and period from the keywords, then 20 columns of rows 4 and 5.
void MakeBudget(const QString& path)
{
    CTestReportBuilder report(path, 6, 20);
    for (int col = 1; col <= 20; ++col) {
        const bool numeric = col > 11;
        for (int row = 4; row <= 5; ++row)
            report.Type(row, col, numeric ? kNumeric : kCharacter, numeric ? 2 : 0);
    }
    PlaceDate(report, 6);
    report.Pages(1);
    Dated(report, 1);
    for (int row = 4; row <= 5; ++row) {
        for (int col = 1; col <= 20; ++col) {
            if (col > 11)
                report.Number(1, row, col, row * 100 + col + 0.25);
            else
                report.Text(1, row, col, QStringLiteral("T%1").arg(col));
        }
    }
    report.Finish();
}

// Two pages of an income statement: item codes in A4:A5, names in B4:B5, value columns C to G with their
// headings in row 3.
void MakeCross(const QString& path)
{
    CTestReportBuilder report(path, 6, 7);
    for (int col = 1; col <= 7; ++col) {
        report.Type(3, col, kCharacter);
        for (int row = 4; row <= 5; ++row)
            report.Type(row, col, col > 2 ? kNumeric : kCharacter, col > 2 ? 2 : 0);
    }
    report.Type(1, 1, kCharacter);
    PlaceDate(report, 6);
    report.Pages(2);
    for (quint32 page = 1; page <= 2; ++page) {
        Dated(report, page);
        report.Text(page, 1, 1, QStringLiteral("LRB"));
        for (int col = 3; col <= 7; ++col)
            report.Text(page, 3, col, QStringLiteral("栏%1").arg(col - 2));
        for (int row = 4; row <= 5; ++row) {
            report.Text(page, row, 1, QStringLiteral("L%1").arg(row));
            report.Text(page, row, 2, QStringLiteral("项%1").arg(row));
            for (int col = 3; col <= 7; ++col)
                report.Number(page, row, col, page * 1000 + row * 10 + col);
        }
    }
    report.Finish();
}

void WriteAreaFile(const QString& configDir, const QString& fileName, const QString& format, const Ranges& ranges)
{
    CAuditDefTable table(AuditFlavour::Library, configDir);
    table.SetFormat(format);
    table.ParseFormat(1);
    for (const auto& [name, range] : ranges)
        table.SetCellRange(0, name, range);
    table.SetConfigPath(QDir(configDir).filePath(CAuditList::AreaFileNameOf(fileName)));
    if (!table.SaveConfig())
        throw std::runtime_error("area file");
}

void WriteAreaFiles(const QString& configDir)
{
    QDir().mkpath(configDir);
    WriteAreaFile(configDir, QStringLiteral("Q_ZCFZB.TXT"), AuditDefaults::LibraryFormat(),
                  {{QStringLiteral("报表编号"), QStringLiteral("A1")},
                   {QStringLiteral("报表名称"), QStringLiteral("B1")},
                   {QStringLiteral("报表报告日"), QStringLiteral("年月日")},
                   {QStringLiteral("报表报告期"), QStringLiteral("月")},
                   {QStringLiteral("编制单位"), QStringLiteral("单位名称")},
                   {QStringLiteral("货币单位"), QStringLiteral("A2")},
                   {QStringLiteral("报表项编号"), QStringLiteral("A4:A6")},
                   {QStringLiteral("报表项名称"), QStringLiteral("B4:B6")},
                   {QStringLiteral("报表项公式"), QString()},
                   {QStringLiteral("报表项数值"), QStringLiteral("C4:C6")}});
    Ranges budget = {{QStringLiteral("会计年度"), QStringLiteral("年")}, {QStringLiteral("会计期间号"), QStringLiteral("月")}};
    CAuditDefTable budgetTable(AuditFlavour::Library, configDir);
    budgetTable.SetFormat(AuditDefaults::BudgetExpenditureFormat());
    budgetTable.ParseFormat(1);
    for (size_t i = 2; i < budgetTable.Elements().size(); ++i) {
        const QChar letter(u'A' + int(i) - 2);
        budget.emplace_back(budgetTable.Elements()[i].name, letter + QStringLiteral("4:") + letter + u'5');
    }
    WriteAreaFile(configDir, QStringLiteral("S_YSZCB.TXT"), AuditDefaults::BudgetExpenditureFormat(), budget);
    WriteAreaFile(configDir, QStringLiteral("Q_LRB.TXT"), AuditDefaults::LibraryFormat(),
                  {{QStringLiteral("报表编号"), QStringLiteral("A1")},
                   {QStringLiteral("报表名称"), QStringLiteral("利润表")},
                   {QStringLiteral("报表报告日"), QStringLiteral("年月日")},
                   {QStringLiteral("报表报告期"), QStringLiteral("月")},
                   {QStringLiteral("编制单位"), QStringLiteral("单位名称")},
                   {QStringLiteral("货币单位"), QStringLiteral("元")},
                   {QStringLiteral("报表项编号"), QStringLiteral("A4:A5")},
                   {QStringLiteral("报表项名称"), QStringLiteral("B4:B5-C3:G3")},
                   {QStringLiteral("报表项公式"), QString()},
                   {QStringLiteral("报表项数值"), QStringLiteral("C4:G5")}});
}

void MakeFlat(const QString& folder)
{
    QDir().mkpath(folder);
    OldReportDefinition definition;
    definition.cells[{1, 1}].type = 1;
    OldReportPage page;
    page.numbers[{1, 1}] = 42;
    definition.pages.push_back(page);
    WriteFlatReport(QDir(folder).filePath(QStringLiteral("x.rep")), definition, true);
    QFile other(QDir(folder).filePath(QStringLiteral("x.tmp")));
    if (!other.open(QIODevice::WriteOnly) || other.write("not a report") != 12)
        throw std::runtime_error("x.tmp");
}

void WriteRegistry(const QString& folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("registry.conf")));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("registry.conf");
    const QString text = QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Tarvik\\QX]\nZWZAQImportPath=%1\n")
                             .arg(QDir(folder).filePath(QStringLiteral("import")));
    file.write(text.toUtf8());
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("import")));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: zaq_make_audit_fixtures <folder>" << Qt::endl;
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.removeRecursively(); // every run starts from fresh folders
    int result = 0;
    try {
        QDir().mkpath(folder.filePath(QStringLiteral("reports")));
        MakeThreePages(folder.filePath(QStringLiteral("reports/three.rep")));
        MakeOnePage(folder.filePath(QStringLiteral("reports/one.rep")));
        MakeBudget(folder.filePath(QStringLiteral("reports/budget.rep")));
        MakeCross(folder.filePath(QStringLiteral("reports/cross.rep")));
        MakeFlat(folder.filePath(QStringLiteral("flat")));
        WriteAreaFiles(folder.filePath(QStringLiteral("install/zaq/config")));
        WriteRegistry(folder.path());
    } catch (const std::exception& error) {
        QTextStream(stderr) << "zaq_make_audit_fixtures: " << error.what() << Qt::endl;
        result = 1;
    }
    GlobalServices().Shutdown();
    return result;
}
