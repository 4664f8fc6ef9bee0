#include "command/AreaResolver.h"

#include "calc/AreaDescriptor.h"

#include <utility>

namespace {

// One axis of the table: the last index, and the variable area along it when it runs this way.
struct Axis
{
    int last = 0;
    bool variable = false;
    int start = 0;   // s
    int length = 0;  // n
    int lastUsed = 0; // g
    int current = -1;
};

// A coordinate of an area not written relative to the variable area.
int ResolvePlain(int value, const Axis& axis)
{
    if (value == AreaDescriptor::kLast)
        value = axis.last;
    else if (value < 0)
        value = axis.current;
    // A line after the records in use but inside the variable area stands for the last record in use.
    if (axis.variable && value > axis.lastUsed && value < axis.start + axis.length)
        value = axis.lastUsed;
    return value;
}

// The first and last line of an area written in records of the variable area.
void ResolveRecords(qint32& first, qint32& last, const Axis& axis, int counted)
{
    if (first >= counted)
        first = axis.lastUsed;
    else if (first >= 0)
        first = axis.start + first;
    else if (first == AreaDescriptor::kLast)
        first = axis.lastUsed;
    else
        first = axis.current;

    if (last >= 0 && last < counted)
        last = axis.start + last;
    else if (last < 0 && last != AreaDescriptor::kLast)
        last = axis.current;
    else
        last = axis.lastUsed;
}

void ResolvePlainPair(qint32& first, qint32& last, const Axis& axis)
{
    first = ResolvePlain(first, axis);
    last = ResolvePlain(last, axis);
}

void Order(qint32& first, qint32& last)
{
    if (first > last)
        std::swap(first, last);
}

bool Inside(qint32 first, qint32 last, int lastIndex)
{
    return first >= 0 && last >= 0 && first <= lastIndex && last <= lastIndex;
}

} // namespace

int CAreaResolver::CountedRecords(const AreaDescriptor& area) const
{
    const int length = m_sheet.VarAreaLength();
    if (m_context.analysisMode)
        return length;
    if (m_sheet.IsInFormatState())
        return 1;
    int page = m_sheet.CurrentPage();
    if (area.HasPage() && area.page > 0)
        page = area.page;
    else if (area.HasPage() && area.page == AreaDescriptor::kLast)
        page = m_sheet.PageCount();
    else if (m_context.recalculationMode)
        page = m_context.calcPage;
    if (page < 1 || page > m_sheet.PageCount())
        return -1;
    return m_sheet.UsedRecords(page);
}

int CAreaResolver::Resolve(AreaDescriptor& area) const
{
    if (area.IsSingleValue()) {
        area.lastRow = area.firstRow;
        area.lastColumn = area.firstColumn;
    }
    int rows = 0;
    int columns = 0;
    if (!m_sheet.FormatSize(rows, columns))
        return -1;
    Axis rowAxis{rows - 1, false, 0, 0, 0, m_context.currentRow};
    Axis columnAxis{columns - 1, false, 0, 0, 0, m_context.currentColumn};

    const int kind = m_sheet.VarAreaKind();
    Axis* variableAxis = kind == IReportSheet::kRowVarArea      ? &rowAxis
                         : kind == IReportSheet::kColumnVarArea ? &columnAxis
                                                                : nullptr;
    int counted = 0;
    if (!variableAxis) {
        if (area.IsVariableArea())
            return -1;
    } else {
        counted = CountedRecords(area);
        if (counted < 0)
            return -1;
        Axis& axis = *variableAxis;
        axis.variable = true;
        axis.start = m_sheet.VarAreaStart();
        axis.length = m_sheet.VarAreaLength();
        axis.last += axis.start == axis.last ? counted - 1 : axis.length - 1;
        axis.lastUsed = axis.start + counted - 1;
    }

    // Along the variable area an area written relative to it counts records; the other axis resolves plainly.
    if (area.IsVariableArea() && variableAxis == &rowAxis) {
        ResolveRecords(area.firstRow, area.lastRow, rowAxis, counted);
        ResolvePlainPair(area.firstColumn, area.lastColumn, columnAxis);
    } else if (area.IsVariableArea()) {
        ResolveRecords(area.firstColumn, area.lastColumn, columnAxis, counted);
        ResolvePlainPair(area.firstRow, area.lastRow, rowAxis);
    } else {
        ResolvePlainPair(area.firstRow, area.lastRow, rowAxis);
        ResolvePlainPair(area.firstColumn, area.lastColumn, columnAxis);
    }
    Order(area.firstRow, area.lastRow);
    Order(area.firstColumn, area.lastColumn);
    return Inside(area.firstRow, area.lastRow, rowAxis.last) && Inside(area.firstColumn, area.lastColumn, columnAxis.last)
               ? 0
               : -1;
}
