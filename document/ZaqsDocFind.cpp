// Find and replace over the report's cells: the find dialog with the report's keyword values, and the walk,
// test and replacement that the replace dialog drives.
#include "document/ZaqsDoc.h"

#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "document/IReportView.h"
#include "document/KeywordChoices.h"
#include "document/ReadingOrderStep.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "model/TableFile.h"
#include "model/TableWriteCheck.h"

namespace {

// True when the replaced text was stored. A refused one leaves the cell as it was; a failure of the report's
// storage is shown as a failed write.
bool ReplacementStored(int status)
{
    if (status == TableStatus::kOk)
        return true;
    (void)CheckTableStorage(status);
    // The result of the storage check is dropped, since callers need to know only that nothing was
    // stored.
    return false;
}

// These codes are compared with what GetCellType() returns.
constexpr int kTypeNumeric = 1;
constexpr int kTypeCharacter = 2;
constexpr int kTypeTableStyle = 3;
constexpr int kFindPages = 50;
// The limit is exclusive: a replaced text of 254 UTF-16 units is kept and one of 255 is refused.
constexpr qsizetype kMaxCellText = 255;

// The numbers are compared with ReplaceRequest::range, so they must agree with what the request
// carries. CurrentPage is never tested by name: any range other than the other two walks the whole
// table on the current page.
enum Scope
{
    AllPages = 0,
    CurrentPage = 1,
    Selection = 2,
};

// The replace dialog's view of the document.
class CDocReplaceTarget : public IReplaceTarget
{
public:
    explicit CDocReplaceTarget(CZaqsDoc& document) : m_document(document) {}

    bool IsDataState() const override { return m_document.IsDataState(); }
    bool FindNextMatch(const ReplaceRequest& request) override { return m_document.FindNextMatch(request); }
    bool MatchCurrentCell(const ReplaceRequest& request) override { return m_document.MatchCurrentCell(request); }
    bool ReplaceInCurrentCell(const ReplaceRequest& request) override
    {
        return m_document.ReplaceInCurrentCell(request);
    }
    // Pairs with RestorePosition(): together they let a caller note page and selection before a
    // walk, which changes both, and go back afterwards.
    ReplacePosition GetPosition() const override
    {
        return ReplacePosition{m_document.GetCurrentPage(), m_document.GetSelection()};
    }
    void RestorePosition(const ReplacePosition& position) override
    {
        // The page is switched only in data state, and only if the saved one is positive and not
        // already showing. The selection is set after it, so the saved selection is applied with
        // the right page current.
        if (m_document.IsDataState() && position.page != m_document.GetCurrentPage() && position.page > 0)
            m_document.SetCurrentPage(position.page);
        m_document.SetSelection(position.selection);
        m_document.UpdateAllViews(nullptr);
    }

private:
    CZaqsDoc& m_document;
};

bool ConfirmsFormulaReplacements()
{
    CConfigProfile* profile = GlobalServices().GetSystemProfile();
    // Without a profile or without the entry the answer is false, and formulas are replaced with
    // no question asked.
    return profile && profile->GetProfileInt(QStringLiteral("findreplace"), QStringLiteral("FormulaIn"), 0) != 0;
}

} // namespace

void CZaqsDoc::InstallFindCommands()
{
    m_commands.Add(CommandId::Find, [this] { OnFind(); });
    m_commands.Add(CommandId::EditReplace, [this] { OnReplace(); });
}

void CZaqsDoc::OnFind()
{
    if (!m_pTable)
        return;
    DocumentDialogs().ShowFind(KeywordChoices::OfTable(*m_pTable, kFindPages).ToFindFields());
}

void CZaqsDoc::OnReplace()
{
    if (!m_pTable)
        return;
    // The target lives on this stack frame and the dialog gets a pointer to it, so the pointer may
    // be used only until ShowReplace() returns.
    CDocReplaceTarget target(*this);
    DocumentDialogs().ShowReplace(ReplaceDialogRequest{&target});
}

std::optional<QString> CZaqsDoc::ReplaceInCellText(const QString& text, const QString& find, const QString& replacement)
{
    // An empty text is returned as it is, before the search text is looked at, so for the caller
    // an empty cell counts as handled and not as refused.
    if (text.isEmpty())
        return text;
    // No value means that nothing may be stored: the search text is empty or does not occur, or
    // the result is too long. The match respects case, and all occurrences are replaced: "aXbX"
    // with X to "YY" gives "aYYbYY".
    if (find.isEmpty() || !text.contains(find, Qt::CaseSensitive))
        return std::nullopt;
    QString replaced = text;
    replaced.replace(find, replacement, Qt::CaseSensitive);
    // Measured after the replacement, since the new text may be longer. An overlong result is
    // refused whole, never cut.
    if (replaced.size() >= kMaxCellText)
        return std::nullopt;
    return replaced;
}

