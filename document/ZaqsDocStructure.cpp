// The document's menu commands that change the shape of a report: insert, append and exchange rows, columns
// and pages, combined cells, and the variable area. Each asks its dialog, hands the change to the table, turns
// the table's result code into a message and refreshes the document.
#include "document/ZaqsDoc.h"

#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "document/EditRules.h"
#include "document/IReportView.h"
#include "model/GlobalServices.h"
#include "model/IndexList.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStructure.h"

#include <algorithm>

namespace {

struct FailureText
{
    int code;
    int textId;
};

void ShowText(int textId) { ShowMessageBox(LoadResString(textId)); }

// The text of `code` in `table`, else `otherwise`.
int TextOf(int code, std::initializer_list<FailureText> table, int otherwise)
{
    for (const FailureText& entry : table)
        if (entry.code == code)
            return entry.textId;
    return otherwise;
}

CellRange RangeOf(const CellRect& rect)
{
    return CellRange{{0, qint16(rect.firstRow + 1), qint16(rect.firstCol + 1)}, {0, qint16(rect.lastRow + 1), qint16(rect.lastCol + 1)}};
}

} // namespace

void CZaqsDoc::RefreshStructure()
{
    for (IReportView* view : Views())
        view->ResetScrollRanges();
    if (!Views().empty()) {
        IReportView* last = Views().back();
        int rows = 0, cols = 0;
        GetExpandedTableSize(rows, cols);
        m_tableExtent = QSize(last->FirstColumnOffset(0, cols), last->FirstRowOffset(0, rows));
    }
    for (const auto& item : m_archive.items)
        if (item->IsChart())
            item->needsRedraw = true;
    if (IReportView* first = FirstView()) {
        if (m_bPageBreaksShown)
            RefreshShownBreaks(*first);
        first->UpdateEditBar(true);
    }
    UpdateAllViews(nullptr);
    SetModifiedFlag(true);
    NotifyServerItems();
}

void CZaqsDoc::InsertLines(bool columns)
{
    if (!m_pTable)
        return;
    CountFields ask;
    ask.kind = columns ? CountFields::InsertColumns : CountFields::InsertRows;
    const std::optional<CountFields> answer = DocumentDialogs().AskCount(ask);
    if (!answer)
        return;
    const CellRect selection = m_selection.Rect();
    CellRange combined;
    const bool inOneCombinedCell = m_pTable->GetCombinedArea(RangeOf(selection), combined) == 1;
    const int line0 = inOneCombinedCell ? (columns ? selection.firstCol : selection.firstRow)
                                        : (columns ? m_selection.active.col : m_selection.active.row);
    int inserted = std::clamp(answer->count, 1, columns ? 254 : 9998);
    const int kind = columns ? TableStructure::kColumns : TableStructure::kRows;
    if (const int code = m_pTable->InsertRowsColsPages(line0 + 1, inserted, kind); code != 0) {
        ShowText(columns ? TextOf(code, {{1040, 62639}, {1080, 62637}, {1230, 62638}}, 62480)
                         : TextOf(code, {{1040, 62636}, {1080, 62634}, {1230, 62635}}, 62479));
        return;
    }
    for (CellPos* cell : {&m_selection.active, &m_selection.start, &m_selection.end}) {
        qint16& line = columns ? cell->col : cell->row;
        line = qint16(line + inserted);
    }
    ClampSelection();
    RefreshStructure();
}

void CZaqsDoc::AppendLines(bool columns)
{
    if (!m_pTable)
        return;
    CountFields ask;
    ask.kind = columns ? CountFields::AppendColumns : CountFields::AppendRows;
    const std::optional<CountFields> answer = DocumentDialogs().AskCount(ask);
    if (!answer)
        return;
    const int count = std::clamp(answer->count, 1, columns ? 254 : 9998);
    if (m_pTable->AppendRowsColsPages(count, columns ? TableStructure::kColumns : TableStructure::kRows) != 0) {
        ShowText(columns ? 62640 : 62044);
        return;
    }
    RefreshStructure();
}

void CZaqsDoc::SwapLines(int kind)
{
    if (!m_pTable)
        return;
    const bool pages = kind == TableStructure::kPages;
    const bool columns = kind == TableStructure::kColumns;
    SwapFields ask;
    ask.kind = pages ? 3 : columns ? 2 : 1;
    const std::optional<SwapFields> answer = DocumentDialogs().AskSwap(ask);
    if (!answer)
        return;
    int rows = 0, cols = 0;
    GetExpandedTableSize(rows, cols);
    const int bound = pages ? int(m_pTable->GetPageCount()) : columns ? cols : rows;
    const IndexListCheck check =
        CheckIndexList(answer->source, columns ? IndexListKind::ColumnLetters : IndexListKind::Numbers);
    if (!check.accepted)
        ShowText(check.messageId);
    const std::vector<EditRules::ExchangePair> pairs =
        check.accepted ? EditRules::PairExchangeLists(answer->source, answer->target)
                       : std::vector<EditRules::ExchangePair>();
    for (const EditRules::ExchangePair& pair : pairs) {
        const int first = EditRules::ExchangeLineNumber(pair.first, columns);
        const int second = EditRules::ExchangeLineNumber(pair.second, columns);
        if (first < 1 || first > bound || second < 1 || second > bound) {
            ShowText(pages ? 62647 : columns ? 62645 : 62643);
            break;
        }
        // The table's page moves take the report's items with their pages.
        if (m_pTable->SwapRowsColsPages(first, second, kind) != 0) {
            ShowText(pages ? 62648 : columns ? 62646 : 62644);
            break;
        }
    }
    if (pages) {
        ApplyCurrentPage();
        m_nPageCount = int(m_pTable->GetPageCount());
        DocumentMainFrame().SetChildPageTabs(*this, m_nPageCount, m_nCurrentPage, true);
    } else if (IReportView* first = FirstView()) {
        if (m_bPageBreaksShown)
            RefreshShownBreaks(*first);
        first->UpdateEditBar(true);
    }
    UpdateAllViews(nullptr);
    SetModifiedFlag(true);
    NotifyServerItems();
}

