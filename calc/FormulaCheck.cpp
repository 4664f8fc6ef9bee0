#include "calc/FormulaCheck.h"

#include "calc/CalcAreaList.h"
#include "calc/Lexer.h"
#include "calc/RecalcStatement.h"
#include "calc/RecalcTexts.h"
#include "calc/RecycledBlocks.h"
#include "calc/RunContext.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "model/IRunContext.h"
#include "model/ReadOnlyOperations.h"
#include "model/StoredCellMap.h"
#include "model/Table.h"
#include "model/TableStatus.h"

#include <algorithm>
#include <memory_resource>
#include <numeric>
#include <utility>

namespace {

constexpr int kEscapeCode = 108;

int ProfileInt(const char* section, const char* entry, int defaultValue)
{
    CConfigProfile* profile = GlobalServices().GetPersonalProfile();
    return profile ? profile->GetProfileInt(QLatin1String(section), QLatin1String(entry), defaultValue)
                   : defaultValue;
}

// A stored formula as the check pass visits it: its first stored cell and its record.
struct StoredFormula
{
    int row;
    int col;
    CellRange stored; // the record's area in stored cells
    quint32 key;      // the record's key in the formula map
    CellFormulaRecord record;
};

// Where a stored formula's record lies, and its first stored cell.
struct FormulaPlace
{
    int row;
    int col;
    CellRange stored;
    quint32 key;
    const CellFormulaRecord* record;
    bool operator<(const FormulaPlace& other) const { return row != other.row ? row < other.row : col < other.col; }
};

// Whether the cell is one HasStoredFormula accepts and names the record of `key` (a record of the map) as its own.
inline bool CellNamesRecord(const CTableFile& file, int row, int col, quint32 key)
{
    const CellRecord& cell = file.Cell(row, col);
    return key != 0 && cell.Id() == key && cell.Get(ReportLayout::CellFields::kFormulaMark) != 0 &&
           cell.Type() != ReportLayout::CellFields::kTypeTableStyle;
}

// Sorts `places` by row and column: counted into their rows in one pass (the map hands them out in no
// order, and a comparison sort of many formulas costs more than the check of each), then each row by column.
void SortByCell(std::pmr::vector<FormulaPlace>& places)
{
    if (std::is_sorted(places.begin(), places.end()))
        return;
    const auto [lowest, highest] = std::minmax_element(
        places.begin(), places.end(), [](const FormulaPlace& a, const FormulaPlace& b) { return a.row < b.row; });
    const int firstRow = lowest->row;
    std::pmr::vector<size_t> rowEnds(size_t(highest->row - firstRow) + 1, 0, places.get_allocator());
    for (const FormulaPlace& place : places)
        ++rowEnds[size_t(place.row - firstRow)];
    std::partial_sum(rowEnds.begin(), rowEnds.end(), rowEnds.begin());
    std::pmr::vector<FormulaPlace> byRow(places.size(), places.get_allocator());
    for (auto place = places.rbegin(); place != places.rend(); ++place)
        byRow[--rowEnds[size_t(place->row - firstRow)]] = *place;
    // rowEnds now holds where each row begins.
    for (size_t row = 0; row < rowEnds.size(); ++row) {
        const auto begin = byRow.begin() + qsizetype(rowEnds[row]);
        const auto end = row + 1 < rowEnds.size() ? byRow.begin() + qsizetype(rowEnds[row + 1]) : byRow.end();
        if (!std::is_sorted(begin, end))
            std::sort(begin, end);
    }
    places.swap(byRow);
}

// The formulas found by walking the stored cells row by row: at each cell that names a record as its own and is that
// record's first stored cell. None when a record is not found so (one outside the table, one whose first cell names
// another record): when all are, no two share a first cell, and the sort by first cell gives the same formulas in
// the same order.
std::optional<std::pmr::vector<StoredFormula>> StoredFormulasByWalk(const CTableFile& file, const CStoredCellMap& map,
                                                                    std::pmr::memory_resource* scratch)
{
    std::pmr::vector<StoredFormula> formulas(scratch);
    formulas.reserve(size_t(file.GetFormulaCount()));
    const CKeyedRecordMap<CellFormulaRecord>& records = file.Formulas();
    const int rows = file.GetRowCount();
    const int cols = file.GetColumnCount();
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col) {
            const CellRecord& cell = file.Cell(row, col);
            if (cell.Get(ReportLayout::CellFields::kFormulaMark) == 0 || cell.Id() == 0 ||
                cell.Type() == ReportLayout::CellFields::kTypeTableStyle)
                continue;
            const CellFormulaRecord* record = records.Find(cell.Id());
            CellRange stored;
            if (record != nullptr && map.MapRange(record->area, stored) && stored.first.row == row &&
                stored.first.col == col)
                formulas.push_back({row, col, stored, cell.Id(), *record});
        }
    if (qsizetype(formulas.size()) != records.Size())
        return std::nullopt;
    return formulas;
}

