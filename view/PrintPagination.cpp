/*
 * Divides a table into printed pages. The constructor works in a fixed order: it checks the head
 * and foot lines, takes margins and those lines off the printable area, then cuts rows and columns
 * independently into bands that fit the remaining body. A page is one row band crossed with one
 * column band, and the public queries only read these results. On an error both band lists are
 * empty, so there are no pages.
 */
#include "view/PrintPagination.h"

#include "model/StringTable.h"

#include <cmath>

namespace
{
constexpr int kHeadBeyondTable = 62992;
constexpr int kHeadOverlapsVarArea = 62993;
constexpr int kFootBeyondTable = 62994;
constexpr int kFootOverlapsVarArea = 62995;

// The smallest body that cuts into bands at all, and the smallest one that prints.
constexpr double kMinimumArea = 20.0;
constexpr double kMinimumPrintHeight = 30.0;
constexpr double kMinimumPrintWidth = 60.0;
} // namespace

CPrintPagination::CPrintPagination(const PaginationInput& input) : m_input(input), m_settings(input.settings)
{
    // Must come first: it may switch head or foot off, and lines that are off take no room from
    // the body.
    ValidateHeadFoot();
    const QRectF printable = m_input.printablePoints;
    m_pageArea = QRectF(QPointF(printable.left() + m_settings.marginLeft, printable.top() + m_settings.marginTop),
                        QPointF(printable.right() - m_settings.marginRight,
                                printable.bottom() - m_settings.marginBottom));
    m_body = TakeOffHeadFoot(m_pageArea);
    // Bodies that pass here but miss the print minimum are still cut, so one that also has too
    // many pages reports that error rather than its size.
    if (m_body.top() + kMinimumArea >= m_body.bottom() || m_body.right() < m_body.left() + kMinimumArea)
    {
        m_error = AreaTooSmall;
        return;
    }
    m_rowBands = Bands(m_body.height(), true);
    m_columnBands = Bands(m_body.width(), false);
    if (double(m_rowBands.size()) * double(m_columnBands.size()) > kMaxPages)
        m_error = TooManyPages;
    else if (m_body.height() < kMinimumPrintHeight || m_body.width() < kMinimumPrintWidth)
        m_error = AreaTooSmall;
    if (m_error != NoError)
    {
        m_rowBands.clear();
        m_columnBands.clear();
    }
}

int CPrintPagination::ErrorMessageId() const
{
    switch (m_error)
    {
    case AreaTooSmall:
        return kPageSetupUnreasonable;
    case TooManyPages:
        return kTooManyPages;
    case NoError:
        break;
    }
    return 0;
}

int CPrintPagination::PageCount() const
{
    return int(m_rowBands.size() * m_columnBands.size());
}

CellRect CPrintPagination::PageRange(int page) const
{
    if (PageCount() == 0)
        return {};
    const int across = int(m_columnBands.size());
    // Pages run across before down, and a page number out of range is pulled to the nearest. With
    // 3 column bands, page 5 has index 4: row band 1, column band 1.
    const int index = qBound(1, page, PageCount()) - 1;
    const PrintBand& rows = m_rowBands[size_t(index / across)];
    const PrintBand& columns = m_columnBands[size_t(index % across)];
    return {rows.first, columns.first, rows.last, columns.last};
}

// Each break is named by the first line of the following band; the last band has none, and a band
// ended by a forced break is left out.
QList<CellPos> CPrintPagination::AutomaticBreaks() const
{
    QList<CellPos> breaks;
    for (size_t band = 0; band + 1 < m_rowBands.size(); ++band)
        if (!m_rowBands[band].endedByForcedBreak)
            breaks.append(CellPos{qint16(m_rowBands[band + 1].first), 0});
    for (size_t band = 0; band + 1 < m_columnBands.size(); ++band)
        if (!m_columnBands[band].endedByForcedBreak)
            breaks.append(CellPos{-1, qint16(m_columnBands[band + 1].first)});
    return breaks;
}

// Rounded per line, so three lines of 15 at 0.5 take 8 each, 24 in all, where scaling their sum
// would give 23. Measuring and cutting both go through here and so agree.
int CPrintPagination::Scaled(int points, float scale)
{
    return int(float(points) * scale + 0.5f);
}

bool CPrintPagination::IsRowSkipped(int row) const
{
    return IsHiddenLine(row, true) || IsHeadFootLine(row, true);
}

bool CPrintPagination::IsColumnSkipped(int column) const
{
    return IsHiddenLine(column, false) || IsHeadFootLine(column, false);
}

bool CPrintPagination::IsRowHidden(int row) const
{
    return IsHiddenLine(row, true);
}

bool CPrintPagination::IsColumnHidden(int column) const
{
    return IsHiddenLine(column, false);
}

