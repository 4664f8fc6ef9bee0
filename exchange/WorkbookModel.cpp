/*
 * Stores sheets, sparse cells and shared styles, and answers questions about them. Cells live in a
 * map keyed by (row, column) and hold only an index into the workbook's style list, so a worksheet
 * goes back to its workbook whenever a style is read or set. Looking up an absent cell through
 * Cell does not create it. Sheets are held by pointer, so a reference to one survives the
 * insertion of others.
 */
#include "exchange/WorkbookModel.h"

#include <algorithm>

namespace {

const WorkbookCell kEmptyCell;

// Bounds are inclusive: A1:B2 and B2:C3 overlap in B2, while A1:B2 and C1:D2 do not, as column 3
// lies past column 2.
bool Overlap(const WorkbookArea& a, const WorkbookArea& b)
{
    return a.firstRow <= b.lastRow && b.firstRow <= a.lastRow && a.firstCol <= b.lastCol && b.firstCol <= a.lastCol;
}

} // namespace

const WorkbookCell& CWorksheetModel::Cell(int row, int col) const
{
    auto found = m_cells.find({row, col});
    return found == m_cells.end() ? kEmptyCell : found->second;
}

WorkbookCell& CWorksheetModel::CellAt(int row, int col)
{
    return m_cells[{row, col}];
}

void CWorksheetModel::SetNumber(int row, int col, double value)
{
    WorkbookCell& cell = CellAt(row, col);
    cell.kind = WorkbookCell::Number;
    cell.number = value;
    cell.text.clear();
}

void CWorksheetModel::SetText(int row, int col, const QString& text)
{
    WorkbookCell& cell = CellAt(row, col);
    cell.kind = WorkbookCell::Text;
    cell.number = 0;
    cell.text = text;
}

// The reference points into the workbook's style list; interning a new style can move that list,
// so do not hold it across SetStyle.
const WorkbookStyle& CWorksheetModel::StyleOf(int row, int col) const
{
    return m_book.Style(Cell(row, col).style);
}

void CWorksheetModel::SetStyle(int row, int col, const WorkbookStyle& style)
{
    const int index = m_book.InternStyle(style);
    // An absent cell already reads as the default style, so none is made for it; an existing cell
    // must still be reset to 0.
    if (index == 0 && !m_cells.contains({row, col}))
        return;
    CellAt(row, col).style = index;
}

void CWorksheetModel::Merge(const WorkbookArea& area)
{
    // A single cell returns before the erase, so it does not undo a merge around it.
    if (area.Rows() * area.Columns() <= 1)
        return;
    // Keeps the merges disjoint, so MergeArea can stop at the first hit.
    std::erase_if(m_merges, [&](const WorkbookArea& other) { return Overlap(area, other); });
    m_merges.push_back(area);
}

WorkbookArea CWorksheetModel::MergeArea(int row, int col) const
{
    for (const WorkbookArea& area : m_merges)
        if (area.Contains(row, col))
            return area;
    return {row, col, row, col};
}

std::optional<double> CWorksheetModel::ColumnWidth(int col) const
{
    auto found = m_columnWidths.find(col);
    return found == m_columnWidths.end() ? std::nullopt : std::optional<double>(found->second);
}

std::optional<double> CWorksheetModel::RowHeight(int row) const
{
    auto found = m_rowHeights.find(row);
    return found == m_rowHeights.end() ? std::nullopt : std::optional<double>(found->second);
}

WorkbookArea CWorksheetModel::UsedRange() const
{
    // A stored range is returned as it is, whatever the cells hold by now.
    if (m_storedUsedRange)
        return *m_storedUsedRange;
    bool any = false;
    WorkbookArea used;
    auto take = [&](int row, int col) {
        if (!any) {
            used = {row, col, row, col};
            any = true;
            return;
        }
        used.firstRow = std::min(used.firstRow, row);
        used.firstCol = std::min(used.firstCol, col);
        used.lastRow = std::max(used.lastRow, row);
        used.lastCol = std::max(used.lastCol, col);
    };
    for (const auto& [at, cell] : m_cells)
        if (cell.kind != WorkbookCell::Empty || cell.style != 0)
            take(at.first, at.second);
    // Two opposite corners are enough to widen the range: a value in B3 and a merge A1:A5 give
    // A1:B5.
    for (const WorkbookArea& area : m_merges) {
        take(area.firstRow, area.firstCol);
        take(area.lastRow, area.lastCol);
    }
    return any ? used : WorkbookArea{};
}

CWorkbookModel::CWorkbookModel()
{
    // Must be the first style interned: index 0 stands for the default in new cells and in
    // SetStyle.
    InternStyle(WorkbookStyle{});
}

CWorksheetModel* CWorkbookModel::FindSheet(const QString& name)
{
    for (auto& sheet : m_sheets)
        if (sheet->Name() == name)
            return sheet.get();
    return nullptr;
}

CWorksheetModel& CWorkbookModel::AddSheet(const QString& name, bool first)
{
    if (first) {
        m_sheets.clear();
        m_activeSheet = 0;
    }
    // With sheets A and B and B active (2), the index is 1: C goes in between, giving A, C, B, and
    // becomes active as number 2.
    const size_t at = m_activeSheet > 0 ? size_t(m_activeSheet - 1) : m_sheets.size();
    m_sheets.insert(m_sheets.begin() + qsizetype(at), std::make_unique<CWorksheetModel>(*this, name));
    m_activeSheet = int(at) + 1;
    return *m_sheets[at];
}

CWorksheetModel& CWorkbookModel::AppendSheet(const QString& name)
{
    m_sheets.push_back(std::make_unique<CWorksheetModel>(*this, name));
    if (m_activeSheet == 0)
        m_activeSheet = 1;
    return *m_sheets.back();
}

QString CWorkbookModel::StyleKey(const WorkbookStyle& style)
{
    // Bold and italic are one digit each and need no separator; "-" keeps no fill apart from
    // black, whose number is 0.
    QString key = style.fontName + u'\x1f' + QString::number(style.fontSize) + u'\x1f' +
                  QString::number(style.bold) + QString::number(style.italic) + u'\x1f' +
                  QString::number(style.underline) + u'\x1f' + QString::number(style.fontColor) + u'\x1f' +
                  (style.interiorColor ? QString::number(*style.interiorColor) : QStringLiteral("-")) + u'\x1f' +
                  style.numberFormat + u'\x1f' + QString::number(style.horizontalAlignment) + u'\x1f' +
                  QString::number(style.verticalAlignment) + u'\x1f' + QString::number(style.wrapText);
    for (const WorkbookBorder& border : style.borders)
        key += u'\x1f' + QString::number(border.lineStyle) + u'/' + QString::number(border.weight);
    return key;
}

int CWorkbookModel::InternStyle(const WorkbookStyle& style)
{
    const QString key = StyleKey(style);
    auto found = m_styleIndex.constFind(key);
    if (found != m_styleIndex.constEnd())
        return found.value();
    const int index = int(m_styles.size());
    m_styles.push_back(style);
    m_styleIndex.insert(key, index);
    return index;
}
