/*
 * Builds a read-only grid from a report, with one row for each page and columns for the chosen
 * cells and the keywords. Build first works out the page and cell limits, then sizes the flat
 * vectors, writes labels and titles, and finally reads the values from the source. Set writes
 * through the same row-by-row index that Text and IsNumber read through, so m_nColumns must be
 * final before the first Set.
 */
#include "dialogs/forms/PivotModel.h"

#include "model/A1Reference.h"
#include "model/StringTable.h"

#include <algorithm>

namespace {

constexpr int kPageLabelId = 62575; // "第%d页"
const QString kCut = QStringLiteral(" ......");

QString KeywordTitle(int kind, const QString& customName)
{
    // Kinds 6 and 7 return before the lookup, so their zero ids only keep kind 8 at its place.
    static constexpr int kTitleIds[] = {62036, 62035, 62037, 62038, 62039, 62040, 0, 0, 63246};
    if (kind == 6 || kind == 7)
        return customName;
    return kind >= 0 && kind < 9 ? LoadResString(kTitleIds[kind]) : QString();
}

} // namespace

void CPivotModel::Build(const IPivotSource& source, const std::vector<std::optional<PivotArea>>& areas,
                        const QStringList& titles)
{
    beginResetModel();
    const std::vector<int> kinds = source.KeywordKinds();
    const quint32 current = std::max<quint32>(source.CurrentPage(), 1);
    // Signed 64-bit arithmetic lets a current page beyond the last one go negative and be clamped
    // to 0. With 5 pages and current page 3 the result is 3 rows, for pages 3 to 5.
    const qint64 pagesAsked = qint64(source.PageCount()) - current + 1;
    const int pages = int(std::clamp<qint64>(pagesAsked, 0, kMaxPages));
    std::vector<std::pair<int, int>> cells; // the chosen cells in order, at most kMaxCells
    bool cellsCut = false;
    for (const std::optional<PivotArea>& area : areas) {
        if (!area)
            continue;
        for (int row = area->firstRow; row <= area->lastRow && !cellsCut; ++row)
            for (int column = area->firstColumn; column <= area->lastColumn && !cellsCut; ++column) {
                // The flag is set only when one more cell turns up after the limit, so exactly
                // 3,000 cells do not count as cut.
                if (int(cells.size()) == kMaxCells)
                    cellsCut = true;
                else
                    cells.emplace_back(row, column);
            }
    }
    m_nDataColumns = int(cells.size());
    m_nRows = pages + 1;
    // Column 0 is the label, columns 1 to m_nDataColumns are the cells, and the keywords follow.
    // Two cells and three keywords give 6 columns.
    m_nColumns = m_nDataColumns + int(kinds.size()) + 1;
    m_texts.assign(size_t(m_nRows) * size_t(m_nColumns), QString());
    m_numbers.assign(m_texts.size(), 0);

    for (int row = 1; row <= pages; ++row) {
        // Row 1 is the current page: starting at page 3, row 2 is labelled with page 4.
        QString label = LoadResString(kPageLabelId).replace(QStringLiteral("%d"), QString::number(current + row - 1));
        if (row == pages && pagesAsked > kMaxPages)
            label += kCut;
        Set(row, 0, {label, false});
    }
    for (int i = 0; i < m_nDataColumns; ++i) {
        // The pairs hold row then column, while CellName is given the column first.
        QString title = i < titles.size() ? titles[i] : CellName(cells[size_t(i)].second, cells[size_t(i)].first);
        if (i == m_nDataColumns - 1 && cellsCut)
            title += kCut;
        Set(0, i + 1, {title, false});
    }
    for (size_t k = 0; k < kinds.size(); ++k)
        Set(0, m_nDataColumns + 1 + int(k), {KeywordTitle(kinds[k], source.CustomKeywordName()), false});

    for (int row = 1; row <= pages; ++row) {
        const quint32 page = current + quint32(row - 1);
        for (int i = 0; i < m_nDataColumns; ++i)
            Set(row, i + 1, source.ReadCell(cells[size_t(i)].first, cells[size_t(i)].second, page));
        for (size_t k = 0; k < kinds.size(); ++k)
            Set(row, m_nDataColumns + 1 + int(k), source.ReadKeyword(kinds[k], page));
    }
    endResetModel();
}

void CPivotModel::Set(int row, int column, const IPivotSource::Cell& cell)
{
    // Rows lie one after the other: with 4 columns, row 2 and column 3 is element 11. There is no
    // range check here, unlike in the two readers.
    const size_t at = size_t(row) * size_t(m_nColumns) + size_t(column);
    m_texts[at] = cell.text;
    m_numbers[at] = cell.number ? 1 : 0;
}

int CPivotModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent reports none.
    return parent.isValid() ? 0 : m_nRows;
}

int CPivotModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_nColumns;
}

QVariant CPivotModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return Text(index.row(), index.column());
}

QString CPivotModel::Text(int row, int column) const
{
    // Positions outside the grid, including an unbuilt one, give an empty text.
    if (row < 0 || row >= m_nRows || column < 0 || column >= m_nColumns)
        return {};
    return m_texts[size_t(row) * size_t(m_nColumns) + size_t(column)];
}

bool CPivotModel::IsNumber(int row, int column) const
{
    if (row < 0 || row >= m_nRows || column < 0 || column >= m_nColumns)
        return false;
    return m_numbers[size_t(row) * size_t(m_nColumns) + size_t(column)] != 0;
}
