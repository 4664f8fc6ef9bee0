// Deleting the selected rows or columns: in format state lines of the format, in data state lines of the
// current page's variable area. The user confirms first; the table's refusals change nothing.
#include "document/ZaqsDoc.h"

#include "document/CommandIds.h"
#include "document/EditRules.h"
#include "document/IReportView.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStructure.h"

namespace {

constexpr int kCombinedCellLine = 1080;
constexpr int kFixedAndVariableLines = 1180;
constexpr int kFormulaLine = 1230;

// The texts of one direction: the refusals of the table and of the whole-table check.
struct DeleteTexts
{
    int wholeTable;
    int combined;
    int fixedAndVariable;
    int variableInFormat;
    int formula;
    int other;
};
constexpr DeleteTexts kRowTexts{62682, 62691, 62689, 62690, 62692, 62693};
constexpr DeleteTexts kColumnTexts{62694, 62700, 62698, 62699, 62701, 62702};

bool Confirmed(const QString& question)
{
    return AskYesNo(question, IUiHost::Answer::No) == IUiHost::Answer::Yes;
}

} // namespace

void CZaqsDoc::DeleteLines(bool columns)
{
    if (!m_pTable)
        return;
    const DeleteTexts& texts = columns ? kColumnTexts : kRowTexts;
    const CellRect selection = m_selection.Rect();
    const int first = columns ? selection.firstCol : selection.firstRow;
    const int last = columns ? selection.lastCol : selection.lastRow;
    if (!m_bDataState) {
        const CTable::FormatSize size = m_pTable->TableSize();
        if (first == 0 && last + 1 >= (columns ? size.columns : size.rows)) {
            ShowMessageBox(LoadResString(texts.wholeTable));
            return;
        }
    }
    if (!Confirmed(EditRules::DeleteLinesQuestion(first + 1, last + 1, columns)))
        return;
    if (m_bDataState) {
        const VarAreaInfo area = GetVarAreaInfo();
        const bool sameDirection = area.kind == (columns ? VarAreaInfo::Columns : VarAreaInfo::Rows);
        if (sameDirection && area.usedMinusOne == 0 && !Confirmed(EditRules::LastVarLineQuestion(columns)))
            return;
    }
    qint16& activeLine = columns ? m_selection.active.col : m_selection.active.row;
    activeLine = qint16(first);
    const int kind = columns ? TableStructure::kColumns : TableStructure::kRows;
    if (const int code = m_pTable->DeleteRowsColsPages(first + 1, last - first + 1, kind); code != 0) {
        const int text = code == kCombinedCellLine      ? texts.combined
                         : code == kFixedAndVariableLines ? (m_bDataState ? texts.fixedAndVariable : texts.variableInFormat)
                         : code == kFormulaLine           ? texts.formula
                                                          : texts.other;
        ShowMessageBox(LoadResString(text));
        return;
    }
    if (activeLine > 0)
        --activeLine;
    m_selection = DocSelection::AtCell(m_selection.active.row, m_selection.active.col);
    ClampSelection();
    ShowSelectionName(true);
    for (IReportView* view : Views())
        view->ClampItemRects();
    RefreshStructure();
}

void CZaqsDoc::InstallDeleteLineCommands()
{
    m_commands.Add(CommandId::DeleteRows, [this] { DeleteLines(false); });
    m_commands.Add(CommandId::DeleteColumns, [this] { DeleteLines(true); });
}
