// Format state: entering it, leaving it, and rewriting every page when the format no longer
// fits the layout the pages are stored in.
#include "model/PageCopy.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/VarAreaMap.h"

#include <algorithm>
#include <utility>

namespace Layout = ReportLayout;

namespace {

QString Name(const char16_t* name)
{
    return QString::fromUtf16(name);
}

// The streams of the report, and the temporary names its streams carry while the pages are
// rewritten.
struct StreamNames
{
    QString rep;
    QString vep;
    QString pageEx;
};

StreamNames LiveStreams()
{
    return {Name(Layout::kRepStream), Name(Layout::kVepStream), Name(Layout::kPageExStream)};
}

StreamNames RewriteStreams()
{
    return {Name(Layout::kRepRewriteStream), Name(Layout::kVepRewriteStream), Name(Layout::kPageExRewriteStream)};
}

// False when a stream of the names stays (one still open).
bool DestroyStreams(CCompoundStorage& storage, const StreamNames& names)
{
    bool destroyed = true;
    for (const QString& name : {names.rep, names.vep, names.pageEx})
        if (storage.HasElement(name) && !storage.DestroyElement(name))
            destroyed = false;
    return destroyed;
}

// Renames the three streams; on a failure the ones renamed already get their names back.
bool RenameStreams(CCompoundStorage& storage, const StreamNames& from, const StreamNames& to)
{
    const QString sources[] = {from.rep, from.vep, from.pageEx};
    const QString targets[] = {to.rep, to.vep, to.pageEx};
    for (int i = 0; i < 3; ++i) {
        if (!storage.RenameElement(sources[i], targets[i])) {
            // The source names were freed by the renames being undone, so each stream gets its own back.
            for (int back = i - 1; back >= 0; --back)
                (void)storage.RenameElement(targets[back], sources[back]);
            return false;
        }
    }
    return true;
}

int OpenStreams(CTableFile& file, const StreamNames& names)
{
    return file.OpenTableStreams(names.rep, names.vep, names.pageEx);
}

quint32 StrideOf(const CTableFile& file)
{
    qint64 bytes = Layout::PageSlot::kStrideOverhead;
    for (int row = 1; row <= file.GetRowCount(); ++row)
        for (int col = 1; col <= file.GetColumnCount(); ++col)
            bytes += file.CellValueSize(row, col);
    return quint32(bytes);
}

bool IsIdentity(const CVarAreaMap& map, int rows, int columns)
{
    if (map.Rows() != rows || map.Columns() != columns)
        return false;
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= columns; ++col) {
            const CVarAreaMap::Entry entry = map.At(row, col);
            if (entry.row != row || entry.col != col)
                return false;
        }
    return true;
}

std::vector<int> TextWidths(CTableFile& file)
{
    std::vector<int> widths;
    for (int col = 1; col <= file.GetColumnCount(); ++col)
        widths.push_back(file.GetTextWidth(col));
    return widths;
}

} // namespace

int CTable::EnterFormatState()
{
    if (IsInFormatState())
        return TableStatus::kRefused;
    // The pages and the header as they stand go to the file first: leaving format state reads
    // the pages back in this layout, and dropping the format's changes reads this header.
    if (m_pCurrentPage) {
        const int code = m_pCurrentPage->Sync(1);
        if (code != TableStatus::kOk)
            return code;
    }
    const int code = m_File.Sync(1);
    if (code != TableStatus::kOk)
        return code;
    m_pCurrentPage.reset();
    m_pWorkPage.reset();
    m_pWorkPage2.reset();

    m_nFormatStartStride = m_File.GetPageStride();
    m_nFormatStartDataStart = m_File.GetPageDataStart();
    m_FormatStartTextWidths = TextWidths(m_File);
    m_pVarAreaMap = std::make_unique<CVarAreaMap>(m_File.GetRowCount(), m_File.GetColumnCount(),
                                                  m_File.GetVarAreaKind(), m_File.GetVarAreaStart(),
                                                  m_File.GetVarAreaCapacity());
    m_bStructureChanged = 0;
    m_bFormulasChanged = 0;
    m_bVarAreaRemoved = 0;
    m_nChangedKeywordKinds = 0;
    m_bFormatState = 1;
    return TableStatus::kOk;
}

