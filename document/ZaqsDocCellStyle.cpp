// Small format commands of the document: the cell style of the selection, the automatic sums down and right,
// and one decimal place more or fewer.
#include "document/ZaqsDoc.h"

#include "document/CmdUI.h"
#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "model/A1Reference.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableWriteCheck.h"
#include "model/UiFontHelper.h"

#include <array>
#include <cmath>

namespace {

// Stands for a property that differs within the selection. OnCellStyle hands it to the dialog and,
// when it comes back, leaves that property of the cells alone.
constexpr int kMixed = -1;
constexpr int kTypeNumeric = 1;
constexpr int kTypeCharacter = 2;
constexpr int kTypeTableStyle = 3;
constexpr int kMaxDecimals = 7;
constexpr int kDecimalsUp = 62774;   // 小数位数增加为%d位
constexpr int kDecimalsDown = 62775; // 小数位数减少为%d位
constexpr int kFormulaFailed = 62668; // 单元设置公式失败！

// The style properties in the order the command reads and writes them, with their dialog field.
struct StyleProperty
{
    // The member pointer ties a table property to its dialog field, so one list drives both the
    // reading and the writing loop. A new property needs only a new row in the list below.
    quint32 property;
    int CellStyleFields::*field;
};
constexpr std::array<StyleProperty, 9> kStyleProperties = {{
    {AreaProperty::kHAlign, &CellStyleFields::horizontal},
    {AreaProperty::kVAlign, &CellStyleFields::vertical},
    {AreaProperty::kFontFace, &CellStyleFields::face},
    {AreaProperty::kFontStyle, &CellStyleFields::style},
    {AreaProperty::kFontSize, &CellStyleFields::size},
    {AreaProperty::kForeColor, &CellStyleFields::foreground},
    {AreaProperty::kBackColor, &CellStyleFields::background},
    {AreaProperty::kPattern, &CellStyleFields::pattern},
    {AreaProperty::kWrap, &CellStyleFields::wrap},
}};

// Turns 0-based selection lines into the 1-based range of the table: (0, 0, 1, 2) becomes rows 1
// to 2 and columns 1 to 3.
CellRange RangeOf(int firstRow, int firstCol, int lastRow, int lastCol)
{
    return CellRange{{0, qint16(firstRow + 1), qint16(firstCol + 1)}, {0, qint16(lastRow + 1), qint16(lastCol + 1)}};
}

} // namespace

void CZaqsDoc::InstallCellStyleCommands()
{
    m_commands.Add(CommandId::CellStyle, [this] { OnCellStyle(); });
    m_commands.Add(CommandId::AutoSumDown, [this] { OnAutoSumDown(); });
    m_commands.Add(CommandId::AutoSumRight, [this] { OnAutoSumRight(); });
    m_commands.Add(CommandId::AutoSumBoth, [this] { OnAutoSumBoth(); });
    m_commands.Add(CommandId::MoreDecimals, [this] { OnMoreDecimals(); }, [this](CCmdUI& ui) { OnUpdateDecimals(ui); });
    m_commands.Add(CommandId::FewerDecimals, [this] { OnFewerDecimals(); }, [this](CCmdUI& ui) { OnUpdateDecimals(ui); });
}

