/*
 * Ties a report to its sample workbook and decides whether the report may be saved. OpenReport
 * compares the sample with the kept copy, sets the two flags and hands over to the shell;
 * LoadSampleData then takes the document and the flags, rebuilds the format, imports the
 * downloads, saves and renews the kept copy. The document, the report name and the sample are
 * shared by the later steps, so LoadSampleData or AttachDocument has to run before the checks mean
 * anything. BuildPageDateList records the periods that CheckPeriodsUnchanged later compares with
 * the pages.
 */
#include "services/ConsClientFile.h"

#include "model/GlobalServices.h"
#include "model/ReportFileLayout.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableWriteCheck.h"
#include "services/ConsClientDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>

namespace {

namespace Kind = ReportLayout::KeywordKind;

constexpr int kSampleFolderId = 62579;       // \样表\ (the folder of the sample workbooks)
constexpr int kFileId = 62416;               // 文件
constexpr int kFormatChangedId = 62577;      //  下发格式改变,是否备份?
constexpr int kYearMissingId = 62580;
constexpr int kYearTooLargeId = 62581;
constexpr int kMonthMissingId = 62582;
constexpr int kQuarterMissingId = 62583;
constexpr int kAnnualDuplicateId = 62584;
constexpr int kHalfYearMonthId = 62585;
constexpr int kHalfYearDuplicateId = 62586;
constexpr int kQuarterlyDuplicateId = 62587;
constexpr int kMonthlyDuplicateId = 62588;
constexpr int kPagesKind = 2;
constexpr int kLatestYear = 2050;

const QString kPeriodChangedMessage = QStringLiteral("合并报表客户端文件不能更改区间.");

// The text with its "%d" placeholders replaced by the numbers, in order.
QString Numbered(QString text, std::initializer_list<int> numbers)
{
    for (const int number : numbers) {
        const qsizetype at = text.indexOf(QStringLiteral("%d"));
        if (at < 0)
            break;
        text.replace(at, 2, QString::number(number));
    }
    return text;
}

// Without padding, and with 0 for a missing part, so a page with no period reads "0-0-0". The
// recorded and the current dates must both come from here, because they are compared as text.
QString DateText(int year, int month, int day)
{
    return QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day);
}

// Copies through a temporary file and a rename: the target is either the old file or the whole new one.
bool ReplaceFileWith(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    QSaveFile out(target);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

} // namespace

CConsClientFile::CConsClientFile(IConsClientShell* shell)
    : m_pShell(shell)
{
}

CConsClientFile::~CConsClientFile() = default;

// --- paths ----------------------------------------------------------------------------------------------

QString CConsClientFile::GetSampleRoot()
{
    // The folder text carries backslashes at both ends. After they are turned, cleanPath removes
    // the doubled slash and the one at the end, so one is added again for the callers that append
    // a file name.
    QString folder = LoadResString(kSampleFolderId);
    folder.replace(u'\\', u'/');
    return QDir::cleanPath(GlobalServices().GetWorkDir() + QStringLiteral("/hbbb/") + folder) + u'/';
}

QString CConsClientFile::GetSampleWorkbookPath(const QString& reportPath)
{
    // The workbook is named after the folder that directly holds the report: ".../North
    // Plant(0301)/2024/balance.rep" leads to "2024.xml" below the sample root.
    const QString unitFolder = QFileInfo(QFileInfo(reportPath).path()).fileName();
    return GetSampleRoot() + unitFolder + QStringLiteral(".xml");
}

QString CConsClientFile::StripExtension(const QString& reportPath)
{
    const qsizetype slash = reportPath.lastIndexOf(u'/');
    const qsizetype dot = reportPath.lastIndexOf(u'.');
    // With neither dot nor slash both positions are -1, and the path comes back unchanged.
    return dot > slash ? reportPath.left(dot) : reportPath;
}

