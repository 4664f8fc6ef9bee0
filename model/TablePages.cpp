// Page operations across tables and the sorting of pages and variable-area lines.
#include "model/IPageMoveListener.h"
#include "model/PageCopy.h"
#include "model/Table.h"

#include "model/ReportPath.h"
#include "model/TableStatus.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

constexpr int kPastLastPage = 1006;
constexpr qint32 kSwapOwner = -2; // long strings wait under this owner while two pages exchange
constexpr qint32 kFreeOwner = CLongStrings::kFreeOwner;

enum AppendRefusal
{
    kPasswordRefused = 1,
    kNoReport = 2,
};

// An order of cell values for sorting: empty values and numbers before texts, numbers by value,
// texts by their UTF-16 units.
int CompareSortValues(const CellValue& a, const CellValue& b)
{
    const bool aText = a.type == CellValue::Text;
    const bool bText = b.type == CellValue::Text;
    if (aText != bText)
        return aText ? 1 : -1;
    if (aText)
        return QString::compare(a.text, b.text, Qt::CaseSensitive);
    const double x = a.type == CellValue::Number ? a.number : 0.0;
    const double y = b.type == CellValue::Number ? b.number : 0.0;
    return x < y ? -1 : x > y ? 1 : 0;
}

} // namespace

int CTable::HasSameFormat(const CTableFile& other) const
{
    const int rows = m_File.GetRowCount();
    const int columns = m_File.GetColumnCount();
    if (other.GetRowCount() != rows || other.GetColumnCount() != columns ||
        other.GetVarAreaKind() != m_File.GetVarAreaKind() || other.GetVarAreaStart() != m_File.GetVarAreaStart() ||
        other.GetVarAreaCapacity() != m_File.GetVarAreaCapacity())
        return 0;
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= columns; ++col)
            if (other.Cell(row, col).Type() != std::as_const(m_File).Cell(row, col).Type())
                return 0;
    return 1;
}

int CTable::CopyPagesFrom(quint32 sourcePage, CTable& source, quint32 targetPage, quint32 count)
{
    if (IsInFormatState() || source.IsInFormatState() || sourcePage == 0 || targetPage == 0 || count == 0 ||
        !HasSameFormat(source.m_File))
        return TableStatus::kRefused;
    if (sourcePage + count - 1 > source.GetPageCount())
        return kPastLastPage;
    if (targetPage + count - 1 > ReportLayout::kMaxPages)
        return TableStatus::kRefused;
    // Copying a table's pages over themselves would read pages already overwritten.
    if (&source == this && sourcePage < targetPage + count && targetPage < sourcePage + count)
        return TableStatus::kRefused;
    // The source's current page may hold changes its file does not have yet.
    if (source.m_pCurrentPage) {
        const int code = source.m_pCurrentPage->Sync(1);
        if (code != TableStatus::kOk)
            return code;
    }
    if (targetPage + count - 1 > GetPageCount()) {
        const int code = m_File.SetPageCount(targetPage + count - 1);
        if (code != TableStatus::kOk)
            return code;
    }
    m_pWorkPage.reset();
    for (quint32 i = 0; i < count; ++i) {
        const int code = CopyOnePage(source, sourcePage + i, targetPage + i);
        if (code != TableStatus::kOk)
            return code;
    }
    return TableStatus::kOk;
}

