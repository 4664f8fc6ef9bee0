/*
 * Adapts a report table to the interface the pivot reads from. Most calls pass straight through,
 * while the two cell readers turn typed values into a text and a flag that is true for numbers. A
 * value that can't be read becomes a default cell, so the pivot gets no error code.
 */
#include "dialogs/forms/TablePivotSource.h"

#include "model/ReportFileLayout.h"
#include "model/Table.h"

#include <algorithm>

namespace Kind = ReportLayout::KeywordKind;

quint32 CTablePivotSource::PageCount() const
{
    return m_table.GetPageCount();
}

quint32 CTablePivotSource::CurrentPage() const
{
    return m_table.GetCurrentPage();
}

std::vector<int> CTablePivotSource::KeywordKinds() const
{
    std::vector<int> kinds;
    for (int kind = 0; kind < Kind::kCount; ++kind) {
        if (kind == Kind::kCustomText)
            continue; // one keyword with kCustom, placed in its cell
        // Only kinds that have a cell in the table are listed, in rising order of kind.
        if (m_table.KeywordCell(kind))
            kinds.push_back(kind);
    }
    return kinds;
}

QString CTablePivotSource::CustomKeywordName() const
{
    return m_table.File().GetCustomKeywordName();
}

IPivotSource::Cell CTablePivotSource::ReadCell(int row, int column, quint32 page) const
{
    CellValue value;
    if (m_table.ReadCellForCalc(row, column, page, value) != 0)
        return {};
    // The decimals are held within 0 to 15 before formatting: 2.5 with 2 decimals gives "2.50",
    // and a negative count gives none.
    if (value.type == CellValue::Number)
        return {QString::number(value.number, 'f', std::clamp(value.decimals, 0, 15)), true};
    if (value.type == CellValue::Text)
        return {m_table.StripVersionMarker(value.text), false};
    return {};
}

IPivotSource::Cell CTablePivotSource::ReadKeyword(int kind, quint32 page) const
{
    // Either custom kind may be asked for. The file's setting decides which one is read, so
    // callers need not know whether the keyword is numeric.
    if (kind == Kind::kCustom || kind == Kind::kCustomText)
        kind = m_table.File().IsCustomKeywordNumeric() ? Kind::kCustom : Kind::kCustomText;
    CellValue value;
    if (m_table.GetPageKeyword(kind, value, page) != 0)
        return {};
    if (value.type == CellValue::Number) {
        // Keyword numbers are shown whole, with the fraction cut off: 12.9 gives "12". A result of
        // 0, also from 0.7, gives an empty text that is still flagged as a number.
        const qint64 number = qint64(value.number);
        return {number == 0 ? QString() : QString::number(number), true};
    }
    return {value.text, false};
}