bool CTable::PagesNeedRewrite() const
{
    if (GetPageCount() == 0)
        return false;
    if (m_bStructureChanged || m_bVarAreaRemoved)
        return true;
    int rows = 0, columns = 0;
    PageCopy::ExpandedSize(m_File, rows, columns);
    if (m_pVarAreaMap && !IsIdentity(*m_pVarAreaMap, rows, columns))
        return true;
    auto& file = const_cast<CTableFile&>(m_File);
    return StrideOf(m_File) != m_nFormatStartStride || m_File.GetFormatAreaSize() > m_nFormatStartDataStart ||
           TextWidths(file) != m_FormatStartTextWidths;
}

int CTable::LeaveFormatState(int recalc)
{
    if (!IsInFormatState())
        return TableStatus::kRefused;
    int code = TableStatus::kOk;
    if (PagesNeedRewrite()) {
        code = RewritePagesInNewLayout();
    } else {
        m_File.MarkHeader();
        code = m_File.Sync(1);
    }
    if (code != TableStatus::kOk)
        return code; // still in format state; the file holds what it held before

    m_bFormatState = 0;
    m_pVarAreaMap.reset();
    m_nChangedKeywordKinds = 0;
    const int cleared = ApplyPendingKeywordClears();
    const bool changed = m_bStructureChanged || m_bFormulasChanged;
    if (changed)
        m_pFormulaSet.reset();
    if (recalc == 1 && changed && !m_bSaving && Services().recalcTable)
        Services().recalcTable(*this);
    return cleared;
}

int CTable::ApplyPendingKeywordClears()
{
    const quint32 pending = std::exchange(m_nPendingKeywordClears, 0);
    int firstFailure = TableStatus::kOk;
    for (int kind = 0; kind < ReportLayout::KeywordKind::kCount; ++kind)
        if (pending & (1u << kind)) {
            const int code = ClearKeywordOnAllPages(kind);
            if (firstFailure == TableStatus::kOk)
                firstFailure = code;
        }
    return firstFailure;
}

int CTable::FlushFormatState()
{
    int code = SaveLongStrings();
    if (code != TableStatus::kOk)
        return code;
    const qint32 structureChanged = m_bStructureChanged;
    const qint32 formulasChanged = m_bFormulasChanged;
    const qint32 varAreaRemoved = m_bVarAreaRemoved;
    const quint32 changedKeywordKinds = m_nChangedKeywordKinds;
    code = LeaveFormatState(0);
    if (code == TableStatus::kOk)
        code = EnterFormatState();
    if (code != TableStatus::kOk)
        return code;
    m_bStructureChanged = structureChanged;
    m_bFormulasChanged = formulasChanged;
    m_bVarAreaRemoved = varAreaRemoved;
    m_nChangedKeywordKinds = changedKeywordKinds;
    return m_OwnedStorage ? m_File.CommitStorage() : TableStatus::kOk;
}