QString CConsClientFile::GetKeptCopyPath(const QString& reportPath)
{
    // ".../2024/balance.rep" has its copy at ".../2024/balance/2024.xml", so reports that share a
    // sample still keep separate copies and notice a new sample independently.
    const QString unitFolder = QFileInfo(QFileInfo(reportPath).path()).fileName();
    return StripExtension(reportPath) + u'/' + unitFolder + QStringLiteral(".xml");
}

QString CConsClientFile::GetUploadFolder(const QString& reportPath)
{
    return QFileInfo(reportPath).path() + QStringLiteral("/upload");
}

QString CConsClientFile::GetDownloadFolder(const QString& reportPath)
{
    return QFileInfo(reportPath).path() + QStringLiteral("/download");
}

void CConsClientFile::PrepareFolders(const QString& reportPath)
{
    // Failures are left to the steps that need the folders.
    QDir().mkpath(StripExtension(reportPath));
    // The download folder is not made here; when it is missing, the import simply finds no
    // entries.
    QDir().mkpath(GetUploadFolder(reportPath));
}

QString CConsClientFile::ReportNameOf(const QString& reportPath)
{
    const QString fileName = QFileInfo(reportPath).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= 0 ? fileName.left(dot) : fileName;
}

void CConsClientFile::SplitUnitFolder(const QString& folderName, QString& name, QString& code)
{
    name.clear();
    code.clear();
    // The last pair of parentheses counts, so "Plant (East)(0301)" splits into "Plant (East)" and
    // "0301".
    const qsizetype open = folderName.lastIndexOf(u'(');
    const qsizetype close = folderName.lastIndexOf(u')');
    if (open < 0 || close <= open)
        return;
    name = folderName.left(open);
    code = folderName.mid(open + 1, close - open - 1);
}

// --- opening and rebuilding -------------------------------------------------------------------------------

void CConsClientFile::ReadSample(const QString& reportPath)
{
    const QString path = GetSampleWorkbookPath(reportPath);
    // The flag records whether m_sample holds the delivered workbook or only the new document
    // started below; the later steps must ask it before they touch the report's format.
    m_bSampleRead = QFileInfo(path).isFile() && m_sample.Load(path) == 1;
    if (!m_bSampleRead)
        m_sample.CreateNew(path);
}

bool CConsClientFile::OpenReport(const QString& reportPath)
{
    m_bFormatChanged = false;
    m_bMustCreate = false;
    PrepareFolders(reportPath);
    ReadSample(reportPath);
    const QString keptCopy = GetKeptCopyPath(reportPath);
    const bool keptExists = QFileInfo(keptCopy).isFile();
    // A sample that is missing or does not parse changes nothing of the format.
    if (keptExists && m_bSampleRead)
        m_bFormatChanged = m_sample.DiffersFromFile(keptCopy) != 0;
    // An existing report without a kept copy is also built anew, since there is nothing to compare
    // its format with.
    m_bMustCreate = !QFileInfo::exists(reportPath) || !keptExists;
    if (m_bMustCreate) {
        if (m_pShell)
            m_pShell->NewDocument();
        return true;
    }
    return !m_pShell || m_pShell->OpenDocument(reportPath);
}

// Gives an empty element when the sample has no workbook or no sheet with the report's name.
CXmlDoc::Element CConsClientFile::FindWorksheet() const
{
    const Element workbook = FindChildElement(m_sample.GetRootElement(), QStringLiteral("Workbook"));
    if (!workbook)
        return Element();
    return m_sample.FindChildByAttribute(workbook, QStringLiteral("ss:Name"), m_strReportName);
}

CTable* CConsClientFile::Table() const
{
    return m_pDocument ? m_pDocument->GetTable() : nullptr;
}

