// The variable area of the table: one row (or column) of the format that a page repeats up to
// its capacity, each page using as many lines as it needs.
#include "model/CombinedCellCode.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/VarAreaMap.h"

#include <functional>

namespace VarArea = ReportLayout::VarArea;

namespace {

// CheckVarAreaLine picks one of the last three codes below, and the callers pass it on unchanged.
constexpr int kCountOutOfRange = 1070;
constexpr int kAreaExists = 1140;
constexpr int kTableStyleOnLine = 1150;
constexpr int kCombinedOnLine = 1175;
constexpr int kFormulaOnLine = 1190;

// Formula areas are kept in expanded coordinates, which move when the variable area changes:
// they are taken to stored cells before the change and given back after it.
void KeepFormulasInPlace(CTableFile& file, const std::function<void()>& change)
{
    // Both mappings depend on the area in force, so the stored ranges must be complete before
    // change() runs. Keys are kept instead of record addresses, and each formula is looked up
    // again afterwards.
    std::vector<std::pair<quint32, CellRange>> stored;
    file.Formulas().ForEach([&](quint32 key, const CellFormulaRecord& formula) {
        CellRange range;
        // A formula whose area has no stored counterpart is left out and keeps its coordinates as
        // they are.
        if (file.MapToStoredRange(formula.area, range))
            stored.emplace_back(key, range);
    });
    change();
    // The same stored cells are now expanded through the new area. Every key must still exist
    // here, so change() may alter the area but must not remove formulas.
    for (const auto& [key, range] : stored)
        file.MapToDisplayRange(range, file.Formulas().Find(key)->area);
    if (!stored.empty())
        file.MarkFormulaBlockChanged();
}

} // namespace

// Walks the candidate line cell by cell and returns the code of the first obstacle. For rows with
// start 3 in a table of 5 columns it looks at (3,1) to (3,5); for columns with start 3 it looks at
// (1,3), (2,3) and so on. Within one cell the table style is tested before combination and
// formula.
int CTable::CheckVarAreaLine(int kind, int start) const
{
    const int across = kind == VarArea::kRows ? m_File.GetColumnCount() : m_File.GetRowCount();
    for (int i = 1; i <= across; ++i) {
        const int row = kind == VarArea::kRows ? start : i;
        const int col = kind == VarArea::kRows ? i : start;
        if (m_File.Cell(row, col).Type() == ReportLayout::CellFields::kTypeTableStyle)
            return kTableStyleOnLine;
        if (m_File.GetCombineCode(row, col) != CombinedCellCode::kNone)
            return kCombinedOnLine;
        if (m_File.HasCellFormula(row, col))
            return kFormulaOnLine;
    }
    return TableStatus::kOk;
}

// Mode 0 fills the three references from the file. In any other mode they are inputs: kNone as
// kind removes the area, rows or columns define a new one. A change needs format state, and an
// existing area must be removed before another can be defined.
int CTable::AccessVarArea(int mode, int& kind, int& start, int& count)
{
    if (mode == 0) {
        const VarAreaShape area = VarArea();
        kind = area.kind;
        start = area.start;
        count = area.capacity;
        return TableStatus::kOk;
    }
    if (!IsInFormatState())
        return TableStatus::kRefused;
    const int current = m_File.GetVarAreaKind();
    if (kind == VarArea::kNone) {
        if (current == VarArea::kNone)
            return TableStatus::kOk;
        // Read before SetVarArea zeroes them, because FollowVarAreaChange needs the old position
        // and size.
        const int oldStart = m_File.GetVarAreaStart();
        const int oldCapacity = m_File.GetVarAreaCapacity();
        KeepFormulasInPlace(m_File, [this] {
            m_File.SetVarArea(VarArea::kNone, 0, 0);
            if (m_pVarAreaMap)
                m_pVarAreaMap->RemoveArea();
        });
        m_bVarAreaRemoved = 1;
        m_bStructureChanged = 1;
        m_pFormulaSet.reset();
        // The repeated line remains as one ordinary line, so the size goes from the old capacity
        // to 1.
        FollowVarAreaChange(current, oldStart, oldCapacity, 1);
        return TableStatus::kOk;
    }
    if (current != VarArea::kNone)
        return kAreaExists;
    if (kind != VarArea::kRows && kind != VarArea::kColumns)
        return TableStatus::kRefused;
    const int lines = kind == VarArea::kRows ? m_File.GetRowCount() : m_File.GetColumnCount();
    const int limit = kind == VarArea::kRows ? ReportLayout::kMaxRows : ReportLayout::kMaxColumns;
    if (start < 1 || start > lines)
        return TableStatus::kOutsideTable;
    // With 10 lines in the table the count may be at most limit - 10.
    if (count < 1 || lines + count > limit)
        return kCountOutOfRange;
    // Checked before anything is altered, so a refusal leaves the table as it was.
    const int code = CheckVarAreaLine(kind, start);
    if (code != TableStatus::kOk)
        return code;
    KeepFormulasInPlace(m_File, [&] {
        m_File.SetVarArea(kind, start, count);
        if (m_pVarAreaMap)
            m_pVarAreaMap->DefineArea(kind, start, count);
    });
    m_bStructureChanged = 1;
    m_pFormulaSet.reset();
    // The reverse of removal: one ordinary line grows to `count` lines.
    FollowVarAreaChange(kind, start, 1, count);
    return TableStatus::kOk;
}