// Whether walking the stored cells costs little beside the formulas they hold.
bool WalkingTheCellsPays(const CTableFile& file)
{
    constexpr qint64 kCellsAnyWay = 4096;
    constexpr qint64 kCellsAFormula = 16;
    return qint64(file.GetRowCount()) * file.GetColumnCount() <=
           kCellsAnyWay + kCellsAFormula * qint64(file.GetFormulaCount());
}

// The formulas by their first stored cell, row by row, in `scratch`. The records stay where they were read; only
// their places are sorted.
std::pmr::vector<StoredFormula> StoredFormulasInCellOrder(const CTableFile& file, std::pmr::memory_resource* scratch,
                                                          bool walkWhenItPays)
{
    const CStoredCellMap map(file);
    if (walkWhenItPays && WalkingTheCellsPays(file))
        if (std::optional<std::pmr::vector<StoredFormula>> walked = StoredFormulasByWalk(file, map, scratch))
            return std::move(*walked);
    std::pmr::vector<FormulaPlace> places(scratch);
    places.reserve(size_t(file.GetFormulaCount()));
    file.Formulas().ForEach([&](quint32 key, const CellFormulaRecord& record) {
        CellRange stored;
        if (map.MapRange(record.area, stored) &&
            (CellNamesRecord(file, stored.first.row, stored.first.col, key) ||
             file.HasStoredFormula(stored.first.row, stored.first.col)))
            places.push_back({stored.first.row, stored.first.col, stored, key, &record});
    });
    SortByCell(places);
    std::pmr::vector<StoredFormula> formulas(scratch);
    formulas.reserve(places.size());
    for (const FormulaPlace& place : places)
        formulas.push_back({place.row, place.col, place.stored, place.key, *place.record});
    return formulas;
}

// For each formula, whether its area overlaps the area of a formula before it, from a map of the table's cells.
// All are taken to overlap when an area lies outside the table or the areas together cover very many cells.
std::pmr::vector<quint8> OverlapsAnEarlierFormula(const std::pmr::vector<StoredFormula>& formulas,
                                                  const CalcTableExtent& extent)
{
    // Bytes, not bits: reading and setting a bit of a vector<bool> cost more than the rest of the test of a cell.
    const std::pmr::vector<quint8> allOverlap(formulas.size(), 1, formulas.get_allocator());
    const qint64 rows = qint64(extent.lastRow) + 1;
    const qint64 cols = qint64(extent.lastColumn) + 1;
    constexpr qint64 kMostCells = qint64(1) << 26;
    if (rows <= 0 || cols <= 0 || rows * cols > kMostCells)
        return allOverlap;
    std::pmr::vector<quint8> overlaps(formulas.size(), 0, formulas.get_allocator());
    std::pmr::vector<quint8> covered(size_t(rows * cols), 0, formulas.get_allocator());
    qint64 marked = 0;
    for (size_t i = 0; i < formulas.size(); ++i) {
        const CellRange& area = formulas[i].record.area;
        const int firstRow = std::min(area.first.row, area.last.row) - 1;
        const int lastRow = std::max(area.first.row, area.last.row) - 1;
        const int firstCol = std::min(area.first.col, area.last.col) - 1;
        const int lastCol = std::max(area.first.col, area.last.col) - 1;
        if (firstRow < 0 || firstCol < 0 || lastRow >= rows || lastCol >= cols)
            return allOverlap;
        marked += qint64(lastRow - firstRow + 1) * (lastCol - firstCol + 1);
        if (marked > 4 * kMostCells)
            return allOverlap;
        if (firstRow == lastRow && firstCol == lastCol) {
            quint8& cell = covered[size_t(qint64(firstRow) * cols + firstCol)];
            overlaps[i] = cell;
            cell = 1;
            continue;
        }
        quint8 overlapping = 0;
        for (int row = firstRow; row <= lastRow; ++row) {
            quint8* line = covered.data() + qint64(row) * cols;
            for (int col = firstCol; col <= lastCol; ++col) {
                overlapping |= line[col];
                line[col] = 1;
            }
        }
        overlaps[i] = overlapping;
    }
    return overlaps;
}