int CTable::RewritePagesInNewLayout()
{
    if (!m_pStorage || m_File.IsReadOnly())
        return TableStatus::kWriteFailure;
    const quint32 pages = GetPageCount();
    CCompoundStorage& storage = *m_pStorage;

    // The streams of the old layout step aside under the temporary names, where a second table
    // file reads the pages in the layout they were written in; the new layout is built under
    // the report's own names (the page records extend and rebuild those). Only when every page
    // is copied do the old streams go; until then a failure puts them back.
    m_File.CloseStreams();
    // Streams left over from an earlier attempt go first; one that stays makes the renames below fail.
    if (!DestroyStreams(storage, RewriteStreams()) || !RenameStreams(storage, LiveStreams(), RewriteStreams())) {
        const int reopened = OpenStreams(m_File, LiveStreams());
        return reopened != TableStatus::kOk ? reopened : TableStatus::kWriteFailure;
    }
    CTableFile oldFile(FileSettings());
    oldFile.AttachStorage(m_pStorage);
    auto giveUp = [&](int code) {
        oldFile.CloseStreams();
        m_File.CloseStreams();
        // The old streams take their names back; without them the report is not reopened on the new ones.
        if (!DestroyStreams(storage, LiveStreams()) || !RenameStreams(storage, RewriteStreams(), LiveStreams())) {
            m_bWriteFailed = 1; // the report keeps its file as it was
            return TableStatus::kWriteFailure;
        }
        m_File.SetPageCountField(pages);
        const int reopened = OpenStreams(m_File, LiveStreams());
        return reopened != TableStatus::kOk ? reopened : code;
    };

    int code = OpenStreams(oldFile, RewriteStreams());
    if (code == TableStatus::kOk) {
        oldFile.MarkHeader();
        code = oldFile.Sync(0);
    }
    if (code == TableStatus::kOk)
        code = OpenStreams(m_File, LiveStreams());
    if (code != TableStatus::kOk)
        return giveUp(code);
    m_File.SetPageCountField(0);
    m_File.MarkHeader();
    code = m_File.Sync(1);
    if (code == TableStatus::kOk)
        code = m_File.SetPageCount(pages);
    for (quint32 page = 1; code == TableStatus::kOk && page <= pages; ++page)
        code = CopyPageIntoNewLayout(oldFile, page);
    if (code != TableStatus::kOk)
        return giveUp(code);

    oldFile.CloseStreams();
    if (!DestroyStreams(storage, RewriteStreams()))
        return TableStatus::kWriteFailure;
    m_File.MarkHeader();
    return m_File.Sync(0);
}

int CTable::CopyPageIntoNewLayout(CTableFile& oldFile, quint32 page)
{
    PageCopy::PagePair pages;
    const int status = PageCopy::OpenPages(oldFile, page, m_File, page, pages);
    if (status != TableStatus::kOk)
        return status;
    CTablePage* from = pages.first.get();
    CTablePage* to = pages.second.get();

    PageCopy::CopyHeaderFields(*from, oldFile, *to);
    if (oldFile.GetVarAreaKind() != Layout::VarArea::kNone &&
        oldFile.GetVarAreaKind() == m_File.GetVarAreaKind())
        // A count within the capacity of the kept area is never refused.
        (void)to->SetUsedVarAreaLines(std::min(from->GetUsedVarAreaLines(), m_File.GetVarAreaCapacity()));

    const CVarAreaMap& map = *m_pVarAreaMap;
    CellRange tick;
    if (from->GetTickLineArea(tick) && tick.first.row != 0) {
        const CVarAreaMap::Entry first = map.At(tick.first.row, tick.first.col);
        const CVarAreaMap::Entry last = map.At(tick.last.row, tick.last.col);
        // Lines inserted inside the area may grow it past what a page keeps: then the page has no tick lines.
        const CellRange moved{{0, qint16(first.row), qint16(first.col)}, {0, qint16(last.row), qint16(last.col)}};
        if (first.row != 0 && first.col != 0 && last.row != 0 && last.col != 0 && !to->SetTickLineArea(moved))
            (void)to->SetTickLineArea({});
    }

    // Every value moves from the cell's old place to the place the map gives; a value whose cell
    // went, or whose cell can no longer hold it, is dropped.
    for (int row = 1; row <= map.Rows(); ++row)
        for (int col = 1; col <= map.Columns(); ++col) {
            const CVarAreaMap::Entry moved = map.At(row, col);
            if (moved.row == 0 || moved.col == 0 || !from->IsCellPresent(row, col) || from->IsCellUnset(row, col) ||
                !to->IsCellPresent(moved.row, moved.col))
                continue;
            CellValue value;
            from->GetCellValue(value, row, col);
            // A cell whose new type cannot hold the value refuses it: the value is dropped, as said above.
            if (value.type == CellValue::Number || value.type == CellValue::Text)
                (void)to->SetCellValue(value, moved.row, moved.col);
        }
    to->MarkChanged();
    return to->Sync(1);
}
