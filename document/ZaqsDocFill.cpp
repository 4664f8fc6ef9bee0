// The document's fills in data state: the area fills copy the values of one edge of the selection over the
// rest of it; the auto-fills continue a numeric series from the first cells of each line, or repeat them.
#include "document/ZaqsDoc.h"

#include "document/CommandIds.h"
#include "document/EditRules.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableWriteCheck.h"

#include <vector>

namespace {

// These codes are compared with the kDataType property that Type() reads and are written back by
// SetEmptyType(), so the numbers must stay those stored in the table.
constexpr int kTypeEmpty = 0;
constexpr int kTypeNumeric = 1;
constexpr int kTypeCharacter = 2;
constexpr int kTypeTableStyle = 3;

// Both members count from 1, as the table's calls expect, while the selection's rectangle counts
// from 0. LinesOf() does the conversion, so nothing after it adds 1 again.
struct Cell
{
    int row; // 1-based
    int col;
};

// The refusal of a one-line selection: down 62711, left 62712, right 62713, up 62714.
int OneLineText(CZaqsDoc::FillDirection direction)
{
    switch (direction) {
    case CZaqsDoc::FillDirection::Down: return 62711;
    case CZaqsDoc::FillDirection::Left: return 62712;
    case CZaqsDoc::FillDirection::Right: return 62713;
    case CZaqsDoc::FillDirection::Up: return 62714;
    }
    // Reached only by a value outside the four enumerators; the switch itself covers all of them.
    return 62711;
}

bool IsVertical(CZaqsDoc::FillDirection direction)
{
    return direction == CZaqsDoc::FillDirection::Down || direction == CZaqsDoc::FillDirection::Up;
}

// The lines of the selection across the fill direction, each as its cells walking away from the source edge.
std::vector<std::vector<Cell>> LinesOf(const CellRect& rect, CZaqsDoc::FillDirection direction)
{
    using Direction = CZaqsDoc::FillDirection;
    // Rows 0 to 2 and columns 0 to 1 filled Up give two lines, (3,1) (2,1) (1,1) and (3,2) (2,2)
    // (1,2). The front of each line is therefore its source cell, which Copy() and Continue() rely
    // on.
    std::vector<std::vector<Cell>> lines;
    if (IsVertical(direction)) {
        for (int col = rect.firstCol; col <= rect.lastCol; ++col) {
            std::vector<Cell> line;
            for (int i = 0; i <= rect.lastRow - rect.firstRow; ++i) {
                const int row = direction == Direction::Down ? rect.firstRow + i : rect.lastRow - i;
                line.push_back({row + 1, col + 1});
            }
            lines.push_back(std::move(line));
        }
    } else {
        for (int row = rect.firstRow; row <= rect.lastRow; ++row) {
            std::vector<Cell> line;
            for (int i = 0; i <= rect.lastCol - rect.firstCol; ++i) {
                const int col = direction == Direction::Right ? rect.firstCol + i : rect.lastCol - i;
                line.push_back({row + 1, col + 1});
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

// Works on one line at a time for a single page. It keeps a reference to the table, so it must not
// outlive it.
class LineFiller
{
public:
    LineFiller(CTable& table, quint32 page) : m_table(table), m_page(page) {}

    // Operation 0 reads the property into the variable. The starting -1 equals none of the type
    // codes, so a type that was not filled in would match no case that names one.
    int Type(const Cell& cell) const
    {
        int type = -1;
        AreaPropertyOp(m_table, 0, AreaProperty::kDataType, type, Range(cell));
        return type;
    }
    CellValue Value(const Cell& cell) const
    {
        CellValue value;
        m_table.GetCellValue(value, cell.row, cell.col, m_page);
        return value;
    }
    // A value the cell does not take leaves it as it was; a page that cannot be written says so.
    void Write(const Cell& cell, const CellValue& value)
    {
        CheckTableStorage(m_table.SetCellValue(value, cell.row, cell.col, m_page));
    }
    // Operation 1 writes the property. This changes the cell's type instead of storing a value,
    // which is how Copy() passes on an empty source.
    void SetEmptyType(const Cell& cell)
    {
        int type = kTypeEmpty;
        AreaPropertyOp(m_table, 1, AreaProperty::kDataType, type, Range(cell));
    }

    // Area fill: the first cell's value over the others, as each target's type accepts it.
    void Copy(const std::vector<Cell>& line)
    {
        const int sourceType = Type(line.front());
        // A source of this type has nothing to hand on, so the whole line stays as it is.
        if (sourceType == kTypeTableStyle)
            return;
        const CellValue source = Value(line.front());
        for (size_t i = 1; i < line.size(); ++i) {
            const int type = Type(line[i]);
            // A number goes into empty and numeric cells and text only into character cells. An
            // empty source turns empty and numeric targets into empty cells but leaves character
            // cells alone. Every other pairing skips the target.
            const bool numericTarget = type == kTypeEmpty || type == kTypeNumeric;
            if (source.type == CellValue::Number && numericTarget)
                Write(line[i], source);
            else if (source.type == CellValue::Empty && numericTarget)
                SetEmptyType(line[i]);
            else if (source.type == CellValue::Text && type == kTypeCharacter)
                Write(line[i], CellValue::OfText(source.text));
        }
    }

    // Auto-fill of one line: the source is the first cell, and the second while it is numeric.
    void Continue(const std::vector<Cell>& line, bool backwards)
    {
        // Two sources need a numeric second cell. If that cell is empty, text or absent, only the
        // first one counts and the second, if there is one, becomes a target.
        size_t sourceCount = line.size() > 1 && Type(line[1]) == kTypeNumeric ? 2 : 1;
        std::optional<double> step = SeriesStep(line, sourceCount, backwards);
        if (step) {
            // The series goes on from the last source cell: 10, 13 gives a step of 3 and then 16,
            // 19, 22.
            double value = Value(line[sourceCount - 1]).number;
            for (size_t i = sourceCount; i < line.size(); ++i) {
                const int type = Type(line[i]);
                // The skip comes before the addition, so a cell of another type uses up no term:
                // after 10, 13 and a text cell, the next numeric cell gets 16, not 19.
                if (type != kTypeEmpty && type != kTypeNumeric)
                    continue;
                value += *step;
                Write(line[i], CellValue::OfNumber(value));
            }
            return;
        }
        // Without a step the sources are repeated in turn. With text in the first cell and a
        // number in the second, index 2 takes source 0, index 3 source 1, index 4 source 0. A
        // target takes its source only if it is empty or has the same type.
        for (size_t i = sourceCount; i < line.size(); ++i) {
            const Cell& source = line[(i - sourceCount) % sourceCount];
            const int sourceType = Type(source);
            const int type = Type(line[i]);
            if (type == sourceType || type == kTypeEmpty)
                Write(line[i], Value(source));
        }
    }

private:
    // No value means that the line is no series and Continue() repeats its sources instead.
    std::optional<double> SeriesStep(const std::vector<Cell>& line, size_t sourceCount, bool backwards) const
    {
        const int firstType = Type(line.front());
        if (firstType != kTypeEmpty && firstType != kTypeNumeric)
            return std::nullopt;
        // The difference is taken along the walk, so it already has the right sign for every
        // direction. Filling Up from 5 with 3 above it gives -2, and the next cell up gets 1;
        // negating it for backwards would turn the series round.
        if (sourceCount == 2)
            return Value(line[1]).number - Value(line[0]).number;
        if (firstType == kTypeEmpty)
            return std::nullopt;
        // One number shows no direction, so the step comes from the edit rules and is negated for
        // Up and Left.
        const double step = EditRules::SingleCellSeriesStep(Value(line.front()).number);
        return backwards ? -step : step;
    }
    static CellRange Range(const Cell& cell)
    {
        // Both corners are the same cell. The casts narrow to 16 bits, so rows and columns must
        // not exceed 32767.
        return CellRange{{0, qint16(cell.row), qint16(cell.col)}, {0, qint16(cell.row), qint16(cell.col)}};
    }

    CTable& m_table;
    quint32 m_page;
};

} // namespace

void CZaqsDoc::FillArea(FillDirection direction, bool series)
{
    if (!m_pTable)
        return;
    const CellRect rect = m_selection.Rect();
    // Only the extent along the fill direction counts: a single row cannot be filled down but can
    // still be filled right.
    const bool oneLine = IsVertical(direction) ? rect.firstRow == rect.lastRow : rect.firstCol == rect.lastCol;
    if (oneLine) {
        ShowMessageBox(LoadResString(OneLineText(direction)));
        return;
    }
    if (m_bDataState) {
        LineFiller filler(*m_pTable, quint32(m_nCurrentPage));
        // LinesOf() has already reversed the walk for these directions; the flag only affects the
        // sign of a single-cell step.
        const bool backwards = direction == FillDirection::Up || direction == FillDirection::Left;
        for (const std::vector<Cell>& line : LinesOf(rect, direction)) {
            if (series)
                filler.Continue(line, backwards);
            else
                filler.Copy(line);
        }
    }
    // Only the area fills mark the charts that touch the selection; the auto-fills pass this by.
    if (!series)
        MarkChartsInArea(rect);
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

// The second argument of FillArea() selects the behaviour: false copies the edge, true continues a
// series. The handlers capture this, so they may run only while the document exists.
void CZaqsDoc::InstallFillCommands()
{
    namespace Id = CommandId;
    m_commands.Add(Id::FillDown, [this] { FillArea(FillDirection::Down, false); });
    m_commands.Add(Id::FillUp, [this] { FillArea(FillDirection::Up, false); });
    m_commands.Add(Id::FillRight, [this] { FillArea(FillDirection::Right, false); });
    m_commands.Add(Id::FillLeft, [this] { FillArea(FillDirection::Left, false); });
    m_commands.Add(Id::AutoFillDown, [this] { FillArea(FillDirection::Down, true); });
    m_commands.Add(Id::AutoFillUp, [this] { FillArea(FillDirection::Up, true); });
    m_commands.Add(Id::AutoFillRight, [this] { FillArea(FillDirection::Right, true); });
    m_commands.Add(Id::AutoFillLeft, [this] { FillArea(FillDirection::Left, true); });
}