bool& PassReadsRecordsOnce()
{
    static bool on = true;
    return on;
}

void ShowCheckText(int id, const QStringList& values = {})
{
    ShowStatusText(RecalcText::Format(id, values));
}

} // namespace

bool OnlyCheckBeforeCalculate()
{
    return ProfileInt("Formula", "OnlyCheckBeforeCalculate", 0) != 0;
}

bool SkipErrorFormulas()
{
    return ProfileInt("Individualing", "Calculate Error Formula", 1) == 1;
}

CFormulaCheck::CFormulaCheck(CTable& table) : m_Table(table), m_Environment(&table), m_Compiler(m_Environment) {}

void CFormulaCheck::SetPassReadsRecordsOnce(bool on)
{
    PassReadsRecordsOnce() = on;
}

FormulaStoreOutcome CFormulaCheck::CompileAndStore(CTable& table, const CellRange& area, const QString& text)
{
    return CFormulaCheck(table).CompileAndStoreFormula(area, text);
}

qint16 CFormulaCheck::Check(CTable& table, int goOnAfterErrors)
{
    return CFormulaCheck(table).CheckFormulas(goOnAfterErrors);
}

std::optional<FormulaReferenceList> CFormulaCheck::Compile(const CellRange& area, const QString& text)
{
    // The table's statements run with the moving-reference marks ("?A5") blanked, as the
    // interpreter runs every statement that does not come from the command window.
    const bool marked = CLexer::MayHoldMovingMarks(text);
    const QString blanked = marked ? CLexer::BlankMovingMarks(text) : QString();
    const QString& source = marked ? blanked : text;
    CCalcAreaList* set = m_Table.FormulaSet();
    CPlainStatementArena* arena = set ? &set->PlainStatements().Arena() : nullptr;
    // The statement ("let", the area's cells, "=", the source) is written only when the quick way refuses it or
    // reads it whole. Every road returns `formula`, made in the caller's place.
    const bool fromSource = LetStatementNamesCells(m_Table, area) && m_Compiler.CompilesPlainFromSource(area);
    std::optional<FormulaReferenceList> formula =
        fromSource ? m_Compiler.CompilePlainSource(area, source, arena) : std::nullopt;
    if (formula)
        return formula;
    WriteLetStatement(m_Statement, m_Table, area, source);
    if (!fromSource)
        formula = m_Compiler.CompilePlain(area, m_Statement, arena, m_Statement.size() - source.size());
    if (formula)
        return formula;
    // Only the full compiler reads the statement from its environment; the text is copied for it.
    const QString statement = m_Statement;
    m_Environment.SetCommandText(statement);
    formula = m_Compiler.CompileFull(area, statement);
    if (!formula) {
        // The run context's message of the code, after the formula; without the calculation
        // library's run context the formula alone.
        if (CRunContext* context = m_Environment.RunContext()) {
            context->SetCurrentFormula(statement);
            context->ShowRunError(m_Compiler.LastErrorCode());
        } else {
            IRunContext* basic = GlobalServices().GetRunContext();
            basic->SetLastErrorCode(m_Compiler.LastErrorCode());
            basic->ShowRunText(RecalcText::Format(RecalcText::kCellFormula, {}) + text);
        }
    }
    return formula;
}

