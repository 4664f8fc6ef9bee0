/*
 * Binds one report's storage, its table format, its page records and its long strings into a
 * single table object that is opened, changed and flushed as a whole. An opened table enters a
 * registry, where a later request for the same file finds it. Cell and keyword access goes through
 * one page lookup, which yields the current page or a single cached work page. A changed work page
 * is written at once, the current page on a page switch or a flush. Page records are refused while
 * the table is in format state. All tables share one set of services for files, rounding and
 * recalculation.
 */
#include "model/Table.h"

#include "model/LittleEndian.h"
#include "model/ReportFileLayout.h"
#include "model/ReportFileService.h"
#include "model/ReportPath.h"
#include "model/TableRegistry.h"
#include "model/TableStatus.h"
#include "model/TableWriteCheck.h"
#include "model/VarAreaMap.h"

#include <QDir>
#include <QFileInfo>

#include <bit>
#include <cmath>

namespace Layout = ReportLayout;
namespace Kind = ReportLayout::KeywordKind;

namespace {

// Counted in UTF-16 units; SetOriginalPath cuts a longer path to this length without reporting it.
constexpr int kMaxOriginalPath = 258;

// The one set of services shared by all tables. Being a function-local static, it is built on
// first use and keeps its address, which the rounding below relies on.
TableServices& ServicesStore()
{
    static TableServices services;
    return services;
}

// The rounding of the services in force, made when they are set: telling a plain function from any other
// service costs more than the rounding itself.
CTable::Rounding g_CalcRounding;

const CReportFileService& FileService()
{
    static const CReportFileService fallback;
    const CReportFileService* service = ServicesStore().fileService;
    return service ? *service : fallback;
}

QString StreamName(const char16_t* name)
{
    return QString::fromUtf16(name);
}

// Makes two paths comparable as text: a relative path is made absolute, and "a/../b" becomes the
// same text as "b". Letter case is kept, so callers must choose how to compare it.
QString FullPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The stored number of a cell that holds no value.
double UnsetNumber()
{
    // The marker's bits are taken as they are, not converted by value, so that the stored eight
    // bytes equal the marker exactly.
    return std::bit_cast<double>(CTable::UnsetMarker);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Services, registry and pending status

void CTable::SetServices(TableServices services)
{
    ServicesStore() = std::move(services);
    // Rounding keeps the address of the service it is given, so it is built from the stored copy
    // after the move, never from the parameter, which is gone when this function returns.
    g_CalcRounding = Rounding(ServicesStore().roundToDecimals);
}

const TableServices& CTable::Services()
{
    return ServicesStore();
}

// Asked anew for each table that is constructed; without the service the default settings apply.
TableFileSettings CTable::FileSettings()
{
    return ServicesStore().fileSettings ? ServicesStore().fileSettings() : TableFileSettings();
}

// Takes over the new table. One that failed to open is destroyed when the parameter goes out of
// scope, so the caller gets its status and no pointer.
TableOpening CTable::Opened(std::unique_ptr<CTable> table)
{
    TableOpening opening;
    opening.status = table->m_nOpenStatus;
    if (opening.status == TableStatus::kOk)
        opening.table = std::move(table);
    return opening;
}

TableOpening CTable::Open(const QString& path)
{
    return Opened(std::unique_ptr<CTable>(new CTable(path)));
}

// The table only borrows this storage. It must outlive the table, whose destructor still closes
// the streams opened in it, and committing it is left to its holder.
TableOpening CTable::Open(CCompoundStorage* storage)
{
    return Opened(std::unique_ptr<CTable>(new CTable(storage)));
}

// The result is borrowed from the registry and is null when no table matches. A path that does not
// exist on disk matches nothing, even if a table carries that name.
CTable* CTable::FindOpenTable(const QString& path)
{
    // Report names match without regard to case, as the path rule of report files finds them.
    const QString existing = path.isEmpty() ? path : ReportPath::ResolveExisting(path);
    if (existing.isEmpty() || !QFileInfo::exists(existing))
        return nullptr;
    const QString full = FullPath(existing);
    for (CTable* table : CTableRegistry::Tables())
    {
        const QString own = table->LookupPath();
        if (!own.isEmpty() && FullPath(own).compare(full, Qt::CaseInsensitive) == 0)
            return table;
    }
    return nullptr;
}

// The original path takes precedence: once one is set, the table is found under it and no longer
// under the path of its own file.
QString CTable::LookupPath() const
{
    return m_szOriginalPath.isEmpty() ? m_File.Path() : m_szOriginalPath;
}

// Reads four bytes of the header without building a table. The answer 0 covers a file that is
// absent, is not a compound file, cannot be opened, has too short a stream or names more than
// kMaxPages pages, so callers cannot tell these cases apart.
quint32 CTable::ReadPageCountOfFile(const QString& path)
{
    const QString resolved = ReportPath::ResolveExisting(path);
    if (CTable* open = FindOpenTable(resolved))
        return open->GetPageCount(); // the open table holds the file exclusively
    if (!QFileInfo::exists(resolved) || !CCompoundStorage::IsCompoundFile(resolved))
        return 0;
    std::unique_ptr<CCompoundStorage> storage =
        CCompoundStorage::OpenFile(resolved, CCompoundStorage::OpenMode::ReadOnly);
    if (!storage)
        return 0;
    quint32 count = 0;
    if (std::unique_ptr<CCompoundStream> rep =
            storage->OpenStream(StreamName(Layout::kRepStream), StorageAccess::ReadOnly))
    {
        char bytes[4];
        if (rep->ReadAt(Layout::Header::kPageCount, bytes, 4) == 4)
            count = LittleEndian::Get<quint32>(bytes, 0);
        rep.reset();
    }
    storage->Discard(); // opened read-only: nothing to write
    return count > Layout::kMaxPages ? 0 : count;
}

// ---------------------------------------------------------------------------------------------
// Construction and destruction

CTable::CTable(const QString& path) : m_File(FileSettings())
{
    BuildMembers();
    // Tested before any file is touched, so a table refused for lack of room leaves the report
    // unopened.
    if (CTableRegistry::IsFull())
    {
        m_nOpenStatus = TableStatus::kTooManyTables;
        return;
    }
    OpenFromPath(path);
}

CTable::CTable(CCompoundStorage* storage) : m_File(FileSettings())
{
    BuildMembers();
    if (CTableRegistry::IsFull())
    {
        m_nOpenStatus = TableStatus::kTooManyTables;
        return;
    }
    if (!storage)
    {
        m_nOpenStatus = TableStatus::kNotOpened;
        return;
    }
    m_pStorage = storage;
    m_nOpenStatus = OpenTableFile();
}

// Runs first in both constructors, because the page writer has to be in place before anything can
// append a page.
void CTable::BuildMembers()
{
    m_nOpenStatus = TableStatus::kOk;
    // New pages that the table file appends are written as page records.
    m_File.SetNewPageWriter(&CTablePage::WriteNewPage);
}

// The extension is settled first so that the search among open tables and the opening itself use
// the same name. The search comes before the opening because an open table holds its file
// exclusively; in this order the caller gets kAlreadyOpen instead of a plain kNotOpened.
void CTable::OpenFromPath(const QString& path)
{
    const QString reportPath = ReportPath::WithReportExtension(path);
    if (FindOpenTable(reportPath))
    {
        m_nOpenStatus = TableStatus::kAlreadyOpen;
        return;
    }
    if (!FileService().OpenReportStorage(reportPath, m_OwnedStorage))
    {
        m_nOpenStatus = TableStatus::kNotOpened;
        return;
    }
    // m_pStorage is the pointer used for all access, whoever owns the storage. m_OwnedStorage is
    // filled only here, and the rest of the class tests it to tell a report the table opened
    // itself from an embedded one.
    m_pStorage = m_OwnedStorage.get();
    m_nOpenStatus = OpenTableFile();
    if (m_nOpenStatus != TableStatus::kOk)
    {
        // A report that is refused is never written, not even with what opening it would have added.
        m_File.CloseStreams();
        m_OwnedStorage->Discard();
    }
}

// Each failure returns before the table is registered, so the registry holds only tables whose
// streams opened and whose first sync succeeded.
int CTable::OpenTableFile()
{
    m_File.AttachStorage(m_pStorage);
    int code = m_File.OpenTableStreams(StreamName(Layout::kRepStream), StreamName(Layout::kVepStream),
                                       StreamName(Layout::kPageExStream));
    if (code != TableStatus::kOk)
        return code;
    m_File.MarkHeader();
    code = m_File.Sync(0);
    if (code != TableStatus::kOk)
        return code;
    CTableRegistry::Add(this);
    m_LongStrings.Load(*m_pStorage);
    m_nKeywordColor = kDefaultKeywordColor;
    return TableStatus::kOk;
}

// The order of teardown counts: the service is told while the parts of the table still exist, the
// page records go before the streams they work on, and the streams are closed before the storage
// is discarded or released.
CTable::~CTable()
{
    // Called for a table that failed to open as well, so the service can be handed one it has
    // never seen in the registry.
    if (Services().tableDestroyed)
        Services().tableDestroyed(this);
    m_pReadOnlyOps.reset();
    DropFormatChanges();
    // The current page's unsaved changes are dropped: only Flush writes them.
    if (m_pCurrentPage)
        m_pCurrentPage->ClearChanged();
    m_pCurrentPage.reset();
    m_pFormulaSet.reset();
    m_pVarAreaMap.reset();
    CTableRegistry::Remove(this);
    // Work records are written as soon as they change, so nothing of them is left to write.
    m_pWorkPage.reset();
    m_pWorkPage2.reset();
    m_File.CloseStreams();
    // Only an owned storage is discarded or released here. m_bWriteFailed holds the outcome of the
    // latest write, so a flush that succeeds after a failed one clears it and the report is kept.
    if (m_OwnedStorage && (m_bDropOnClose || m_bWriteFailed))
        m_OwnedStorage->Discard();
    if (m_OwnedStorage && !FileService().ReleaseStorage(m_OwnedStorage))
        (void)CheckTableWrite(TableStatus::kWriteFailure); // shown; a destructor has no caller to answer
    m_pStorage = nullptr;
}

// ---------------------------------------------------------------------------------------------
// File, streams and state

QString CTable::GetPathName() const
{
    return m_File.Path();
}

// An empty path is ignored, so a name once set can be replaced but not removed.
void CTable::SetOriginalPath(const QString& path)
{
    if (!path.isEmpty())
        m_szOriginalPath = path.left(kMaxOriginalPath);
}

// Brings back the streams only. CloseStreams leaves the registration and the long strings in
// memory untouched, so neither is repeated here.
int CTable::ReopenStreams()
{
    if (m_File.IsStreamOpen())
        return TableStatus::kOk;
    return m_File.OpenTableStreams(StreamName(Layout::kRepStream), StreamName(Layout::kVepStream),
                                   StreamName(Layout::kPageExStream));
}

void CTable::CloseStreams()
{
    if (m_File.IsStreamOpen())
        m_File.CloseStreams();
}

// With closing equal to 1 the format state is dropped and the header's mark is cleared. With any
// other value the state ends too, but the header is marked and synced, and the result is the code
// of that sync. Outside format state nothing happens and the answer is kOk.
int CTable::DiscardFormatChanges(int closing)
{
    if (!IsInFormatState())
        return TableStatus::kOk;
    if (closing == 1) {
        DropFormatChanges();
        return TableStatus::kOk;
    }
    m_bFormatState = 0;
    m_File.MarkHeader();
    return m_File.Sync(0);
}

// Does nothing outside format state, which is why the destructor can call it unconditionally.
void CTable::DropFormatChanges()
{
    if (!IsInFormatState())
        return;
    m_bFormatState = 0;
    m_File.ClearHeaderMark();
}

// Gives this table its own entries for the long texts of a page copied from another one. A marker
// in such a cell refers to the long strings of the source, so the text is looked up there and
// stored anew here. Works on the current page, whose changes stay in memory until it is synced.
void CTable::CopyLongStringsOfPage(const CTable& source)
{
    if (!m_pCurrentPage)
        return;
    const int kind = m_File.GetVarAreaKind();
    // The format already counts the repeated line once, so only the further repeats are added: 10
    // rows with a row area of capacity 5 give 10 + 4 = 14 rows to scan.
    const int repeats = kind == Layout::VarArea::kNone ? 0 : m_File.GetVarAreaCapacity() - 1;
    const int rows = m_File.GetRowCount() + (kind == Layout::VarArea::kRows ? repeats : 0);
    const int columns = m_File.GetColumnCount() + (kind == Layout::VarArea::kColumns ? repeats : 0);
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= columns; ++col)
        {
            CellValue stored;
            m_pCurrentPage->GetCellValue(stored, row, col);
            if (stored.type != CellValue::Text || !CLongStrings::HasMarker(stored.text))
                continue;
            const QString text = source.StripVersionMarker(stored.text);
            if (text.size() < CLongStrings::kLongTextLength)
                continue;
            QString cellText = QStringLiteral("-1"); // no reference yet: a slot of its own
            InsertVersionMarker(text, cellText);
            // The cell held a text a moment ago, so it takes the marker that replaces it.
            (void)m_pCurrentPage->SetCellValue(CellValue::OfText(cellText), row, col);
        }
}

int CTable::SaveLongStrings()
{
    if (!m_pStorage)
        return TableStatus::kNotOpened;
    return m_LongStrings.Save(*m_pStorage) ? TableStatus::kOk : TableStatus::kWriteFailure;
}

// Beyond WritePendingChanges it also handles format state and commits a report the table owns. The
// outcome is kept in m_bWriteFailed, which makes the destructor discard the owned storage after a
// failure; a call without open streams leaves that flag alone.
int CTable::Flush()
{
    if (!m_File.IsStreamOpen())
        return TableStatus::kNotOpened;
    // In format state the pages still lie in the layout of the format as it was: writing the
    // header alone would leave them unreadable.
    if (IsInFormatState()) {
        const int code = FlushFormatState();
        m_bWriteFailed = code != TableStatus::kOk;
        return code;
    }
    int code = WritePendingChanges();
    // A report the table opened itself is committed here; an embedded one is committed by the
    // document that holds its storage.
    if (code == TableStatus::kOk && m_OwnedStorage)
        code = m_File.CommitStorage();
    m_bWriteFailed = code != TableStatus::kOk;
    return code;
}

// Writes the long strings, then the table file, then the current page, and stops at the first
// failure. The long strings lead so that a failure to save them stops this call before it writes a
// page whose markers refer to them. In format state it answers kOk with nothing written, and it
// never commits the storage.
int CTable::WritePendingChanges()
{
    if (!m_File.IsStreamOpen())
        return TableStatus::kNotOpened;
    if (IsInFormatState())
        return TableStatus::kOk;
    int code = SaveLongStrings();
    if (code == TableStatus::kOk)
        code = m_File.Sync(1);
    if (code == TableStatus::kOk && m_pCurrentPage)
        code = m_pCurrentPage->Sync(1);
    m_bWriteFailed = code != TableStatus::kOk;
    return code;
}

// ---------------------------------------------------------------------------------------------
// Pages

quint32 CTable::GetCurrentPage() const
{
    // Pages count from 1, so 0 is free to mean that there is no current page.
    return m_pCurrentPage ? m_pCurrentPage->GetPageNo() : 0;
}

int CTable::SetCurrentPage(quint32 n)
{
    if (IsInFormatState())
        return TableStatus::kRefused;
    if (GetPageCount() == 0)
    {
        const int code = m_File.SetPageCount(1);
        if (code != TableStatus::kOk)
            return code;
    }
    // A number out of range selects page 1 instead of failing: with 3 pages, both 0 and 4 lead to
    // page 1.
    if (n == 0 || n > GetPageCount())
        n = 1;
    if (GetCurrentPage() == n)
        return TableStatus::kOk;
    if (m_pCurrentPage)
    {
        // The old page is written before it is let go. If that fails, the switch is called off and
        // the old page stays current with its changes.
        const int code = m_pCurrentPage->Sync(1);
        if (code != TableStatus::kOk)
            return code;
    }
    std::unique_ptr<CTablePage> next;
    // If the work page is the one wanted, its record is taken over rather than opened again, so
    // the page does not end up with two records in memory.
    if (m_pWorkPage && m_pWorkPage->GetPageNo() == n)
        next = std::move(m_pWorkPage);
    else
    {
        int status = TableStatus::kOk;
        next = CTablePage::Open(m_File, n, status);
        if (!next)
            return status;
    }
    // Replaced only now, so a page that could not be opened leaves the previous one current.
    m_pCurrentPage = std::move(next);
    return TableStatus::kOk;
}

// Makes a record prepared by the caller the current page. It has to belong to this table's own
// file and lie within its pages; there is no fallback to page 1 as in SetCurrentPage. Ownership
// passes with the call, so a refused record is destroyed.
int CTable::SetCurrentPageRecord(std::unique_ptr<CTablePage> record)
{
    if (IsInFormatState() || !record || &record->TableFile() != &m_File || record->GetPageNo() < 1 ||
        record->GetPageNo() > GetPageCount())
        return TableStatus::kRefused;
    if (m_pCurrentPage)
    {
        const int code = m_pCurrentPage->Sync(1);
        if (code != TableStatus::kOk)
            return code;
    }
    // The work page was written with each change, so the record holds what it held.
    if (m_pWorkPage && m_pWorkPage->GetPageNo() == record->GetPageNo())
        m_pWorkPage.reset();
    m_pCurrentPage = std::move(record);
    return TableStatus::kOk;
}

// Here 0 means "stay where you are", while SetCurrentPage would take it as page 1.
int CTable::GoToPage(quint32 n)
{
    return n == 0 ? TableStatus::kOk : SetCurrentPage(n);
}

// The one way to a page's record; 0 means the current page. The pointer is borrowed and may be
// short-lived, because only one work page is cached: with page 2 current, asking for page 5 and
// then page 6 destroys the record of page 5. On null, `status` tells why.
CTablePage* CTable::PageRecord(quint32 page, int& status)
{
    status = TableStatus::kRefused;
    // In format state the page layout may differ from the format held in memory.
    if (IsInFormatState())
        return nullptr;
    if (page == 0 || page == GetCurrentPage())
    {
        if (m_pCurrentPage)
            status = TableStatus::kOk;
        return m_pCurrentPage.get();
    }
    if (page > GetPageCount())
        return nullptr;
    if (!m_pWorkPage || m_pWorkPage->GetPageNo() != page)
    {
        m_pWorkPage = CTablePage::Open(m_File, page, status);
        if (!m_pWorkPage)
            return nullptr;
    }
    status = TableStatus::kOk;
    return m_pWorkPage.get();
}

// Call this after every change to a record from PageRecord. The current page is written later, on
// a page switch or a flush, but a work page must be written now, since the next lookup may replace
// it. After a failure the work record is destroyed and `record` must not be used again.
int CTable::SaveIfWorkPage(CTablePage* record)
{
    if (record == m_pCurrentPage.get())
        return TableStatus::kOk;
    const int code = record->Sync(1);
    if (code != TableStatus::kOk)
        m_pWorkPage.reset(); // its changes could not be written: read the page again next time
    return code;
}

// ---------------------------------------------------------------------------------------------
// Cell values

bool CTable::InsideTable(int row, int col, int& storedRow, int& storedCol) const
{
    // The stored cell addresses the format (type, decimals), while the page record is addressed by
    // the row and column as given, so callers need both pairs.
    return m_File.MapToStoredCell(row, col, storedRow, storedCol) != 0;
}

double CTable::RoundedToDecimals(double value, int decimals) const
{
    return Services().roundToDecimals ? Services().roundToDecimals(value, decimals) : value;
}

// Rows and columns count from 1. An empty cell is a success with an empty value, not an error. A
// long text comes back as the marker kept in the cell; StripVersionMarker turns it into the text.
int CTable::GetCellValue(CellValue& value, int row, int col, quint32 page)
{
    value = CellValue();
    int storedRow = 0, storedCol = 0;
    if (!InsideTable(row, col, storedRow, storedCol))
        return TableStatus::kOutsideTable;
    int type = 0;
    m_File.GetCellType(storedRow, storedCol, type);
    int decimals = 0;
    m_File.GetDecimals(storedRow, storedCol, decimals);
    // Such a text is part of the format, so it is answered before the page lookup and can be read
    // in format state or without a current page.
    if (type == Layout::CellFields::kTypeTableStyle)
    {
        value.type = CellValue::TableStyle;
        value.text = m_File.TableStyleTextOf(storedRow, storedCol);
        return TableStatus::kOk;
    }
    int status = TableStatus::kOk;
    CTablePage* record = PageRecord(page, status);
    if (!record)
        return status;
    CellValue stored;
    record->GetCellValue(stored, row, col);
    // NaN, an infinity or a number above kLargestValue reads as an empty cell, just like the unset
    // marker.
    const bool noNumber = record->IsCellUnset(row, col) || !std::isfinite(stored.number) ||
                          stored.number > kLargestValue;
    if (stored.type == CellValue::Number && !noNumber)
        value = CellValue::OfNumber(RoundedToDecimals(stored.number, decimals));
    else if (stored.type == CellValue::Text && !stored.text.isEmpty())
        value = stored;
    // Set last, because the assignments above replace the whole value, decimals included.
    value.decimals = decimals;
    return TableStatus::kOk;
}

// Text is accepted only by character cells. A value that is neither text nor number clears the
// cell in the way its type needs: the unset marker for a numeric cell, the empty text for a
// character cell.
int CTable::SetCellValue(const CellValue& value, int row, int col, quint32 page, bool recalc)
{
    int storedRow = 0, storedCol = 0;
    if (!InsideTable(row, col, storedRow, storedCol))
        return TableStatus::kOutsideTable;
    // Table-style texts belong to the format, page values to data state.
    if (value.type == CellValue::TableStyle || IsInFormatState())
        return TableStatus::kRefused;
    int status = TableStatus::kOk;
    CTablePage* record = PageRecord(page, status);
    if (!record)
        return status;
    // The format alone does not decide this: a cell inside the table may still be missing on this
    // particular page.
    if (!record->IsCellPresent(row, col))
        return TableStatus::kOutsideTable;
    // `page` may be 0 for the current page, while the long strings and the recalculation need the
    // real number.
    const quint32 pageNo = record->GetPageNo();

    int type = 0;
    m_File.GetCellType(storedRow, storedCol, type);
    bool written = false;
    if (value.type == CellValue::Text)
        written = type == Layout::CellFields::kTypeCharacter &&
                  WriteTextValue(*record, value.text, row, col, pageNo) == TableStatus::kOk;
    else if (value.type == CellValue::Number)
    {
        // A number entered into a new, empty cell makes it numeric; both types keep 8 bytes in
        // the page, so the page layout stays as it is.
        if (type == Layout::CellFields::kTypeEmpty)
            (void)m_File.SetCellType(storedRow, storedCol, Layout::CellFields::kTypeNumeric); // never refused
        written = record->SetCellValue(value, row, col);
    }
    else if (type == Layout::CellFields::kTypeNumeric)
        written = record->SetCellValue(CellValue::OfNumber(UnsetNumber()), row, col);
    else if (type == Layout::CellFields::kTypeCharacter)
        written = WriteTextValue(*record, QString(), row, col, pageNo) == TableStatus::kOk;
    else
        written = true; // an empty cell holds no value to clear
    if (!written)
        return TableStatus::kRefused;

    const int code = SaveIfWorkPage(record);
    if (code != TableStatus::kOk)
        return code;
    // Runs after the value is stored, so dependents read the new one. While results are being
    // written it is skipped, so that storing a result does not start another recalculation.
    if (recalc && !IsWritingResults() && Services().recalcDependents)
        Services().recalcDependents(*this, row, col, pageNo);
    return TableStatus::kOk;
}

int CTable::WriteTextValue(CTablePage& record, const QString& text, int row, int col, quint32 page)
{
    // A long text lives in the long strings and the cell keeps its marker; a short one frees
    // the entry that the cell referred to before.
    CellValue stored;
    // The old cell text is passed on so that the long strings see which entry the cell already
    // refers to; the same variable brings back the new marker.
    record.GetCellValue(stored, row, col);
    QString cellText = stored.text;
    // The limit itself counts as long: a text of exactly kLongTextLength units goes to the long
    // strings, one unit less stays in the cell.
    if (text.size() >= CLongStrings::kLongTextLength)
        m_LongStrings.InsertVersionMarker(text, cellText, qint32(page));
    else
    {
        if (CLongStrings::HasMarker(cellText))
            m_LongStrings.InsertVersionMarker(QString(), cellText, qint32(page));
        cellText = text;
    }
    return record.SetCellValue(CellValue::OfText(cellText), row, col) ? TableStatus::kOk : TableStatus::kRefused;
}

// Mode 0 reads into `value`; any other mode writes it.
int CTable::AccessCurrentPageCell(int mode, int row, int col, CellValue& value)
{
    if (!m_pCurrentPage)
        return TableStatus::kRefused;
    if (mode == 0)
        return GetCellValue(value, row, col, GetCurrentPage());
    return SetCellValue(value, row, col, GetCurrentPage());
}

// Calculation counts rows and columns from 0, so row0 = 0 and col0 = 1 mean cell B1, read here as
// row 1, column 2. Long texts are resolved, so formulas see the text and not its marker.
int CTable::ReadCellForCalc(int row0, int col0, quint32 page, CellValue& value)
{
    const int code = GetCellValue(value, row0 + 1, col0 + 1, page);
    if (code != TableStatus::kOk)
        return code;
    if (value.type == CellValue::Text) {
        value.text = StripVersionMarker(value.text);
    } else if (value.IsEmpty()) {
        // An empty character cell is the empty text (B1 = "" holds for it), not the number 0.
        int storedRow = 0, storedCol = 0, type = 0;
        if (InsideTable(row0 + 1, col0 + 1, storedRow, storedCol))
            m_File.GetCellType(storedRow, storedCol, type);
        if (type == Layout::CellFields::kTypeCharacter)
            value.type = CellValue::Text;
    }
    return code;
}

// For a single cell. To place many cells of one page, keep one CellPlacement and pass it to the
// other overload, which then reuses its map and page record.
std::optional<CTable::NumberSlot> CTable::PlaceNumberCell(int row0, int col0, quint32 page)
{
    CellPlacement placement(*this, page);
    return PlaceNumberCell(row0, col0, placement);
}

CTable::CellPlacement::CellPlacement(CTable& table, quint32 page) : m_Table(table), m_Page(page), m_Map(table.m_File)
{
}

// Marks the read as done even when no record was found. The record is borrowed from PageRecord, so
// the placement is usable only until another work page is loaded or the current page changes.
const CTablePage* CTable::CellPlacement::ReadRecord()
{
    int status = TableStatus::kOk;
    m_pRecord = m_Table.PageRecord(m_Page, status);
    if (m_pRecord)
        m_Lines = m_pRecord->VarLines();
    m_bRecordRead = true;
    return m_pRecord;
}

// Finds the place of a numeric cell in the page data, so that it can be read and written without
// mapping it again. No slot is given for cells of other types, outside the table or in the
// variable area; those have to go through the general cell functions. The tests on the format come
// first, so the page record is fetched only for a cell that passes them.
std::optional<CTable::NumberSlot> CTable::PlaceNumberCell(int row0, int col0, CellPlacement& placement)
{
    const int row = row0 + 1;
    const int col = col0 + 1;
    int storedRow = 0, storedCol = 0, type = 0;
    if (!placement.m_Map.Map(row, col, storedRow, storedCol))
        return std::nullopt;
    m_File.GetCellType(storedRow, storedCol, type);
    if (type != Layout::CellFields::kTypeNumeric)
        return std::nullopt;
    // Whether a line of the variable area is present, and where, depends on the page.
    if (placement.m_Map.InVarAreaLines(row, col))
        return std::nullopt;
    const CTablePage* record = placement.Record();
    CTablePage::CellPlace place;
    place.storedRow = storedRow;
    place.storedCol = storedCol;
    if (!record || !record->PlaceMappedCell(row, col, place, placement.m_Lines) || place.inVarPart)
        return std::nullopt;
    NumberSlot slot;
    slot.offset = place.offset;
    m_File.GetDecimals(storedRow, storedCol, slot.decimals);
    return slot;
}

// Two outcomes are kept apart: false means the page could not be reached, while true with an empty
// `number` means it was read and the slot holds no number.
bool CTable::ReadNumberSlot(const NumberSlot& slot, quint32 page, std::optional<double>& number)
{
    int status = TableStatus::kOk;
    const CTablePage* record = PageRecord(page, status);
    if (!record)
        return false;
    number = NumberInSlot(*record, slot);
    return true;
}

// Null when the page cannot be had; the reason is dropped. The pointer lives no longer than one
// from PageRecord.
CTablePage* CTable::CalcPageRecord(quint32 page)
{
    int status = TableStatus::kOk;
    return PageRecord(page, status);
}

std::optional<double> CTable::NumberInSlot(const CTablePage& record, const NumberSlot& slot) const
{
    return NumberInSlot(record, slot, CalcRounding());
}

// target() finds only a plain function of exactly the type Rule, which can then be called
// directly; a lambda or another callable leaves m_Rule null and is reached through m_pService.
// Without a service both are null. The service is not copied, so it must outlive this object.
CTable::Rounding::Rounding(const Service& service)
    : m_Rule(service.target<Rule>() ? *service.target<Rule>() : nullptr), m_pService(service ? &service : nullptr)
{
}

// Returns a copy. One kept across SetServices may still hold the previous function, so fetch it
// again after the services change.
CTable::Rounding CTable::CalcRounding()
{
    return g_CalcRounding;
}

double CTable::StoredCalcNumber(double value)
{
    // The option is read from the profile, so it is asked for zero results only.
    return std::fabs(value) <= kZeroResult ? StoredCalcNumber(value, ZeroResultsShown()) : value;
}

// A result within kZeroResult of zero, on either side, becomes the unset marker and the cell reads
// as empty. When zero results are shown, the tiny value is stored as it is, not flattened to 0.
double CTable::StoredCalcNumber(double value, bool zeroResultsShown)
{
    return std::fabs(value) <= kZeroResult && !zeroResultsShown ? UnsetNumber() : value;
}

bool CTable::ZeroResultsShown()
{
    return Services().showZeroResult && Services().showZeroResult();
}

// Writes straight to the offset, with no check of the cell's type and no recalculation, so the
// slot must come from PlaceNumberCell. If saving a work page fails, `record` is destroyed and the
// caller must not touch it again.
int CTable::StoreCalcNumber(CTablePage& record, const NumberSlot& slot, double value)
{
    if (!record.SetFixedNumberAt(slot.offset, StoredCalcNumber(value)))
        return TableStatus::kRefused;
    return SaveIfWorkPage(&record);
}

// The general counterpart of StoreCalcNumber, for cells of any type. A hidden zero is therefore
// passed as an empty value, and SetCellValue clears the cell in the way its type needs.
int CTable::StoreCalcResult(int row0, int col0, quint32 page, const CellValue& value)
{
    // The option is read from the profile, so it is asked for zero results only.
    const bool zeroResult = value.type == CellValue::Number && std::fabs(value.number) <= kZeroResult;
    if (zeroResult && !ZeroResultsShown())
        return SetCellValue(CellValue(), row0 + 1, col0 + 1, page);
    return SetCellValue(value, row0 + 1, col0 + 1, page);
}

void CTable::InsertVersionMarker(const QString& text, QString& cellText)
{
    m_LongStrings.InsertVersionMarker(text, cellText, qint32(GetCurrentPage()));
}

// ---------------------------------------------------------------------------------------------
// Keywords

int CTable::AccessKeywordCell(int mode, int kind, int& row, int& col)
{
    if (kind < 0 || kind >= Kind::kCount)
        return TableStatus::kRefused;
    // Both custom kinds share one position in the table, kept under kCustom.
    if (kind == Kind::kCustomText)
        kind = Kind::kCustom;
    if (mode == 0)
    {
        row = m_File.GetKeywordRow(kind);
        col = m_File.GetKeywordCol(kind);
        // 0 and 0 mean that the keyword has no cell, so they are handed back without mapping.
        if (row != 0 && col != 0)
            m_File.MapToDisplayCell(row, col, row, col);
        return TableStatus::kOk;
    }
    int storedRow = 0, storedCol = 0;
    // Setting row 0 and column 0 skips the mapping and stores 0, 0, which takes the keyword's cell
    // away.
    if (row != 0 || col != 0)
    {
        if (!InsideTable(row, col, storedRow, storedCol))
            return TableStatus::kOutsideTable;
    }
    m_File.SetKeywordCell(kind, storedRow, storedCol);
    // One bit for each kind: kind 3 sets the value 8. The range check above keeps the shift within
    // the kinds that exist.
    m_nChangedKeywordKinds |= 1u << kind;
    m_bFormulasChanged = 1;
    return TableStatus::kOk;
}

std::optional<CTable::CellPosition> CTable::KeywordCell(int kind) const
{
    if (kind < 0 || kind >= Kind::kCount)
        return std::nullopt;
    if (kind == Kind::kCustomText)
        kind = Kind::kCustom;
    const int row = m_File.GetKeywordRow(kind);
    const int col = m_File.GetKeywordCol(kind);
    if (row == 0 || col == 0)
        return std::nullopt;
    CellPosition cell;
    m_File.MapToDisplayCell(row, col, cell.row, cell.col);
    return cell;
}

int CTable::GetPageKeyword(int kind, CellValue& value, quint32 page)
{
    value = CellValue();
    if (kind < 0 || kind >= Kind::kCount)
        return TableStatus::kRefused;
    int status = TableStatus::kOk;
    CTablePage* record = PageRecord(page, status);
    // A refusal is passed on, and any other reason for having no record is reported as
    // kReadFailure.
    if (!record)
        return status == TableStatus::kRefused ? TableStatus::kRefused : TableStatus::kReadFailure;
    record->GetKeywordValue(kind, value);
    return TableStatus::kOk;
}

int CTable::SetPageKeyword(int kind, const CellValue& value, quint32 page, bool recalc)
{
    if (kind < 0 || kind >= Kind::kCount)
        return TableStatus::kRefused;
    // The custom keyword is one keyword: its value goes where the table's type keeps it.
    if (kind == Kind::kCustom || kind == Kind::kCustomText)
        kind = m_File.IsCustomKeywordNumeric() ? Kind::kCustom : Kind::kCustomText;
    int status = TableStatus::kOk;
    CTablePage* record = PageRecord(page, status);
    if (!record)
        return status;
    const quint32 pageNo = record->GetPageNo();
    int code = record->SetKeywordValue(kind, value);
    if (code == TableStatus::kOk)
        code = SaveIfWorkPage(record);
    if (code != TableStatus::kOk)
        return code == TableStatus::kRefused ? code : TableStatus::kWriteFailure;
    // Comes after the save, so the recalculation finds the new keyword value in the page.
    if (recalc && Services().recalcPage)
        Services().recalcPage(*this, pageNo);
    return TableStatus::kOk;
}

int CTable::ClearKeywordOnAllPages(int kind)
{
    if (kind < 0 || kind >= Kind::kCount)
        return TableStatus::kRefused;
    if (kind == Kind::kCustomText)
        kind = Kind::kCustom;
    // Pages cannot be reached in format state, so the wish is kept as a bit for this kind and the
    // call succeeds with no page changed yet.
    if (IsInFormatState()) {
        m_nPendingKeywordClears |= 1u << kind;
        return TableStatus::kOk;
    }
    // The empty value has to match what the keyword holds: the empty text for names, numbers kept
    // as text and dates, 0 for the others. The custom keyword goes by its current type.
    const bool text = kind == Kind::kUnitName || kind == Kind::kUnitNumber || kind == Kind::kDate ||
                      (kind == Kind::kCustom && !m_File.IsCustomKeywordNumeric());
    const CellValue empty = text ? CellValue::OfText(QString()) : CellValue::OfNumber(0);
    for (quint32 page = 1; page <= GetPageCount(); ++page) {
        // Recalculation is turned off for these writes. The first failure ends the loop, and the
        // pages before it stay cleared.
        if (const int code = SetPageKeyword(kind, empty, page, false); code != TableStatus::kOk)
            return code;
    }
    return TableStatus::kOk;
}

int CTable::AccessCurrentPageKeyword(int mode, int kind, CellValue& value)
{
    if (!m_pCurrentPage)
        return TableStatus::kRefused;
    if (mode == 0)
        return GetPageKeyword(kind, value, GetCurrentPage());
    return SetPageKeyword(kind, value, GetCurrentPage());
}

// ---------------------------------------------------------------------------------------------
// The no-calculation mark

int CTable::SetPageCalculated(int flag)
{
    if (!m_pCurrentPage)
        return TableStatus::kRefused;
    // The record stores the opposite of the flag: any nonzero flag writes 0, and flag 0 writes 1.
    // The change stays in memory until the page is synced.
    m_pCurrentPage->SetNoCalcMark(flag != 0 ? 0 : 1);
    return TableStatus::kOk;
}

int CTable::IsCurrentPageCalculated() const
{
    return m_pCurrentPage && m_pCurrentPage->GetNoCalcMark() == 0 ? 1 : 0;
}

// Page 0 answers 0 here instead of standing for the current page. A page that cannot be read also
// counts as not calculated.
int CTable::IsPageCalculated(quint32 page)
{
    if (page == 0)
        return 0;
    int status = TableStatus::kOk;
    CTablePage* record = PageRecord(page, status);
    return record && record->GetNoCalcMark() == 0 ? 1 : 0;
}