CTable::VarAreaShape CTable::VarArea() const
{
    return {m_File.GetVarAreaKind(), m_File.GetVarAreaStart(), m_File.GetVarAreaCapacity()};
}

// Changes only the capacity; kind and start stay. It needs format state and an existing area.
int CTable::SetVarAreaSize(int count)
{
    const int kind = m_File.GetVarAreaKind();
    if (!IsInFormatState() || kind == VarArea::kNone)
        return TableStatus::kRefused;
    const int lines = kind == VarArea::kRows ? m_File.GetRowCount() : m_File.GetColumnCount();
    const int limit = kind == VarArea::kRows ? ReportLayout::kMaxRows : ReportLayout::kMaxColumns;
    if (count < 1 || lines + count > limit)
        return kCountOutOfRange;
    // An unchanged capacity returns before the structure is marked as changed, and the formula set
    // is kept.
    if (count == m_File.GetVarAreaCapacity())
        return TableStatus::kOk;
    const int oldCapacity = m_File.GetVarAreaCapacity();
    KeepFormulasInPlace(m_File, [&] {
        m_File.SetVarArea(kind, m_File.GetVarAreaStart(), count);
        if (m_pVarAreaMap)
            m_pVarAreaMap->ResizeArea(count);
    });
    m_bStructureChanged = 1;
    m_pFormulaSet.reset();
    FollowVarAreaChange(kind, m_File.GetVarAreaStart(), oldCapacity, count);
    return TableStatus::kOk;
}

// Mode 0 reads the used lines of the current page, any other mode sets them. Without an area the
// line counts as used once, so reading gives 1 and setting is refused.
int CTable::AccessVarAreaUsed(int mode, int& count)
{
    if (m_File.GetVarAreaKind() == VarArea::kNone) {
        if (mode == 0)
            count = 1;
        return mode == 0 ? TableStatus::kOk : TableStatus::kRefused;
    }
    if (!m_pCurrentPage)
        return TableStatus::kRefused;
    if (mode == 0) {
        count = m_pCurrentPage->GetUsedVarAreaLines();
        return TableStatus::kOk;
    }
    return m_pCurrentPage->SetUsedVarAreaLines(count) ? TableStatus::kOk : TableStatus::kRefused;
}

// Nullopt means that an area exists but no page is open to tell its use; without an area the
// answer is 1 even then.
std::optional<int> CTable::UsedVarAreaLines() const
{
    if (m_File.GetVarAreaKind() == VarArea::kNone)
        return 1;
    if (!m_pCurrentPage)
        return std::nullopt;
    return m_pCurrentPage->GetUsedVarAreaLines();
}

int CTable::GetVarAreaCount(quint32 page)
{
    if (IsInFormatState() || page == 0 || page > GetPageCount())
        return 0;
    // The open page answers from its object, which may hold a count not yet written; other pages
    // are read from the file.
    if (page == GetCurrentPage())
        return m_pCurrentPage->GetUsedVarAreaLines();
    return ReadUsedVarLines(m_File, page);
}