void CFormulaCheck::RemoveOverlappedFormulas(const CellRange& stored)
{
    CTableFile& file = m_Table.File();
    for (int row = stored.first.row; row <= stored.last.row; ++row)
        for (int col = stored.first.col; col <= stored.last.col; ++col) {
            CellFormulaRecord record;
            if (!file.HasCellFormula(row, col) || !file.GetCellFormula(row, col, record))
                continue;
            if (m_Table.IsOperationLocked(CReadOnlyOperations::EditCell, row, col))
                continue;
            file.RemoveCellFormula(row, col);
            if (CCalcAreaList* set = m_Table.FormulaSet())
                set->RemoveArea(record.area);
        }
}

bool CFormulaCheck::PassRecordStoredInPlace(const PassFormula& pass) const
{
    const CTableFile& file = std::as_const(m_Table).File();
    return m_nPassRecordsVersion && *m_nPassRecordsVersion == file.Formulas().Version() &&
           CellNamesRecord(file, pass.stored.first.row, pass.stored.first.col, pass.key);
}

CellFormulaRecord* CFormulaCheck::RecordStoredAt(const CellRange& stored, const CellRange& area, const QString& text)
{
    CTableFile& file = m_Table.File();
    if (!file.HasStoredFormula(stored.first.row, stored.first.col))
        return nullptr;
    // The constant cell: one handed out for change would have its row's and column's offsets summed again.
    CellFormulaRecord* record = file.Formulas().Find(std::as_const(file).Cell(stored.first.row, stored.first.col).Id());
    return record != nullptr && record->area.SameArea(area) && record->text == text ? record : nullptr;
}

FormulaStoreOutcome CFormulaCheck::CompileAndStoreFormula(const CellRange& area, const QString& text)
{
    return CompileAndStoreFormula(area, text, std::nullopt);
}

FormulaStoreOutcome CFormulaCheck::CompileAndStoreFormula(const CellRange& area, const QString& text,
                                                          const std::optional<PassFormula>& pass)
{
    std::optional<FormulaReferenceList> formula = Compile(area, text);
    if (!formula)
        return FormulaStoreOutcome::NotCompiled;
    const bool onlyBeforeCalc = OnlyBeforeCalc();
    if (onlyBeforeCalc && !m_Table.IsCalculating())
        m_Table.DropFormulaSet();
    if (!onlyBeforeCalc) {
        if (m_Table.FormulaSet() == nullptr)
            CheckFormulas(1);
        if (m_Table.FormulaSet() == nullptr)
            return FormulaStoreOutcome::NotCompiled;
    }
    CCalcAreaList* set = m_Table.FormulaSet();
    CellRange stored;
    if (pass)
        stored = pass->stored;
    else if (!m_Table.File().MapToStoredRange(area, stored))
        return FormulaStoreOutcome::OutsideTable;
    // The formula already stored for exactly this area (the check pass stores every formula
    // again) keeps its place; the set only loses the node it had. The pass knows its formula's record while the
    // formula map holds what the pass read: then the record is the one at the cell, of this very area and text.
    const bool passRecordInPlace = pass && PassRecordStoredInPlace(*pass);
    CellFormulaRecord* record = passRecordInPlace ? nullptr : RecordStoredAt(stored, area, text);
    if (passRecordInPlace || record != nullptr) {
        if (set != nullptr) {
            // The pass's own set holds only the formulas visited before this one: when none of them overlaps it,
            // there is no node to take out.
            if (!(pass && !pass->overlapsAnEarlier && set == m_pPassSet))
                set->RemoveArea(area);
            if (!set->AddArea(*formula)) // refused: it would close a circular reference
                return FormulaStoreOutcome::NotCompiled;
        }
        if (passRecordInPlace && pass->flags != 1) {
            // The one change of the map this pass knows: what it read stays true of every other record.
            m_Table.File().Formulas().Find(pass->key)->flags = 1;
            m_nPassRecordsVersion = std::as_const(m_Table).File().Formulas().Version();
        } else if (record != nullptr) {
            record->flags = 1;
        }
        m_Table.File().MarkHeader();
        return FormulaStoreOutcome::Stored;
    }
    if (set != nullptr && set->CanAddArea(*formula) == 0)
        return FormulaStoreOutcome::NotCompiled;
    // A protected first cell keeps what it holds: the new formula is refused, not dropped silently.
    if (m_Table.IsOperationLocked(CReadOnlyOperations::EditCell, stored.first.row, stored.first.col))
        return FormulaStoreOutcome::Protected;
    RemoveOverlappedFormulas(stored);
    m_Table.File().AddCellFormula(stored, area, text, 1);
    if ((set = m_Table.FormulaSet()) != nullptr)
        (void)set->AddArea(*formula); // CanAddArea said above that it closes no circle
    return FormulaStoreOutcome::Stored;
}

