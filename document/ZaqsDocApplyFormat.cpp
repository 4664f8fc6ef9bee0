// Apply format: one of eleven built-in table styles laid over the selected area, with its lines, header cells,
// "合计" captions and sum formulas.
#include "document/ZaqsDoc.h"

#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "model/A1Reference.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/LogWriter.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableFile.h"

#include <array>

namespace {

constexpr int kAreaWrong = 62663;        // 所选区域错误，不能套用格式！
constexpr int kAskOverwrite = 62664;     // 是否以套用的格式覆盖区域中的内容？
constexpr int kClearFailed = 62665;      // 清除区域内容失败！
constexpr int kTotalText = 62666;        // 合计
constexpr int kStyleFailed = 62667;      // 套用格式失败！
constexpr int kFormulaFailed = 62668;    // 单元设置公式失败！
constexpr int kNotVariable = 62669;      // 不是可变表，不能套用可变式！
constexpr int kVarAtFirstLine = 62670;   // 可变区在第一行或列，不能套用可变式！
constexpr int kVarAtLastLine = 62671;    // 可变区在末行或末列，不能套用可变式！
constexpr int kTypeNumeric = 1;
constexpr int kTypeTableStyle = 3;
constexpr int kNoLine = -1;
constexpr int kInnerGrid = 0;
constexpr int kOutline = 3;
constexpr int kRightAligned = 3;
constexpr int kCentred = 2;

// One table style: the smallest selection, its lines, and which totals it writes.
struct TableStyle
{
    int minRows;
    int minCols;
    int gridLine;    // line style of the inner grid, or kNoLine
    int outlineLine; // line style of the outline, or kNoLine
    bool totalColumn;
    bool totalRow;
    bool variable;
};

// The index is the style number answered by the dialog. The minimum sizes leave room for the sums:
// a total column needs a header column, at least one value column and the total itself, hence 3
// columns, and a total row needs 3 rows in the same way. Lowering a minimum would let
// WriteStyleFormulas build a reversed area such as column 3 to column 2.
constexpr std::array<TableStyle, 11> kStyles = {{
    {3, 3, 1, 6, true, true, false},        // 0
    {3, 3, 1, 3, true, true, false},        // 1
    {2, 3, 1, 6, true, false, false},       // 2
    {2, 3, 2, 3, true, false, false},       // 3
    {3, 2, 1, 6, false, true, false},       // 4
    {3, 2, 2, 3, false, true, false},       // 5
    {2, 2, kNoLine, 6, false, false, false}, // 6
    {2, 2, 1, kNoLine, false, false, false}, // 7
    {2, 2, kNoLine, 3, false, false, false}, // 8
    {2, 2, 1, 6, false, false, true},       // 9
    {2, 2, 2, 3, false, false, true},       // 10
}};

CellRange OneCell(int row, int col)
{
    return CellRange{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
}

void Trace(const QString& text)
{
    if (CLogWriter* log = GlobalServices().GetLogWriter())
        log->WriteDebugLog(QStringLiteral("OnStyleCatchstyle()") + text);
}

// The A1 name of a 1-based area.
QString NameOf(int firstRow, int firstCol, int lastRow, int lastCol)
{
    // CellArea takes the column before the row and counts from 0, while the arguments here are row
    // first and count from 1. Row 3, columns 3 to 4 becomes {2, 2, 3, 2}, which is C3 to D3.
    return AreaName(CellArea{firstCol - 1, firstRow - 1, lastCol - 1, lastRow - 1});
}

} // namespace

void CZaqsDoc::InstallApplyFormatCommands()
{
    m_commands.Add(CommandId::ApplyFormat, [this] { OnStyleCatchstyle(); });
}

// Returns the string id of the refusal, or nothing when the style fits. The style number indexes
// kStyles unchecked, so the caller must have tested its range. The table is used only for the
// variable styles 9 and 10.
std::optional<int> CZaqsDoc::CheckStyleArea(int style, const CellRange& area) const
{
    const TableStyle& shape = kStyles[size_t(style)];
    const int rows = area.last.row - area.first.row + 1;
    const int cols = area.last.col - area.first.col + 1;
    if (rows < shape.minRows || cols < shape.minCols)
        return kAreaWrong;
    if (!shape.variable)
        return std::nullopt;
    const CTable::VarAreaShape varArea = m_pTable->VarArea();
    if (varArea.kind == 0)
        return kNotVariable;
    if (varArea.start <= 1)
        return kVarAtFirstLine;
    int tableRows = 0, tableCols = 0;
    GetExpandedTableSize(tableRows, tableCols);
    if (varArea.start + varArea.capacity - 1 >= (varArea.kind == 1 ? tableRows : tableCols))
        return kVarAtLastLine;
    return std::nullopt;
}

void CZaqsDoc::OnStyleCatchstyle()
{
    if (!m_pTable)
        return;
    const int kind = m_pTable->VarArea().kind;
    ApplyFormatFields ask;
    // A table without a variable area (kind 0) is offered as row-variable too; kind 2 alone gives
    // 0.
    ask.rowVariable = kind == 2 ? 0 : 1;
    const std::optional<ApplyFormatFields> answer = DocumentDialogs().AskApplyFormat(ask);
    if (!answer || answer->index < 0 || answer->index >= int(kStyles.size()))
        return;
    const int style = answer->index;
    const CellRect rect = m_selection.Rect();
    // The selection counts from 0 and the table from 1, so each corner moves by one here. All the
    // style helpers below work with this 1-based area.
    const CellRange area{{0, qint16(rect.firstRow + 1), qint16(rect.firstCol + 1)},
                         {0, qint16(rect.lastRow + 1), qint16(rect.lastCol + 1)}};
    if (const std::optional<int> refusal = CheckStyleArea(style, area)) {
        ShowMessageBox(LoadResString(*refusal));
        return;
    }
    // This is the last exit that leaves the table untouched. Every check that can refuse the style
    // stands above it, since the next steps destroy the content of the area.
    if (AskYesNo(LoadResString(kAskOverwrite), IUiHost::Answer::No) != IUiHost::Answer::Yes)
        return;
    Trace(QString::number(style) + QStringLiteral("开始行%1列%2").arg(area.first.row).arg(area.first.col));
    Trace(QString::number(style) + QStringLiteral("结束行%1列%2").arg(area.last.row).arg(area.last.col));
    // The style lies over the whole area: its combined cells go first (in format state, where this runs).
    (void)m_pTable->UncombineCells(area);
    if (ClearSelectedArea() == 0) {
        ShowMessageBox(LoadResString(kClearFailed));
        return;
    }
    // Formulas follow only when lines, header and totals were all laid. When LayStyle fails, the
    // document is still marked as modified and redrawn, because the area has already been cleared
    // by then.
    if (LayStyle(style, area))
        WriteStyleFormulas(style, area, kind);
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

// Works in the order lines, header, totals, captions. A failed property write shows one message
// and returns false at once; whatever was set before it stays in the table.
bool CZaqsDoc::LayStyle(int style, const CellRange& area)
{
    const TableStyle& shape = kStyles[size_t(style)];
    CTable& table = *m_pTable;
    // Lines the protection keeps stay as they are; the style is laid over the rest.
    if (shape.gridLine != kNoLine)
        (void)table.SetAreaLines(area, shape.gridLine, kInnerGrid);
    if (shape.outlineLine != kNoLine)
        (void)table.SetAreaLines(area, shape.outlineLine, kOutline);
    const int r1 = area.first.row, c1 = area.first.col, r2 = area.last.row, c2 = area.last.col;
    // Mode 1 of AreaPropertyOp writes the property, mode 0 reads it, and a result of 0 means
    // success. The value is a by-value parameter so that each call hands over its own variable.
    auto set = [&table](const CellRange& cells, quint32 property, int value) {
        return AreaPropertyOp(table, 1, property, value, cells) == 0;
    };
    // The header: the first row and the first column.
    for (const CellRange& header : {CellRange{{0, qint16(r1), qint16(c1)}, {0, qint16(r1), qint16(c2)}},
                                    CellRange{{0, qint16(r1), qint16(c1)}, {0, qint16(r2), qint16(c1)}}}) {
        if (!set(header, AreaProperty::kDataType, kTypeTableStyle) || !set(header, AreaProperty::kVAlign, kCentred) ||
            !set(header, AreaProperty::kForeColor, 0) || !set(header, AreaProperty::kBackColor, 1)) {
            ShowMessageBox(LoadResString(kStyleFailed));
            return false;
        }
    }
    // The totals: numeric, right-aligned, captioned "合计" (styles 0 and 1 in both corners).
    std::vector<CellRange> totals;
    // Holds 1-based row and column pairs. For B2:E5 in style 0 the totals are E3:E5 and C5:E5, and
    // the captions go to E2 and B5. Both captions fall on header cells, which were given the
    // table-style type above; the totals start one line further in, so they do not turn a header
    // cell numeric.
    std::vector<std::pair<int, int>> captions;
    if (shape.totalColumn) {
        totals.push_back(CellRange{{0, qint16(r1 + 1), qint16(c2)}, {0, qint16(r2), qint16(c2)}});
        captions.emplace_back(r1, c2);
    }
    if (shape.totalRow) {
        totals.push_back(CellRange{{0, qint16(r2), qint16(c1 + 1)}, {0, qint16(r2), qint16(c2)}});
        captions.emplace_back(r2, c1);
    }
    for (const CellRange& cells : totals) {
        if (!set(cells, AreaProperty::kDataType, kTypeNumeric) || !set(cells, AreaProperty::kHAlign, kRightAligned)) {
            ShowMessageBox(LoadResString(kStyleFailed));
            return false;
        }
    }
    for (const auto& [row, col] : captions)
        SetTableStyleText(row, col, LoadResString(kTotalText));
    return true;
}

void CZaqsDoc::SetStyleFormula(int row, int col, const QString& formula)
{
    Trace(QStringLiteral(" tempfor = %1").arg(formula));
    // A refused formula names its cell in a message and the caller's loop goes on, so the other
    // totals are still written. CellName wants column then row, both from 0.
    if (SetFormulaOnArea(OneCell(row, col), formula) != 0)
        ShowMessageBox(CellName(col - 1, row - 1) + LoadResString(kFormulaFailed));
}

void CZaqsDoc::WriteStyleFormulas(int style, const CellRange& area, int varKind)
{
    const TableStyle& shape = kStyles[size_t(style)];
    const int r1 = area.first.row, c1 = area.first.col, r2 = area.last.row, c2 = area.last.col;
    if (shape.totalColumn) {
        for (int row = r1 + 1; row <= r2; ++row)
            SetStyleFormula(row, c2, QStringLiteral("PTOTAL(%1)").arg(NameOf(row, c1 + 1, row, c2 - 1)));
    }
    if (shape.totalRow) {
        // Styles 0 and 1 leave the corner to the total column, which sums the total row.
        const int lastCol = shape.totalColumn ? c2 - 1 : c2;
        // The sum ends at r2 - 1, because including the total row would make the formula refer to
        // its own cell.
        for (int col = c1 + 1; col <= lastCol; ++col)
            SetStyleFormula(r2, col, QStringLiteral("PTOTAL(%1)").arg(NameOf(r1 + 1, col, r2 - 1, col)));
    }
    if (!shape.variable)
        return;
    // With kind 2 the last column takes one GTOTAL per row, named by the row number, as V_3 for
    // row 3. Otherwise the last row takes one per column, named by its letters, as V_C for column
    // 3.
    if (varKind == 2) {
        for (int row = r1 + 1; row <= r2; ++row) {
            Trace(QStringLiteral("公式%1").arg(row));
            SetStyleFormula(row, c2, QStringLiteral("GTOTAL(V_%1)").arg(row));
        }
    } else {
        for (int col = c1 + 1; col <= c2; ++col) {
            const QString letters = FormatColumnLetters(col - 1);
            Trace(QStringLiteral("公式%1").arg(letters));
            SetStyleFormula(r2, col, QStringLiteral("GTOTAL(V_%1)").arg(letters));
        }
    }
}