void CZaqsDoc::OnCellStyle()
{
    if (!m_pTable)
        return;
    const CellRect rect = m_selection.Rect();
    CellStyleFields fields;
    for (const QString& name : GlobalServices().GetUiFontHelper()->m_aszFonts)
        fields.fontNames << name;
    for (const StyleProperty& style : kStyleProperties) {
        // The first cell sets the value the others are compared with. It is also the fallback for
        // them, so a cell whose property cannot be read counts as equal and does not make the
        // selection mixed.
        const int first = CellProperty(rect.firstRow, rect.firstCol, style.property, 0);
        int value = first;
        // The break leaves only the column loop; the test on value in this loop's condition ends
        // the rows as well.
        for (int row = rect.firstRow; row <= rect.lastRow && value != kMixed; ++row) {
            for (int col = rect.firstCol; col <= rect.lastCol; ++col) {
                if (CellProperty(row, col, style.property, first) != first) {
                    value = kMixed;
                    break;
                }
            }
        }
        fields.*style.field = value;
    }
    const std::optional<CellStyleFields> answer = DocumentDialogs().AskCellStyle(fields);
    if (!answer)
        return;
    const CellRange area = RangeOf(rect.firstRow, rect.firstCol, rect.lastRow, rect.lastCol);
    for (const StyleProperty& style : kStyleProperties) {
        int value = (*answer).*style.field;
        // Each property with a definite value is written to the whole area, even if the user did
        // not change it. A mixed one is skipped, so cells with different fonts keep them while
        // their alignment is set.
        if (value != kMixed)
            AreaPropertyOp(*m_pTable, 1, style.property, value, area);
    }
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

// Down treats each selected column as a line and puts its total in the last row; otherwise each
// row is a line with its total in the last column. The last selected line is therefore the target
// and is not part of the sum.
void CZaqsDoc::AutoSum(bool down)
{
    if (!m_pTable)
        return;
    const CellRect rect = m_selection.Rect();
    const int lineCount = down ? rect.lastRow - rect.firstRow + 1 : rect.lastCol - rect.firstCol + 1;
    // With a single line there would be a target but nothing to add up.
    if (lineCount < 2)
        return;
    const int first = down ? rect.firstCol : rect.firstRow;
    const int last = down ? rect.lastCol : rect.lastRow;
    // For each selected column (row), the cells summed and the cell that takes the total, 0-based.
    for (int line = first; line <= last; ++line) {
        // For rows 0 to 3 and columns 1 to 2 summed down, the first pass adds rows 0 to 2 of
        // column 1 and its total goes to row 3 of column 1.
        const CellRect summed = down ? CellRect{rect.firstRow, line, rect.lastRow - 1, line}
                                     : CellRect{line, rect.firstCol, line, rect.lastCol - 1};
        const CellPos total = down ? CellPos{qint16(rect.lastRow), qint16(line)} : CellPos{qint16(line), qint16(rect.lastCol)};
        // In data state the sum is computed now and stored as a number on the current page. In
        // format state a formula goes into the format instead.
        if (m_bDataState)
            WriteDataSum(summed, total, down);
        else
            WriteSumFormula(summed, total);
    }
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
}

void CZaqsDoc::WriteSumFormula(const CellRect& summed, CellPos total)
{
    // CellRect lists the row first and CellArea the column first, so the members change places
    // here. Both count from 0.
    const QString formula =
        QStringLiteral("PTOTAL(%1)").arg(AreaName(CellArea{summed.firstCol, summed.firstRow, summed.lastCol, summed.lastRow}));
    if (m_pTable->SetAreaFormula(RangeOf(total.row, total.col, total.row, total.col), formula) != 0)
        ShowMessageBox(CellName(total.col, total.row) + LoadResString(kFormulaFailed));
}

void CZaqsDoc::WriteDataSum(const CellRect& summed, CellPos total, bool down)
{
    // Text and table-style cells are skipped, as are cells from which no number can be read, so
    // the sum covers just the numbers found.
    double sum = 0.0;
    for (int row = summed.firstRow; row <= summed.lastRow; ++row) {
        for (int col = summed.firstCol; col <= summed.lastCol; ++col) {
            const int type = GetCellType(row, col);
            if (type == kTypeCharacter || type == kTypeTableStyle)
                continue;
            // A combined cell counts once, at its first line.
            CellRect combined;
            // Summing down, a combined cell over rows 2 to 3 is added at row 2 and skipped at row
            // 3. Without this test its value could enter the same sum twice. Summing right, the
            // columns are tested instead.
            if (GetCombinedCellRange(row, col, combined) && (down ? row != combined.firstRow : col != combined.firstCol))
                continue;
            double value = 0.0;
            if (GetNumericCellValue(row, col, value))
                sum += value;
        }
    }
    const int type = GetCellType(total.row, total.col);
    QString formula;
    // A total cell that holds text, or has a formula of its own, is left as it is, so the computed
    // number does not replace either.
    if (type == kTypeCharacter || type == kTypeTableStyle || GetCellFormulaText(total.row, total.col, formula))
        return;
    // A total of 0 is written too, so that no stale sum stays over figures that now add up to nothing.
    if (!CheckTableStorage(
            m_pTable->SetCellValue(CellValue::OfNumber(sum), total.row + 1, total.col + 1, quint32(m_nCurrentPage))))
        return;
    UpdateChartsForCell(total.row + 1, total.col + 1);
}

void CZaqsDoc::OnAutoSumDown()
{
    AutoSum(true);
}

void CZaqsDoc::OnAutoSumRight()
{
    AutoSum(false);
}

// The order settles the corner. The pass to the right fills the last column first; the pass down
// then adds up those row totals and writes the corner last. In a selection of 3 by 3 cells the
// corner ends as the sum of the first two row totals.
void CZaqsDoc::OnAutoSumBoth()
{
    AutoSum(false);
    AutoSum(true);
}

// The first cell of the selection decides for all. If it shows 2 decimals and another cell 4, one
// step up gives both 3.
void CZaqsDoc::ChangeDecimals(int step)
{
    if (!m_pTable)
        return;
    const CellRect rect = m_selection.Rect();
    const int decimals = CellProperty(rect.firstRow, rect.firstCol, AreaProperty::kDecimals, 0);
    const int changed = decimals + step;
    // Outside 0 to 7 nothing is written and no status text appears: a step up from 7 or down from
    // 0 leaves the cells unchanged.
    if (changed >= 0 && changed <= kMaxDecimals) {
        int value = changed;
        AreaPropertyOp(*m_pTable, 1, AreaProperty::kDecimals, value,
                       RangeOf(rect.firstRow, rect.firstCol, rect.lastRow, rect.lastCol));
        ShowStatusText(LoadResString(step > 0 ? kDecimalsUp : kDecimalsDown).replace(QStringLiteral("%d"),
                                                                                      QString::number(changed)));
        UpdateAllViews(nullptr);
    }
    SetModifiedFlag(true);
}

void CZaqsDoc::OnMoreDecimals()
{
    ChangeDecimals(1);
}

void CZaqsDoc::OnFewerDecimals()
{
    ChangeDecimals(-1);
}

void CZaqsDoc::OnUpdateDecimals(CCmdUI& ui)
{
    // The number of decimals belongs to the format, so both commands are disabled while data is
    // being entered.
    if (!m_pTable || m_bDataState) {
        ui.Enable(false);
        return;
    }
    const CellRect rect = m_selection.Rect();
    const int type = GetCellType(rect.firstRow, rect.lastCol);
    ui.Enable(type == 0 || type == kTypeNumeric);
}