qint16 CFormulaCheck::CheckFormulas(int goOnAfterErrors)
{
    auto* set = new CCalcAreaList(&m_Table);
    m_Table.SetFormulaSet(CTable::FormulaSetPtr(set, &CCalcAreaList::Delete));
    const CCalcAreaList* outerPassSet = std::exchange(m_pPassSet, set);
    const std::optional<quint64> outerPassVersion = std::exchange(m_nPassRecordsVersion, std::nullopt);
    const qint16 result = CheckFormulasInto(goOnAfterErrors, set->Extent());
    m_pPassSet = outerPassSet;
    m_nPassRecordsVersion = outerPassVersion; // holds for the outer pass only while this one changed no record
    return result;
}

qint16 CFormulaCheck::CheckFormulasInto(int goOnAfterErrors, const CalcTableExtent& extent)
{
    const bool onlyBeforeCalc = OnlyBeforeCalc();
    const bool skipErrors = SkipErrorFormulas();
    IRunContext* context = GlobalServices().GetRunContext();
    // The pass's lists (a few megabytes for a table of many formulas) in blocks kept for the next pass.
    std::pmr::monotonic_buffer_resource scratch(&CRecycledBlocks::Shared());
    const std::pmr::vector<StoredFormula> formulas =
        StoredFormulasInCellOrder(m_Table.File(), &scratch, PassReadsRecordsOnce());
    if (PassReadsRecordsOnce())
        m_nPassRecordsVersion = std::as_const(m_Table).File().Formulas().Version();
    if (CCalcAreaList* set = m_Table.FormulaSet())
        set->Reserve(formulas.size());
    const std::pmr::vector<quint8> overlapsAnEarlier = OverlapsAnEarlierFormula(formulas, extent);
    int shownPercent = -1;
    for (size_t i = 0; i < formulas.size(); ++i) {
        const int percent = std::min<int>(99, int(i * 100 / formulas.size()));
        if (percent != shownPercent) {
            shownPercent = percent;
            ShowCheckText(RecalcText::kCheckProgress, {QString::number(percent), QString()});
            if (PollEscape())
                context->SetLastErrorCode(kEscapeCode);
        }
        const StoredFormula& formula = formulas[i];
        if (!onlyBeforeCalc && formula.record.flags == 0 && skipErrors)
            continue;
        if (context->GetLastErrorCode() == kEscapeCode) {
            context->SetLastErrorCode(0);
            m_Table.DropFormulaSet();
            ShowCheckText(RecalcText::kCheckStopped);
            return 1;
        }
        // Only a formula that does not compile is marked in error; one the pass cannot place stays as it is.
        const PassFormula pass{formula.stored, overlapsAnEarlier[i] != 0, formula.key, formula.record.flags};
        if (CompileAndStoreFormula(formula.record.area, formula.record.text, pass) != FormulaStoreOutcome::NotCompiled)
            continue;
        if (m_Table.File().HasStoredFormula(formula.row, formula.col) && context->GetLastErrorCode() != kEscapeCode)
            m_Table.File().SetFormulaFlag(formula.row, formula.col, 0);
        if (goOnAfterErrors == 0)
            return 1;
    }
    ShowCheckText(RecalcText::kCheckDone);
    return 0;
}