bool CConsClientFile::LoadSampleData(const QString& reportPath, IConsClientDocument* document, bool mustCreate,
                                     bool formatChanged)
{
    // Document and name come first: Table() goes through the document, and the sheet lookup and
    // the import use the name.
    m_pDocument = document;
    m_strReportName = ReportNameOf(reportPath);
    CTable* table = Table();
    if (!table)
        return false;
    // The sample's sheet is read only into a table in format state, so the switch comes before the
    // reading.
    if (!table->IsInFormatState())
        m_pDocument->SwitchToFormatState();
    m_pDocument->SetFileKind(kConsolidationMarker);
    m_bFormatChanged = formatChanged;
    m_bMustCreate = mustCreate;
    ReadSample(reportPath);
    // Without a sample there is no new format, and a flag left on would delete the pages below.
    if (!m_bSampleRead)
        m_bFormatChanged = false;

    if (m_bFormatChanged) {
        const QString question = LoadResString(kFileId) + LoadResString(kFormatChangedId);
        // A copy the user does not name, or one that fails (the save shows why), leaves the rebuild to go on.
        if (AskYesNo(question, IUiHost::Answer::No) == IUiHost::Answer::Yes)
            (void)m_pDocument->DoSave(QString());
    }
    const Element worksheet = m_bSampleRead ? FindWorksheet() : Element();
    if (worksheet && table->IsInFormatState())
        m_sample.ReadTable(worksheet, *table, false);
    if (!m_pDocument->IsDataState() && table->IsInFormatState())
        m_pDocument->SwitchToDataState();
    // After a format change all pages go, and the import that follows fills new ones from the
    // downloaded files. This must stay before the import, or the fresh pages would be deleted.
    if (m_bFormatChanged && table->GetPageCount() > 0 &&
        !CheckTableWrite(table->DeleteRowsColsPages(1, int(table->GetPageCount()), kPagesKind)))
        return false;

    ImportDownloadedPages(reportPath);

    // The flag is on only during this save, so that code reached from DoSave can recognise it
    // through IsSavingReport.
    m_bSaving = true;
    const bool saved = m_pDocument->DoSave(reportPath);
    m_bSaving = false;
    // The copy is renewed only after a successful save. If it were renewed regardless, the next
    // OpenReport would find sample and copy equal and miss that the report still has the old
    // format.
    if (saved && m_bSampleRead && (m_bFormatChanged || m_bMustCreate))
        ReplaceFileWith(GetSampleWorkbookPath(reportPath), GetKeptCopyPath(reportPath));
    m_pDocument->RefreshPageTabs(int(table->GetPageCount()));
    // Runs after the import, so the periods just written become the ones later saves are measured
    // against.
    BuildPageDateList();
    return true;
}

void CConsClientFile::AttachDocument(IConsClientDocument* document, const QString& reportPath)
{
    const QString reportName = ReportNameOf(reportPath);
    // A repeated call for the same document and report name returns here and does not read the
    // sample again.
    if (m_pDocument == document && m_strReportName == reportName)
        return;
    m_pDocument = document;
    m_strReportName = reportName;
    ReadSample(reportPath);
}

// --- the gate of each save ----------------------------------------------------------------------------------

int CConsClientFile::Keyword(int kind, int page) const
{
    CellValue value;
    CTable* table = Table();
    if (!table || table->GetPageKeyword(kind, value, quint32(page)) != 0 || value.type != CellValue::Number)
        return 0;
    return int(value.number);
}

bool CConsClientFile::BuildPageDateList()
{
    if (!m_pDocument || !Table())
        return true;
    QStringList& dates = m_pDocument->PageDates();
    dates.clear();
    const int pages = int(Table()->GetPageCount());
    for (int page = 1; page <= pages; ++page)
        dates.append(DateText(Keyword(Kind::kYear, page), Keyword(Kind::kMonth, page), Keyword(Kind::kDay, page)));
    return true;
}

// Each recorded period must still be found on some page; reordering or adding pages passes. With
// "2024-1-0" and "2024-2-0" recorded, changing the second page to month 3 is refused, and so is
// deleting it. Documents without the marker are not checked.
bool CConsClientFile::CheckPeriodsUnchanged()
{
    if (!m_pDocument || m_pDocument->GetFileKind() != kConsolidationMarker || !Table())
        return true;
    QStringList current;
    const int pages = int(Table()->GetPageCount());
    for (int page = 1; page <= pages; ++page)
        current.append(DateText(Keyword(Kind::kYear, page), Keyword(Kind::kMonth, page), Keyword(Kind::kDay, page)));
    for (const QString& loaded : m_pDocument->PageDates()) {
        // A page that had no period when it was recorded may be given one.
        if (loaded != QStringLiteral("0-0-0") && !current.contains(loaded)) {
            ShowMessageBox(kPeriodChangedMessage);
            return false;
        }
    }
    return true;
}

