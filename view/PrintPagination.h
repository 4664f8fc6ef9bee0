#pragma once
// How one table page is cut into printed pages: a pure function of the printer's printable area (points), the
// page setup, the row heights and column widths, the variable area and the forced breaks. Column bands and row
// bands fit the body of the page (inside the margins, less the head and foot lines); printed page k is row band
// ceil(k / column bands) and column band ((k - 1) mod column bands) + 1: pages run across, then down.
#include "document/PrintSettings.h"
#include "document/ReportViewTypes.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What pagination reads of a report. Indexes are those of the expanded table.
struct PaginationInput
{
    QRectF printablePoints;            // the printer's printable area, points
    PrintSettings settings;
    int rowCount = 0;                  // expanded
    int columnCount = 0;
    std::function<int(int)> rowHeight; // points at scale 1
    std::function<int(int)> columnWidth;
    VarAreaInfo varArea;
    bool dataState = false;
    QList<CellPos> forcedBreaks;       // a break after row `row`, after column `col`; -1 empty
};

// One band of printed rows or columns, both ends included.
struct PrintBand
{
    int first = 0;
    int last = 0;
    bool endedByForcedBreak = false;

    friend bool operator==(const PrintBand&, const PrintBand&) = default;
};

class CPrintPagination
{
public:
    enum Error
    {
        NoError = 0,
        AreaTooSmall,  // "纸张或者是页面设置不合理"
        TooManyPages,  // more than 65535 printed pages
    };
    static constexpr int kMaxPages = 65535;
    static constexpr int kPageSetupUnreasonable = 62991;
    static constexpr int kPrintSetupUnreasonable = 62733;
    static constexpr int kTooManyPages = 63151;

    explicit CPrintPagination(const PaginationInput& input);

    Error GetError() const { return m_error; }
    // The string id of the error's message (0 without an error).
    int ErrorMessageId() const;
    // The messages of head or foot settings switched off because they cannot be printed (in order).
    const QStringList& HeadFootMessages() const { return m_headFootMessages; }
    // The page setup as printing uses it: an invalid head or foot switched off.
    const PrintSettings& Settings() const { return m_settings; }

    // The page inside the margins (points) and the body inside it, the head and foot lines taken off.
    QRectF PageArea() const { return m_pageArea; }
    QRectF BodyArea() const { return m_body; }

    // The number of printed pages (0 on error).
    int PageCount() const;
    const std::vector<PrintBand>& RowBands() const { return m_rowBands; }
    const std::vector<PrintBand>& ColumnBands() const { return m_columnBands; }
    // The cell range of printed page `page` (1-based; clamped to the pages there are).
    CellRect PageRange(int page) const;
    // The automatic breaks: the first row of each row band that follows a band cut by the height, then the
    // first column of each column band that follows one cut by the width (`col` 0 in a row entry, `row` -1 in
    // a column entry), as the grid draws them.
    QList<CellPos> AutomaticBreaks() const;

    // A size at the print scale: trunc(points x scale + 0.5).
    static int Scaled(int points, float scale);

    // Whether a row (column) of the body is skipped: a hidden line of the variable area, or a head or foot
    // line of that orientation.
    bool IsRowSkipped(int row) const;
    bool IsColumnSkipped(int column) const;
    // Whether a row (column) is a hidden line of the variable area.
    bool IsRowHidden(int row) const;
    bool IsColumnHidden(int column) const;

private:
    void ValidateHeadFoot();
    QRectF TakeOffHeadFoot(const QRectF& area) const;
    int LinesSize(int first, int last, bool rows) const;
    int LastLineThatFits(int start, double room, bool rows) const;
    std::vector<PrintBand> Bands(double room, bool rows) const;
    bool IsHiddenLine(int line, bool rows) const;
    bool IsHeadFootLine(int line, bool rows) const;

    PaginationInput m_input;
    PrintSettings m_settings;
    QStringList m_headFootMessages;
    QRectF m_pageArea;
    QRectF m_body;
    Error m_error = NoError;
    std::vector<PrintBand> m_rowBands;
    std::vector<PrintBand> m_columnBands;
};