void CPrintPagination::ValidateHeadFoot()
{
    const bool columns = m_settings.linesAreColumns != 0;
    const int lastLine = (columns ? m_input.columnCount : m_input.rowCount) - 1;
    const VarAreaInfo& area = m_input.varArea;
    const bool areaAlongLines = area.kind == (columns ? VarAreaInfo::Columns : VarAreaInfo::Rows);
    const auto overlapsArea = [&](int first, int last) {
        return areaAlongLines && first <= area.firstLine + area.repeatCount - 1 && last >= area.firstLine;
    };
    if (m_settings.headLinesOn)
    {
        if (m_settings.headLast > lastLine)
            m_headFootMessages.append(LoadResString(kHeadBeyondTable));
        else if (overlapsArea(m_settings.headFirst, m_settings.headLast))
            m_headFootMessages.append(LoadResString(kHeadOverlapsVarArea));
        m_settings.headLinesOn = m_headFootMessages.isEmpty();
    }
    if (m_settings.footLinesOn)
    {
        // The head check may have left a message, so only a longer list means that the foot
        // failed.
        const qsizetype before = m_headFootMessages.size();
        if (m_settings.footLast > lastLine)
            m_headFootMessages.append(LoadResString(kFootBeyondTable));
        else if (overlapsArea(m_settings.footFirst, m_settings.footLast))
            m_headFootMessages.append(LoadResString(kFootOverlapsVarArea));
        m_settings.footLinesOn = m_headFootMessages.size() == before;
    }
}

QRectF CPrintPagination::TakeOffHeadFoot(const QRectF& area) const
{
    const bool rows = m_settings.linesAreColumns == 0;
    const int head = m_settings.headLinesOn ? LinesSize(m_settings.headFirst, m_settings.headLast, rows) : 0;
    const int foot = m_settings.footLinesOn ? LinesSize(m_settings.footFirst, m_settings.footLast, rows) : 0;
    if (rows)
        return area.adjusted(0, head, 0, -foot);
    return area.adjusted(head, 0, -foot, 0);
}

int CPrintPagination::LinesSize(int first, int last, bool rows) const
{
    const auto& size = rows ? m_input.rowHeight : m_input.columnWidth;
    int total = 0;
    // Hidden lines take no room; head and foot lines are counted, since they are what is being
    // measured.
    for (int line = qMax(0, first); line <= last; ++line)
        if (!IsHiddenLine(line, rows))
            total += Scaled(size(line), m_settings.printScale);
    return total;
}

int CPrintPagination::LastLineThatFits(int start, double room, bool rows) const
{
    const auto& size = rows ? m_input.rowHeight : m_input.columnWidth;
    const int lastLine = (rows ? m_input.rowCount : m_input.columnCount) - 1;
    double sum = 0;
    for (int line = start; line <= lastLine; ++line)
    {
        if (IsHiddenLine(line, rows) || IsHeadFootLine(line, rows))
            continue;
        sum += Scaled(size(line), m_settings.printScale);
        if (sum == room)
            return line;
        // A first line taller than the room still gets a band, since otherwise the cutting would
        // never move past it.
        if (sum > room)
            return line > start ? line - 1 : start;
    }
    return qMax(start, lastLine);
}

std::vector<PrintBand> CPrintPagination::Bands(double room, bool rows) const
{
    const int lineCount = rows ? m_input.rowCount : m_input.columnCount;
    std::vector<PrintBand> bands;
    int start = 0;
    do
    {
        PrintBand band{start, LastLineThatFits(start, room, rows), false};
        int forced = -1;
        for (const CellPos& slot : m_input.forcedBreaks)
        {
            const int value = rows ? slot.row : slot.col;
            if (value >= start && value <= band.last && (forced < 0 || value < forced))
                forced = value;
        }
        if (forced >= 0)
            band = {start, forced, true};
        bands.push_back(band);
        start = band.last + 1;
    } while (start < lineCount);
    return bands;
}

bool CPrintPagination::IsHiddenLine(int line, bool rows) const
{
    const VarAreaInfo& area = m_input.varArea;
    if (area.kind != (rows ? VarAreaInfo::Rows : VarAreaInfo::Columns))
        return false;
    const int lastShown = area.firstLine + (m_input.dataState ? area.usedMinusOne : 0);
    return line > lastShown && line < area.firstLine + area.repeatCount;
}

bool CPrintPagination::IsHeadFootLine(int line, bool rows) const
{
    if ((m_settings.linesAreColumns == 0) != rows)
        return false;
    return (m_settings.headLinesOn && line >= m_settings.headFirst && line <= m_settings.headLast) ||
           (m_settings.footLinesOn && line >= m_settings.footFirst && line <= m_settings.footLast);
}