int CTable::CopyOnePage(CTable& source, quint32 sourcePage, quint32 targetPage)
{
    int status = TableStatus::kOk;
    std::unique_ptr<CTablePage> from = CTablePage::Open(source.m_File, sourcePage, status);
    if (!from)
        return status;
    std::unique_ptr<CTablePage> opened;
    CTablePage* to = m_pCurrentPage && GetCurrentPage() == targetPage ? m_pCurrentPage.get() : nullptr;
    if (!to) {
        opened = CTablePage::Open(m_File, targetPage, status);
        if (!opened)
            return status;
        to = opened.get();
    }
    if (!to->Reset())
        return TableStatus::kNoMemory;
    // The long texts the page held before are its own no longer.
    m_LongStrings.ReassignPages(qint32(targetPage), kFreeOwner);

    PageCopy::CopyHeaderFields(*from, source.m_File, *to);
    // The formats are the same: the tick lines, the used lines and every value of the page fit this page.
    CellRange tick;
    if (from->GetTickLineArea(tick))
        (void)to->SetTickLineArea(tick);
    if (m_File.GetVarAreaKind() != ReportLayout::VarArea::kNone)
        (void)to->SetUsedVarAreaLines(from->GetUsedVarAreaLines());

    int rows = 0, columns = 0;
    PageCopy::ExpandedSize(m_File, rows, columns);
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= columns; ++col) {
            if (!from->IsCellPresent(row, col) || from->IsCellUnset(row, col))
                continue;
            CellValue value;
            from->GetCellValue(value, row, col);
            if (value.type == CellValue::Text && CLongStrings::HasMarker(value.text)) {
                // A long text gets an entry of its own in this table.
                QString cellText;
                m_LongStrings.InsertVersionMarker(source.StripVersionMarker(value.text), cellText, qint32(targetPage));
                value.text = cellText;
            }
            if (value.type == CellValue::Number || value.type == CellValue::Text)
                (void)to->SetCellValue(value, row, col);
        }
    to->MarkChanged();
    return to == m_pCurrentPage.get() ? TableStatus::kOk : to->Sync(1);
}

CTable* CTable::OpenOtherReport(const QString& path, std::unique_ptr<CTable>& opened)
{
    // The other report may be open already: then that table is read.
    CTable* other = FindOpenTable(path);
    if (!other) {
        // Opening a table creates a missing file: a report that is not there is no report.
        if (!QFileInfo::exists(ReportPath::ResolveExisting(ReportPath::WithReportExtension(path)))) {
            m_nAppendRefusal = kNoReport;
            return nullptr;
        }
        opened = Open(path).table;
        if (!opened) {
            m_nAppendRefusal = kNoReport;
            return nullptr;
        }
        other = opened.get();
    }
    // A table in format state holds pages that do not fit its format in memory.
    if (other == this || other->IsInFormatState()) {
        m_nAppendRefusal = kNoReport;
        return nullptr;
    }
    if (Services().checkFilePassword && !Services().checkFilePassword(other->GetPathName())) {
        m_nAppendRefusal = kPasswordRefused;
        return nullptr;
    }
    return other;
}

int CTable::AppendFromReport(const QString& path)
{
    m_nAppendRefusal = 0;
    if (IsInFormatState())
        return 0;
    std::unique_ptr<CTable> opened;
    CTable* other = OpenOtherReport(path, opened);
    // A report of another format is no refusal: its cells may still be appended by force.
    if (!other || !HasSameFormat(other->m_File))
        return 0;
    const quint32 pages = other->GetPageCount();
    if (pages == 0)
        return 1;
    if (GetPageCount() + pages > ReportLayout::kMaxPages)
        return 0;
    return CopyPagesFrom(1, *other, GetPageCount() + 1, pages) == TableStatus::kOk ? 1 : 0;
}

int CTable::ForceAppendFromReport(const QString& path)
{
    m_nAppendRefusal = 0;
    if (IsInFormatState())
        return 0;
    std::unique_ptr<CTable> opened;
    CTable* other = OpenOtherReport(path, opened);
    if (!other)
        return 0;
    const quint32 pages = other->GetPageCount();
    const quint32 first = GetPageCount() + 1;
    if (pages == 0)
        return 1;
    if (first - 1 + pages > ReportLayout::kMaxPages || m_File.SetPageCount(first - 1 + pages) != TableStatus::kOk)
        return 0;
    if (m_pCurrentPage && m_pCurrentPage->Sync(1) != TableStatus::kOk)
        return 0;
    m_pWorkPage.reset();
    for (quint32 page = 1; page <= pages; ++page)
        if (ForceCopyPage(*other, page, first + page - 1) != TableStatus::kOk)
            return 0;
    return 1;
}