void CZaqsDoc::OnCombineCells()
{
    if (!m_pTable)
        return;
    const CellRect selection = m_selection.Rect();
    if (selection.firstRow == selection.lastRow && selection.firstCol == selection.lastCol) {
        ShowText(62652);
        return;
    }
    CombineCellsRequest request;
    request.area = CellArea{selection.firstCol, selection.firstRow, selection.lastCol, selection.lastRow};
    const std::optional<int> choice = DocumentDialogs().AskCombineCells(request);
    if (!choice)
        return;
    const CellRange whole = RangeOf(selection);
    auto combine = [this](const CellRange& range) {
        const int code = m_pTable->CombineCells(range);
        if (code == 0)
            SetModifiedFlag(true);
        return code;
    };
    auto report = [](int code) {
        if (code != 0)
            ShowText(TextOf(code, {{1120, 62653}, {1135, 62654}, {1137, 62655}}, 62656));
    };
    switch (*choice) {
    case CombineCellsRequest::CombineWhole: {
        const int code = combine(whole);
        report(code);
        if (code != 0)
            return;
        break;
    }
    case CombineCellsRequest::CombineByRows:
    case CombineCellsRequest::CombineByColumns: {
        const bool byRows = *choice == CombineCellsRequest::CombineByRows;
        // The first line that failed is the one reported.
        int firstFailure = 0;
        const int lines = byRows ? whole.last.row - whole.first.row : whole.last.col - whole.first.col;
        for (int i = 0; i <= lines; ++i) {
            CellRange line = whole;
            if (byRows)
                line.first.row = line.last.row = qint16(whole.first.row + i);
            else
                line.first.col = line.last.col = qint16(whole.first.col + i);
            const int code = combine(line);
            if (code != 0 && firstFailure == 0)
                firstFailure = code;
        }
        report(firstFailure);
        break;
    }
    case CombineCellsRequest::Uncombine:
        for (int col = whole.first.col; col <= whole.last.col; ++col) {
            for (int row = whole.first.row; row <= whole.last.row; ++row) {
                const CellRange cell{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
                CellRange combined;
                if (m_pTable->GetCombinedArea(cell, combined) != 1 || combined.last.row > whole.last.row ||
                    combined.last.col > whole.last.col)
                    continue;
                if (m_pTable->UncombineCells(combined) != 0) {
                    ShowText(62657);
                    return;
                }
            }
        }
        SetModifiedFlag(true);
        break;
    default: return;
    }
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

void CZaqsDoc::OnSetVarArea()
{
    if (!m_pTable)
        return;
    if (GetVarAreaInfo().kind != VarAreaInfo::None) {
        ShowText(62662);
        return;
    }
    const std::optional<VarAreaFields> answer = DocumentDialogs().AskVarArea(VarAreaFields());
    if (!answer)
        return;
    const bool rows = answer->kind != 2;
    int kind = rows ? 1 : 2;
    int start = (rows ? m_selection.active.row : m_selection.active.col) + 1;
    int count = std::clamp(answer->count, 1, 254);
    if (const int code = m_pTable->AccessVarArea(1, kind, start, count); code != 0) {
        ShowText(TextOf(code, {{1075, 62658}, {1150, 62659}, {1175, 62660}, {1190, 62661}}, 62482));
        return;
    }
    for (IReportView* view : Views())
        view->ResetScrollRanges();
    ClearForcedBreaksOfVarArea(rows, start, count);
    if (IReportView* first = FirstView(); first && m_bPageBreaksShown)
        RefreshShownBreaks(*first);
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

void CZaqsDoc::OnCancelVarArea()
{
    if (!m_pTable)
        return;
    int kind = 0, start = 0, count = 0;
    if (m_pTable->AccessVarArea(1, kind, start, count) != 0) {
        ShowText(62483);
        return;
    }
    for (IReportView* view : Views())
        view->ResetScrollRanges();
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

void CZaqsDoc::InstallStructureCommands()
{
    namespace Id = CommandId;
    m_commands.Add(Id::InsertRows, [this] { InsertLines(false); });
    m_commands.Add(Id::InsertColumns, [this] { InsertLines(true); });
    m_commands.Add(Id::AppendRows, [this] { AppendLines(false); });
    m_commands.Add(Id::AppendColumns, [this] { AppendLines(true); });
    m_commands.Add(Id::SwapRows, [this] { SwapLines(TableStructure::kRows); });
    m_commands.Add(Id::SwapColumns, [this] { SwapLines(TableStructure::kColumns); });
    m_commands.Add(Id::SwapPages, [this] { SwapLines(TableStructure::kPages); });
    m_commands.Add(Id::CombineCells, [this] { OnCombineCells(); });
    m_commands.Add(Id::SetVarArea, [this] { OnSetVarArea(); });
    m_commands.Add(Id::CancelVarArea, [this] { OnCancelVarArea(); });
}
