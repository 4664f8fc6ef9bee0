// Speed of the audit library's exports: the text export and the XML export of a list whose report has 100
// pages of 30 item rows, in pages per second. The output files are removed between runs so that each run
// writes the same amount.
#include "audit/AuditExporter.h"
#include "model/AuditDefaults.h"
#include "model/AuditList.h"
#include "model/GlobalServices.h"
#include "model/ReportFileLayout.h"
#include "tests/tools/TestReportBuilder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

namespace Kind = ReportLayout::KeywordKind;

constexpr quint32 kPages = 100;
constexpr int kItemRows = 30;
// Thirty item rows from row 4 on end at row 33.
constexpr int kFirstItemRow = 4;
// The name ties setup and measurement together: the constructor attaches the report to the list of
// this name, and each export asks for that list.
const QString kListName = QStringLiteral("企业资产负债表");

// The report, its list and its area definition in a folder of their own.
class AuditBenchFolder
{
public:
    // The order matters: the environment variables point into the temporary folder before any
    // model class is used, the folders exist before files are saved into them, and the report is
    // complete before the list refers to it.
    AuditBenchFolder()
    {
        qputenv("ZAQ_INSTALL_DIR", m_dir.filePath(QStringLiteral("install")).toLocal8Bit());
        qputenv("ZAQ_REGISTRY_FILE", m_dir.filePath(QStringLiteral("registry.conf")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("xdg")).toLocal8Bit());
        QDir().mkpath(ConfigDir());
        QDir().mkpath(ImportDir());
        MakeReport();
        WriteAreas();
        CAuditList::Update(AuditFlavour::Library, ConfigDir(),
                           [&](CAuditList& list) { list.SetFilePath(kListName, ReportPath()); });
    }

    QString ConfigDir() const { return m_dir.filePath(QStringLiteral("config")); }
    QString ImportDir() const { return m_dir.filePath(QStringLiteral("import")); }
    QString ReportPath() const { return m_dir.filePath(QStringLiteral("bench.rep")); }
    void RemoveOutputs() const
    {
        // Removing the folder deletes the folder itself as well, so it is made again for the next
        // export. Without the removal, exports that append would find the output of earlier runs.
        QDir(ImportDir()).removeRecursively();
        QDir().mkpath(ImportDir());
    }

private:
    // Cell types and keywords are laid down first, then the pages are made, and only then are the
    // pages filled with dates, texts and numbers.
    void MakeReport() const
    {
        const int lastRow = kFirstItemRow + kItemRows - 1;
        // The table has 34 rows: items up to row 33, and one more row for the year and month
        // keywords.
        CTestReportBuilder report(ReportPath(), lastRow + 1, 4);
        report.Type(1, 1, CTestReportBuilder::kCharacter);
        for (int row = kFirstItemRow; row <= lastRow; ++row) {
            report.Type(row, 1, CTestReportBuilder::kCharacter).Type(row, 2, CTestReportBuilder::kCharacter);
            report.Type(row, 3, CTestReportBuilder::kNumeric, 2);
        }
        report.KeywordCell(Kind::kYear, lastRow + 1, 1).KeywordCell(Kind::kMonth, lastRow + 1, 2);
        report.Pages(kPages);
        for (quint32 page = 1; page <= kPages; ++page) {
            // The month stays within 1 to 12: page 1 gets 2, page 11 gets 12 and page 12 gets 1.
            // All dates fall in 2024, the period RunExport asks for.
            report.Date(page, 2024, int(page % 12) + 1, 0);
            report.Text(page, 1, 1, QStringLiteral("ZC%1").arg(page));
            for (int row = kFirstItemRow; row <= lastRow; ++row) {
                report.Text(page, row, 1, QString::number(row)).Text(page, row, 2, QStringLiteral("项目%1").arg(row));
                // Each cell gets its own non-zero amount: page 2, row 5 holds 2005.25.
                report.Number(page, row, 3, page * 1000.0 + row + 0.25);
            }
        }
        report.Finish();
    }

    // Tells the export where each field lies. The item ranges become A4:A33, B4:B33 and C4:C33,
    // the same rows and columns MakeReport fills, so a change to one must be made in the other.
    void WriteAreas() const
    {
        const int lastRow = kFirstItemRow + kItemRows - 1;
        CAuditDefTable table(AuditFlavour::Library, ConfigDir());
        table.SetFormat(AuditDefaults::LibraryFormat());
        table.ParseFormat(1);
        table.SetCellRange(0, QStringLiteral("报表编号"), QStringLiteral("A1"));
        table.SetCellRange(0, QStringLiteral("报表报告日"), QStringLiteral("年月日"));
        table.SetCellRange(0, QStringLiteral("编制单位"), QStringLiteral("单位名称"));
        table.SetCellRange(0, QStringLiteral("报表项编号"), QStringLiteral("A%1:A%2").arg(kFirstItemRow).arg(lastRow));
        table.SetCellRange(0, QStringLiteral("报表项名称"), QStringLiteral("B%1:B%2").arg(kFirstItemRow).arg(lastRow));
        table.SetCellRange(0, QStringLiteral("报表项数值"), QStringLiteral("C%1:C%2").arg(kFirstItemRow).arg(lastRow));
        // The path is set before SaveConfig, which takes none itself.
        table.SetConfigPath(QDir(ConfigDir()).filePath(QStringLiteral("q_zcfzb.config")));
        table.SaveConfig();
    }

    // The folder and all files in it are deleted with this object, so it has to outlive each
    // export.
    QTemporaryDir m_dir;
};

// Built on the first call and shared by both benchmarks, so the 100-page report is made once.
// RunExport calls it before its loop, which keeps the setup out of the measured time.
AuditBenchFolder& Folder()
{
    static AuditBenchFolder folder;
    return folder;
}

void RunExport(benchmark::State& state, bool xml)
{
    AuditBenchFolder& folder = Folder();
    CAuditExporter exporter({folder.ConfigDir(), folder.ImportDir()});
    for (auto _ : state) {
        // Deleting the previous output is kept off the clock; only the export and the check of its
        // result are timed.
        state.PauseTiming();
        folder.RemoveOutputs();
        state.ResumeTiming();
        QString message;
        const bool written = xml ? exporter.ExportXml(kListName, u"2024-01-01"_qs, u"2024-12-31"_qs, message)
                                 : exporter.ExportText(kListName, u"2024-01-01"_qs, u"2024-12-31"_qs, message);
        if (!written)
            state.SkipWithError(message.toStdString().c_str());
    }
    // The library divides this total by the measured time: 20 iterations in 4 seconds give 20 *
    // 100 / 4 = 500 pages per second.
    state.counters["pages/s"] = benchmark::Counter(double(state.iterations()) * kPages, benchmark::Counter::kIsRate);
}

void TextExportOfAHundredPages(benchmark::State& state)
{
    RunExport(state, false);
}
BENCHMARK(TextExportOfAHundredPages)->Unit(benchmark::kMillisecond);

void XmlExportOfAHundredPages(benchmark::State& state)
{
    RunExport(state, true);
}
BENCHMARK(XmlExportOfAHundredPages)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