namespace {

// The cells of a table page that hold values, in reading order: row by row, each row from left
// to right, over the expanded table as far as the page uses its variable area.
std::vector<std::pair<int, int>> ValueCellsInReadingOrder(const CTableFile& file, const CTablePage& page,
                                                          bool sourceSide)
{
    int rows = 0, columns = 0;
    PageCopy::ExpandedSize(file, rows, columns);
    std::vector<std::pair<int, int>> cells;
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= columns; ++col) {
            int storedRow = 0, storedCol = 0;
            if (!page.IsCellPresent(row, col) || !file.MapToStoredCell(row, col, storedRow, storedCol))
                continue;
            const int type = file.Cell(storedRow, storedCol).Type();
            // The source gives its numeric and character cells; the target takes them in every
            // cell but its fixed texts.
            const bool holdsValue = sourceSide ? type == ReportLayout::CellFields::kTypeNumeric ||
                                                     type == ReportLayout::CellFields::kTypeCharacter
                                               : type != ReportLayout::CellFields::kTypeTableStyle;
            if (holdsValue)
                cells.emplace_back(row, col);
        }
    return cells;
}

} // namespace

int CTable::ForceCopyPage(CTable& source, quint32 sourcePage, quint32 targetPage)
{
    PageCopy::PagePair pages;
    const int status = PageCopy::OpenPages(source.m_File, sourcePage, m_File, targetPage, pages);
    if (status != TableStatus::kOk)
        return status;
    const std::unique_ptr<CTablePage>& from = pages.first;
    const std::unique_ptr<CTablePage>& to = pages.second;
    PageCopy::CopyHeaderFields(*from, source.m_File, *to);
    if (m_File.GetVarAreaKind() != ReportLayout::VarArea::kNone)
        (void)to->SetUsedVarAreaLines(m_File.GetVarAreaCapacity()); // the whole capacity: never refused
    const auto sourceCells = ValueCellsInReadingOrder(source.m_File, *from, true);
    const auto targetCells = ValueCellsInReadingOrder(m_File, *to, false);
    const size_t count = std::min(sourceCells.size(), targetCells.size());
    for (size_t i = 0; i < count; ++i) {
        const auto [sourceRow, sourceCol] = sourceCells[i];
        const auto [row, col] = targetCells[i];
        if (from->IsCellUnset(sourceRow, sourceCol))
            continue;
        CellValue value;
        from->GetCellValue(value, sourceRow, sourceCol);
        // The target cells are cells of this table, so they map; only a table-style type is ever refused, and a
        // cell of another type than the value's refuses the value, which is then not copied.
        int storedRow = 0, storedCol = 0;
        if (!m_File.MapToStoredCell(row, col, storedRow, storedCol))
            continue;
        const int type = std::as_const(m_File).Cell(storedRow, storedCol).Type();
        if (value.type == CellValue::Number) {
            // A number makes an empty cell numeric, as entering one does.
            if (type == ReportLayout::CellFields::kTypeEmpty)
                (void)m_File.SetCellType(storedRow, storedCol, ReportLayout::CellFields::kTypeNumeric);
            (void)to->SetCellValue(value, row, col);
        } else if (value.type == CellValue::Text && type == ReportLayout::CellFields::kTypeCharacter) {
            QString cellText = source.StripVersionMarker(value.text);
            if (cellText.size() >= CLongStrings::kLongTextLength) {
                QString marker;
                m_LongStrings.InsertVersionMarker(cellText, marker, qint32(targetPage));
                cellText = marker;
            }
            (void)to->SetCellValue(CellValue::OfText(cellText), row, col);
        }
    }
    to->MarkChanged();
    return to->Sync(1);
}

// --- sorting ------------------------------------------------------------------------------------

int CTable::SortValueOfPage(const SortKey& key, quint32 page, CellValue& value)
{
    const int code =
        key.keyword >= 0 ? GetPageKeyword(key.keyword, value, page) : GetCellValue(value, key.row, key.col, page);
    // A key outside the table, or no keyword kind, reads as empty on every page and leaves the order alone; a
    // page that cannot be read stops the sort.
    return code == TableStatus::kOutsideTable || code == TableStatus::kRefused ? TableStatus::kOk : code;
}

