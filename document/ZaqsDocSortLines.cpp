// The document's sorts (table pages by keywords or key cells, the lines of the variable area) and its line
// commands (area lines, tick lines). The table does the work; the document checks the keys first and refreshes.
#include "document/ZaqsDoc.h"

#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "document/IReportView.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/MessageIds.h"
#include "model/StringTable.h"
#include "model/Table.h"

namespace {

constexpr int kIllegalSortCell = 62676;
constexpr int kSortKeywordMissing = 62677;
constexpr int kIllegalSortColumn = 62679;
constexpr int kIllegalSortRow = 62680;
constexpr int kAreaLinesFailed = 62478;
constexpr int kTickLinesFailed = 62705;
constexpr int kDeleteTickLinesFailed = 62706;
constexpr int kCustomKeywordKind = 6;

void ShowText(int textId) { ShowMessageBox(LoadResString(textId)); }

bool InUse(const PageSortFields::Key& key) { return key.direction >= 0; }

CellRange RangeOf(const CellRect& rect)
{
    return CellRange{{0, qint16(rect.firstRow + 1), qint16(rect.firstCol + 1)},
                     {0, qint16(rect.lastRow + 1), qint16(rect.lastCol + 1)}};
}

} // namespace

std::optional<PageSortFields> CZaqsDoc::AskSortKeys(bool pages, bool rowVariable)
{
    RefreshCustomKeywordName();
    PageSortFields ask;
    ask.pageSort = pages ? 1 : 0;
    ask.rowVariable = rowVariable ? 1 : 0;
    if (IShlInterpreter* interpreter = GlobalServices().GetInterpreter())
        ask.customKeyword = interpreter->m_strCustomKeywordName;
    return DocumentDialogs().AskPageSort(ask);
}

int CZaqsDoc::CheckPageSortKeys(const PageSortFields& fields) const
{
    int rows = 0, cols = 0;
    GetExpandedTableSize(rows, cols);
    for (size_t k = 0; k < fields.keys.size(); ++k) {
        const PageSortFields::Key& key = fields.keys[k];
        if (!InUse(key))
            continue;
        if (key.keyword >= 0) {
            int row = 0, col = 0;
            if (!GetKeywordCellPos(key.keyword, row, col))
                return kSortKeywordMissing;
            continue;
        }
        if (key.row < 1 || key.row > rows || key.col < 1 || key.col > cols)
            return kIllegalSortCell;
        for (size_t earlier = 0; earlier < k; ++earlier) {
            const PageSortFields::Key& other = fields.keys[earlier];
            if (InUse(other) && other.keyword < 0 && other.row == key.row && other.col == key.col)
                return kIllegalSortCell;
        }
    }
    return 0;
}

void CZaqsDoc::OnSortPages()
{
    if (!m_pTable)
        return;
    const std::optional<PageSortFields> answer = AskSortKeys(true, false);
    if (!answer)
        return;
    if (const int refusal = CheckPageSortKeys(*answer); refusal != 0) {
        ShowText(refusal);
        return;
    }
    std::array<CTable::SortKey, 3> keys;
    for (size_t k = 0; k < keys.size(); ++k) {
        const PageSortFields::Key& key = answer->keys[k];
        keys[k].used = InUse(key);
        keys[k].ascending = key.direction == 0;
        keys[k].keyword = key.keyword;
        keys[k].row = key.keyword < 0 ? key.row : 0;
        keys[k].col = key.keyword < 0 ? key.col : 0;
    }
    {
        CWaitCursor wait(DocumentMainFrame());
        if (m_pTable->SortPages(keys) != 0)
            ShowText(MessageId::kPageSortFailed);
    }
    TellPageTabs();
    UpdateChartsForCell(-1, -1);
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

void CZaqsDoc::OnSortVarArea()
{
    if (!m_pTable)
        return;
    const VarAreaInfo area = GetVarAreaInfo();
    if (area.kind == VarAreaInfo::None)
        return;
    const bool rowArea = area.kind == VarAreaInfo::Rows;
    const std::optional<PageSortFields> answer = AskSortKeys(false, rowArea);
    if (!answer)
        return;
    int rows = 0, cols = 0;
    GetExpandedTableSize(rows, cols);
    const int bound = rowArea ? cols : rows;
    std::array<int, 3> lines{};
    std::array<bool, 3> ascending{};
    for (size_t k = 0; k < lines.size(); ++k) {
        const PageSortFields::Key& key = answer->keys[k];
        lines[k] = InUse(key) ? (rowArea ? key.col : key.row) : 0;
        ascending[k] = key.direction == 0;
    }
    const bool repeated = (lines[0] != 0 && (lines[0] == lines[1] || lines[0] == lines[2])) ||
                          (lines[1] != 0 && lines[1] == lines[2]);
    if (repeated || std::any_of(lines.begin(), lines.end(), [bound](int line) { return line > bound; })) {
        ShowText(rowArea ? kIllegalSortColumn : kIllegalSortRow);
        return;
    }
    if (m_pTable->SortVarArea(lines, ascending) != 0)
        ShowText(MessageId::kRecordSortFailed);
    RedrawChartsOfCurrentPage();
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

void CZaqsDoc::RedrawChartsOfCurrentPage()
{
    const int page = int(m_pTable->GetCurrentPage());
    for (int index = 0; index < int(m_archive.items.size()); ++index) {
        CComItem& item = *m_archive.items[size_t(index)];
        if (!item.IsChart())
            continue;
        if (page == 0) {
            item.needsRedraw = true;
            continue;
        }
        if (item.page != page)
            continue;
        item.needsRedraw = true;
        m_nCurrentChart = index;
        UpdateAllViews(nullptr, IReportView::HintItemChanged, &item);
    }
}

void CZaqsDoc::OnDrawAreaLines()
{
    if (!m_pTable)
        return;
    const std::optional<AreaLineFields> answer = DocumentDialogs().AskAreaLines(AreaLineFields{});
    if (!answer)
        return;
    if (m_pTable->SetAreaLines(RangeOf(m_selection.Rect()), answer->lineCode, answer->kind) != 0) {
        ShowText(kAreaLinesFailed);
        return;
    }
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

void CZaqsDoc::SetTickLines(bool clear)
{
    if (!m_pTable)
        return;
    CellRange area = clear ? CellRange{} : RangeOf(m_selection.Rect());
    if (m_pTable->AccessPageTickLines(1, area, 0) != 0) {
        ShowText(clear ? kDeleteTickLinesFailed : kTickLinesFailed);
        return;
    }
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

void CZaqsDoc::InstallSortLineCommands()
{
    namespace Id = CommandId;
    m_commands.Add(Id::SortPages, [this] { OnSortPages(); });
    m_commands.Add(Id::SortVarArea, [this] { OnSortVarArea(); });
    m_commands.Add(Id::DrawAreaLines, [this] { OnDrawAreaLines(); });
    m_commands.Add(Id::DrawTickLines, [this] { SetTickLines(false); });
    m_commands.Add(Id::DeleteTickLines, [this] { SetTickLines(true); });
}