bool CZaqsDoc::CellTextContains(const QString& text, const QString& find)
{
    return !find.isEmpty() && text.contains(find, Qt::CaseSensitive);
}

bool CZaqsDoc::CellNumberContains(double number, const QString& find)
{
    // The number is searched as text with two decimals and no grouping: 1234.5 becomes "1234.50",
    // so "4.50" is found and "1,234" is not. Zero never matches, not even a search for "0".
    return !find.isEmpty() && number != 0.0 && QString::number(number, 'f', 2).contains(find, Qt::CaseSensitive);
}

bool CZaqsDoc::FormulaContains(const QString& formula, const QString& find)
{
    // Formulas ignore case, unlike cell texts. ReplaceInFormula() has to replace with the same
    // setting, or a formula could match and then come out unchanged.
    return !find.isEmpty() && formula.contains(find, Qt::CaseInsensitive);
}

std::optional<QString> CZaqsDoc::ReplaceInFormula(const QString& formula, const QString& find, const QString& replacement)
{
    if (!FormulaContains(formula, find))
        return std::nullopt;
    if (ConfirmsFormulaReplacements()) {
        const std::optional<QString> edited =
            DocumentDialogs().AskFormulaReplace(FormulaReplaceFields{formula, find, replacement});
        // Cancel returns the formula unchanged, not an empty result, so ReplaceInCurrentCell()
        // does not take it for a refusal.
        if (!edited)
            return formula;
        // The user's edited text is taken as it stands, so the length limit has to be checked here
        // as well as after the automatic replacement.
        if (edited->size() >= CTable::kMaxFormulaLength)
            return std::nullopt;
        return edited;
    }
    QString replaced = formula;
    replaced.replace(find, replacement, Qt::CaseInsensitive);
    if (replaced.size() >= CTable::kMaxFormulaLength)
        return std::nullopt;
    return replaced;
}

// Tests only the active cell, with 0-based positions, and moves the views there on a match. What
// is searched depends on the state: texts of table style cells or formulas outside data state,
// cell contents within it.
bool CZaqsDoc::MatchCurrentCell(const ReplaceRequest& request)
{
    if (!m_pTable || request.findText.isEmpty())
        return false;
    const int row = m_selection.active.row;
    const int col = m_selection.active.col;
    const int type = GetCellType(row, col);
    QString text;
    bool matches = false;
    if (!m_bDataState) {
        // The type is decided first, so a table style cell is never searched for a formula, even
        // if the request asks for formulas.
        if (type == kTypeTableStyle)
            matches = request.tableStyleCells && GetStyleCellText(row, col, text) && CellTextContains(text, request.findText);
        else if (request.formulaCells)
            matches = GetCellFormulaText(row, col, text) && FormulaContains(text, request.findText);
    } else if (request.stringCells) {
        // The one flag stringCells covers character, table style and numeric cells here.
        // ReplaceInCurrentCell() changes only character cells in data state, so a match in the
        // other two can be found but not replaced.
        if (type == kTypeCharacter)
            matches = GetCharCellText(row, col, text) && CellTextContains(text, request.findText);
        else if (type == kTypeTableStyle)
            matches = GetStyleCellText(row, col, text) && CellTextContains(text, request.findText);
        else if (type == kTypeNumeric) {
            double number = 0.0;
            matches = GetNumericCellValue(row, col, number) && CellNumberContains(number, request.findText);
        }
    }
    if (matches) {
        for (IReportView* view : Views())
            view->MoveToCell(row, col, row, col);
    }
    return matches;
}