int CTable::SwapPages(quint32 a, quint32 b)
{
    PageCopy::PagePair pages;
    int code = PageCopy::OpenPages(m_File, a, m_File, b, pages);
    if (code != TableStatus::kOk)
        return code;
    pages.first->SetPageNo(b);
    pages.second->SetPageNo(a);
    code = pages.first->Sync(1);
    if (code == TableStatus::kOk)
        code = pages.second->Sync(1);
    if (code != TableStatus::kOk)
        return code;
    m_LongStrings.ReassignPages(qint32(a), kSwapOwner);
    m_LongStrings.ReassignPages(qint32(b), qint32(a));
    m_LongStrings.ReassignPages(kSwapOwner, qint32(b));
    if (m_pPageMoveListener)
        m_pPageMoveListener->PagesExchanged(*this, a, b);
    return TableStatus::kOk;
}

bool CTable::MayMovePages(const std::vector<quint32>& moving) const
{
    return moving.empty() || !m_pPageMoveListener || m_pPageMoveListener->MayMovePages(*this, moving);
}

int CTable::SortPages(const std::array<SortKey, 3>& keys)
{
    if (IsInFormatState() || std::none_of(keys.begin(), keys.end(), [](const SortKey& key) { return key.used; }))
        return TableStatus::kRefused;
    const quint32 pages = GetPageCount();
    const quint32 current = GetCurrentPage();
    if (m_pCurrentPage) {
        const int code = m_pCurrentPage->Sync(1);
        if (code != TableStatus::kOk)
            return code;
    }

    // The keys of every page, read once; then a stable order of the pages by them.
    std::vector<std::array<CellValue, 3>> values(pages);
    for (quint32 page = 1; page <= pages; ++page)
        for (size_t k = 0; k < keys.size(); ++k)
            if (keys[k].used) {
                const int code = SortValueOfPage(keys[k], page, values[page - 1][k]);
                if (code != TableStatus::kOk)
                    return code;
            }
    std::vector<quint32> order(pages);
    std::iota(order.begin(), order.end(), 1u);
    std::stable_sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
        for (size_t k = 0; k < keys.size(); ++k) {
            if (!keys[k].used)
                continue;
            const int compared = CompareSortValues(values[a - 1][k], values[b - 1][k]);
            if (compared != 0)
                return keys[k].ascending ? compared < 0 : compared > 0;
        }
        return false;
    });
    std::vector<quint32> moving;
    for (quint32 position = 1; position <= pages; ++position)
        if (order[position - 1] != position)
            moving.push_back(position);
    if (!MayMovePages(moving))
        return TableStatus::kRefused;

    // Exchanges bring each page to its place: position j takes the page first at order[j].
    m_pCurrentPage.reset();
    m_pWorkPage.reset();
    std::vector<quint32> pageAt(pages + 1);   // the original page now at each position
    std::vector<quint32> positionOf(pages + 1);
    std::iota(pageAt.begin(), pageAt.end(), 0u);
    std::iota(positionOf.begin(), positionOf.end(), 0u);
    int code = TableStatus::kOk;
    for (quint32 j = 1; code == TableStatus::kOk && j <= pages; ++j) {
        const quint32 wanted = order[j - 1];
        const quint32 from = positionOf[wanted];
        if (from == j)
            continue;
        code = SwapPages(j, from);
        const quint32 displaced = pageAt[j];
        std::swap(pageAt[j], pageAt[from]);
        positionOf[wanted] = j;
        positionOf[displaced] = from;
    }
    if (current != 0) {
        const int reopened = SetCurrentPage(current);
        if (code == TableStatus::kOk)
            code = reopened;
    }
    return code;
}

int CTable::SortVarArea(const std::array<int, 3>& keyLines, const std::array<bool, 3>& ascending)
{
    if (!m_pCurrentPage || m_File.GetVarAreaKind() == ReportLayout::VarArea::kNone ||
        std::all_of(keyLines.begin(), keyLines.end(), [](int line) { return line == 0; }))
        return TableStatus::kRefused;
    const int used = m_pCurrentPage->GetUsedVarAreaLines();
    // Stable sorts from the last key to the first order the lines by all three keys.
    for (size_t k = keyLines.size(); k-- > 0;) {
        if (keyLines[k] == 0)
            continue;
        if (!m_pCurrentPage->SortVarAreaLines(keyLines[k], ascending[k], 1, used))
            return TableStatus::kRefused;
    }
    return TableStatus::kOk;
}