bool CConsClientFile::CheckPageKeywords(int page)
{
    CTable& table = *Table();
    // Only keywords that have a cell in the table are demanded, so an annual report without a
    // month cell is not asked for a month.
    const auto hasCell = [&table](int kind) { return table.KeywordCell(kind).has_value(); };
    const auto refuse = [page](int id) {
        ShowMessageBox(Numbered(LoadResString(id), {page}));
        return false;
    };
    if (hasCell(Kind::kYear)) {
        const int year = Keyword(Kind::kYear, page);
        if (year == 0)
            return refuse(kYearMissingId);
        // The limit itself still passes: 2050 is accepted, 2051 refused.
        if (year > kLatestYear)
            return refuse(kYearTooLargeId);
    }
    if (hasCell(Kind::kMonth) && Keyword(Kind::kMonth, page) == 0)
        return refuse(kMonthMissingId);
    if (hasCell(Kind::kQuarter) && Keyword(Kind::kQuarter, page) == 0)
        return refuse(kQuarterMissingId);
    return m_sample.CheckDataValidation(FindWorksheet(), page);
}

// The sample's period kind decides which keywords make two pages equal; every pair of pages is
// then compared once. Two monthly pages of 2024 with month 7 are refused with both page numbers in
// the message. An unknown kind has no rule and passes.
bool CConsClientFile::CheckDuplicatePeriods()
{
    const int pages = int(Table()->GetPageCount());
    int message = 0;
    std::function<bool(int, int)> same;
    const auto equal = [this](int kind, int first, int second) { return Keyword(kind, first) == Keyword(kind, second); };
    switch (m_sample.GetPeriodKind()) {
    case CXmlSpreadsheetReader::kAnnual:
        message = kAnnualDuplicateId;
        same = [&](int i, int j) { return equal(Kind::kYear, i, j); };
        break;
    case CXmlSpreadsheetReader::kHalfYearly:
        for (int page = 1; page <= pages; ++page) {
            const int month = Keyword(Kind::kMonth, page);
            // Half-years are identified by their first month, so only 1 and 7 are accepted; this
            // is settled for all pages before any two are compared.
            if (month != 1 && month != 7) {
                ShowMessageBox(Numbered(LoadResString(kHalfYearMonthId), {page}));
                return false;
            }
        }
        message = kHalfYearDuplicateId;
        same = [&](int i, int j) { return equal(Kind::kYear, i, j) && equal(Kind::kMonth, i, j); };
        break;
    case CXmlSpreadsheetReader::kQuarterly:
        message = kQuarterlyDuplicateId;
        same = [&](int i, int j) { return equal(Kind::kYear, i, j) && equal(Kind::kQuarter, i, j); };
        break;
    case CXmlSpreadsheetReader::kMonthly:
        message = kMonthlyDuplicateId;
        same = [&](int i, int j) { return equal(Kind::kYear, i, j) && equal(Kind::kMonth, i, j); };
        break;
    default:
        return true;
    }
    for (int i = 1; i <= pages; ++i) {
        for (int j = i + 1; j <= pages; ++j) {
            if (same(i, j)) {
                ShowMessageBox(Numbered(LoadResString(message), {i, j}));
                return false;
            }
        }
    }
    return true;
}

// Stops at the first failure, so the user sees one message at a time. The duplicate check comes
// last because keywords not filled in all read as 0, and such pages would be reported as
// duplicates instead of as incomplete.
bool CConsClientFile::ValidateReport()
{
    if (!CheckPeriodsUnchanged())
        return false;
    if (!Table())
        return true;
    const int pages = int(Table()->GetPageCount());
    for (int page = 1; page <= pages; ++page) {
        if (!CheckPageKeywords(page))
            return false;
    }
    return CheckDuplicatePeriods();
}
