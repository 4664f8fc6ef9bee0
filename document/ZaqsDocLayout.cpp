// The document's layout commands: page setup of the printed report, row heights and column widths, and moving
// to a page and cell.
#include "document/ZaqsDoc.h"

#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "document/EditRules.h"
#include "document/IReportView.h"
#include "model/A1Reference.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"

namespace {

constexpr int kLocateTargetWrong = 62649;
constexpr int kTooManyZeroRows = 62650;
constexpr int kTooManyZeroColumns = 62651;
// The smallest number of lines that is refused: 99 lines may be set to size 0 at once, 100 may
// not.
constexpr int kZeroSizeLineLimit = 100;

void ShowText(int textId) { ShowMessageBox(LoadResString(textId)); }

// The four margins of the settings, in the record's order.
std::array<qint32*, 4> Margins(PrintSettings& settings)
{
    // The pointers lead into the settings passed in, so they are valid only while that object
    // lives. The fixed order lets two settings be walked side by side.
    return {&settings.marginLeft, &settings.marginTop, &settings.marginRight, &settings.marginBottom};
}

} // namespace

void CZaqsDoc::RefreshShownBreaks(IReportView& view)
{
    // A pagination that fails has shown why, once; the view keeps the breaks it had and the edit goes on.
    (void)view.Paginate();
}

// The table keeps margins in points, the dialog shows millimetres. Only the dialog's copy is
// converted, and `stored` keeps the points for the way back.
void CZaqsDoc::OnPageSetup()
{
    if (!m_pTable)
        return;
    std::array<qint32, 12> record{};
    m_pTable->GetPageSetup(record);
    PrintSettings stored = PrintSettings::FromTableRecord(record);
    PageSetupFields ask;
    ask.settings = stored;
    for (qint32* margin : Margins(ask.settings))
        *margin = EditRules::MillimetresOfPoints(*margin);
    int rows = 0, cols = 0;
    GetExpandedTableSize(rows, cols);
    // The dialog gets the last index counted from 0; the lower bound keeps it at 0 for an empty
    // table.
    ask.lastRow = std::max(0, rows - 1);
    ask.lastColumn = std::max(0, cols - 1);
    const std::optional<PageSetupFields> answer = DocumentDialogs().AskPageSetup(ask);
    if (!answer)
        return;
    PrintSettings settings = answer->settings;
    const std::array<qint32*, 4> storedMargins = Margins(stored);
    const std::array<qint32*, 4> newMargins = Margins(settings);
    // Until this loop the answered margins are still millimetres, so it must run before the
    // settings are kept in the document or written to the table.
    for (size_t side = 0; side < newMargins.size(); ++side)
        *newMargins[side] = EditRules::PointsAfterEdit(*storedMargins[side], *newMargins[side]);
    m_printSettings = settings;
    m_pTable->SetPageSetup(settings.ToTableRecord());
    SetModifiedFlag(true);
    NotifyServerItems();
    // The breaks shown follow the new printable area.
    if (m_bPageBreaksShown)
        for (IReportView* view : Views())
            RefreshShownBreaks(*view);
    UpdateAllViews(nullptr);
}

// Serves both row heights and column widths. The dialog starts from the size of the active line,
// but the answer applies to each selected line.
void CZaqsDoc::SetLineSizes(bool columns)
{
    if (!m_pTable)
        return;
    const CellRect selection = m_selection.Rect();
    const int first = columns ? selection.firstCol : selection.firstRow;
    const int last = columns ? selection.lastCol : selection.lastRow;
    const int current = columns ? m_selection.active.col : m_selection.active.row;
    LineSizeFields ask;
    ask.units = columns ? GetColumnWidth(current) : GetRowHeight(current);
    ask.millimetres = EditRules::MillimetresOfPoints(ask.units);
    ask.areaText = AreaName(CellArea{selection.firstCol, selection.firstRow, selection.lastCol, selection.lastRow});
    const std::optional<LineSizeFields> answer =
        columns ? DocumentDialogs().AskColumnWidth(ask) : DocumentDialogs().AskRowHeight(ask);
    if (!answer)
        return;
    // If the millimetres were not edited, the points are used as they were, without a round trip
    // that could alter them. Confirming unchanged therefore gives all selected lines the active
    // line's exact size.
    const int size = answer->millimetresChanged ? EditRules::PointsAfterEdit(ask.units, answer->millimetres)
                                                : ask.units;
    if (size == 0 && last - first + 1 >= kZeroSizeLineLimit) {
        ShowText(columns ? kTooManyZeroColumns : kTooManyZeroRows);
        return;
    }
    // The first line that refuses the size ends the loop; the lines before it keep the new size,
    // and the refresh below shows them.
    for (int line = first; line <= last; ++line) {
        const int done = columns ? SetColumnWidth(line, size) : SetRowHeight(line, size);
        if (!done)
            break;
    }
    if (IReportView* first = FirstView(); first && m_bPageBreaksShown)
        RefreshShownBreaks(*first);
    UpdateAllViews(nullptr);
    SetModifiedFlag(true);
    NotifyServerItems();
}

// The dialog counts page, row and column from 1, the selection counts rows and columns from 0,
// hence the steps of 1 before and after it.
void CZaqsDoc::OnLocate()
{
    if (!m_pTable)
        return;
    LocateFields ask;
    ask.page = m_nCurrentPage;
    ask.row = m_selection.active.row + 1;
    ask.column = m_selection.active.col + 1;
    const std::optional<LocateFields> answer = DocumentDialogs().AskLocate(ask);
    if (!answer)
        return;
    int rows = 0, cols = 0;
    GetExpandedTableSize(rows, cols);
    const int pages = int(m_pTable->GetPageCount());
    // Tested before anything changes, so a wrong target leaves page and selection alone. The
    // limits are those of the expanded table.
    if (answer->page < 1 || answer->page > pages || answer->row < 1 || answer->row > rows || answer->column < 1 ||
        answer->column > cols) {
        ShowText(kLocateTargetWrong);
        return;
    }
    // The page is switched before the cell is selected. The member is set first because
    // ApplyCurrentPage takes no argument, and the page count is stored before the tabs are given
    // it.
    if (answer->page != int(m_pTable->GetCurrentPage())) {
        m_nCurrentPage = answer->page;
        ApplyCurrentPage();
        m_nPageCount = pages;
        DocumentMainFrame().SetChildPageTabs(*this, m_nPageCount, m_nCurrentPage, true);
    }
    m_selection = DocSelection::AtCell(answer->row - 1, answer->column - 1);
    ShowSelectionName(true);
    for (IReportView* view : Views())
        view->MoveToCell(answer->row - 1, answer->column - 1, -1, -1);
}

void CZaqsDoc::InstallLayoutCommands()
{
    namespace Id = CommandId;
    m_commands.Add(Id::FilePageSetup, [this] { OnPageSetup(); });
    // One handler serves both commands; false means rows, true means columns.
    m_commands.Add(Id::RowHeight, [this] { SetLineSizes(false); });
    m_commands.Add(Id::ColumnWidth, [this] { SetLineSizes(true); });
    m_commands.Add(Id::Locate, [this] { OnLocate(); });
}