bool CZaqsDoc::FindNextMatch(const ReplaceRequest& request)
{
    if (!m_pTable)
        return false;
    // Walking all pages needs data state and at least one page; the page count is also the divisor
    // when the walk turns the page. Otherwise the request is treated as a single-page walk.
    const bool allPages = request.range == AllPages && m_bDataState && m_nPageCount > 0;
    const bool inSelection = request.range == Selection;
    int rows = 0, cols = 0;
    GetExpandedTableSize(rows, cols);
    const CellRect area = inSelection ? m_selection.Rect() : CellRect{0, 0, rows - 1, cols - 1};
    // A one-cell selection has no further cell to step to. True is returned here without
    // MatchCurrentCell() having run, so it does not say that the text occurs.
    if (inSelection && area.firstRow == area.lastRow && area.firstCol == area.lastCol)
        return true;
    // Maps a cell inside a combined range to the range's top left cell, and any other cell to
    // itself, so that the stepping can treat a combined range as one cell.
    const ReadingOrderStep::OriginOf origin = [this](CellPos cell) {
        CellRect combined;
        if (GetCombinedCellRange(cell.row, cell.col, combined))
            return CellPos{qint16(combined.firstRow), qint16(combined.firstCol)};
        return cell;
    };
    // Every cell of every page of the walk is visited at most once.
    const qint64 cellsPerPage = qint64(area.lastRow - area.firstRow + 1) * (area.lastCol - area.firstCol + 1);
    // Ten rows by five columns on three pages allow 150 steps. The bound ends the loop even if the
    // walk never meets its start cell again, for instance when the active cell lies outside the
    // area.
    qint64 visits = cellsPerPage * (allPages ? m_nPageCount : 1);
    const int startPage = m_nCurrentPage;
    const CellPos start = m_selection.active;
    CellPos cell = start;
    bool found = false;
    while (visits-- > 0) {
        std::optional<CellPos> next = ReadingOrderStep::Next(cell, area, origin);
        if (!next) {
            // A single-page walk ends at the last cell of its area and does not wrap, so cells
            // before the active one are not searched.
            if (!allPages)
                break;
            // Pages count from 1 and wrap: with three pages, 1 becomes 2 and 3 becomes 1. The
            // search then begins at the first cell of the new page.
            SetCurrentPage(m_nCurrentPage % m_nPageCount + 1);
            next = ReadingOrderStep::First(area, origin);
            if (!next)
                break;
        }
        cell = *next;
        // Back at the start on the starting page, the round is complete. The start cell itself is
        // not tested.
        if (m_nCurrentPage == startPage && cell == start)
            break;
        // MatchCurrentCell() reads the active cell, so it is set before the test. Within a
        // selection only the active cell moves; replacing the selection would shrink the area that
        // the next call walks to one cell.
        if (inSelection)
            m_selection.active = cell;
        else
            m_selection = DocSelection::AtCell(cell.row, cell.col);
        if (MatchCurrentCell(request)) {
            found = true;
            break;
        }
    }
    // After a failed search, page and active cell stay where the walk stopped; going back is left
    // to the caller, through RestorePosition().
    UpdateAllViews(nullptr);
    return found;
}

// Works on the active cell without searching for the next one. State and cell type choose at most
// one of three branches; if none applies, nothing is changed and the result is false.
bool CZaqsDoc::ReplaceInCurrentCell(const ReplaceRequest& request)
{
    if (!m_pTable || request.findText.isEmpty())
        return false;
    // The table's calls count from 1 and the document's own readers from 0, hence the subtractions
    // below.
    const int row = m_selection.active.row + 1;
    const int col = m_selection.active.col + 1;
    const int type = GetCellType(row - 1, col - 1);
    bool replaced = false;
    if (!m_bDataState && type == kTypeTableStyle && request.tableStyleCells) {
        QString text;
        GetStyleCellText(row - 1, col - 1, text);
        const std::optional<QString> result = ReplaceInCellText(text, request.findText, request.replaceText);
        if (!result)
            return false;
        SetTableStyleText(row, col, *result);
        replaced = true;
    } else if (m_bDataState && type == kTypeCharacter && request.stringCells) {
        QString text;
        GetCharCellText(row - 1, col - 1, text);
        const std::optional<QString> result = ReplaceInCellText(text, request.findText, request.replaceText);
        if (!result)
            return false;
        // An unchanged text, such as that of an empty cell, is not written but still counts as
        // replaced.
        if (*result != text &&
            !ReplacementStored(m_pTable->SetCellValue(CellValue::OfText(*result), row, col, quint32(m_nCurrentPage))))
            return false;
        replaced = true;
    } else if (!m_bDataState && type != kTypeTableStyle && request.formulaCells) {
        CellFormulaRecord record;
        if (m_pTable->GetCellFormula(row, col, record) != 1)
            return false;
        const std::optional<QString> result = ReplaceInFormula(record.text, request.findText, request.replaceText);
        // The formula is written to the whole area it was recorded for, so cells that share it
        // with the active one change too.
        if (!result || !ReplacementStored(m_pTable->SetAreaFormula(record.area, *result)))
            return false;
        replaced = true;
    }
    // Refused replacements have returned before this point and so never mark the document as
    // modified.
    if (replaced)
        SetModifiedFlag(true);
    if (m_bPageBreaksShown) {
        if (IReportView* first = FirstView())
            RefreshShownBreaks(*first);
    }
    UpdateAllViews(nullptr);
    return replaced;
}
