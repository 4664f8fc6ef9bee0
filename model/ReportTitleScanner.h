#pragma once
// Finds in a report's first rows the cells an audit-office list takes its columns from: the report number,
// the currency unit and the column headings of each group of data ("area"), so that a list without an
// area-definition file gets one built from its report.
//
// The heading row is the last of rows 1 to 5 made only of table-style cells, each with another text than
// the one before it. Repeats of the first heading (or, when it has none, of the second) start further areas:
// a balance sheet with two halves side by side under the same headings has two areas. Item columns take the
// column whose heading names them, or else the report's columns one after the other.
//
// The scanner reads page 1; a report without pages reads as empty cells. A list name that contains both
// expenditure-detail table names turns rows and columns round (headings down a column).
#include <QString>

#include <array>

class CTable;

class CReportTitleScanner
{
public:
    static constexpr int kMaxAreas = 20;
    static constexpr int kHeadingRows = 5;
    static constexpr int kColumnsModeHeadingLines = 4;
    static constexpr int kTitleRows = 4;

    CReportTitleScanner(CTable* table, const QString& listName);

    // The number of areas found in the heading row, at least 1.
    int GetAreaCount() const { return m_nAreaCount; }
    // The range for the column `name` of `area`; empty when none is found and for an area at or above the
    // area count. Item columns are handed out in call order.
    QString GetRange(int area, const QString& name);

    bool IsColumnsMode() const { return m_bColumnsMode; }
    int HeadingLine() const { return m_nHeadingLine; }
    int AreaStart(int area) const { return area >= 0 && area < kMaxAreas ? m_areaStarts[size_t(area)] : 0; }

private:
    struct ScannedCell
    {
        bool tableStyle = false;
        bool empty = true;
        QString text;
    };

    // The cell at `line` (a row in rows mode) and `position` along it, read on page 1.
    ScannedCell CellAt(int line, int position) const;
    QString CellNameAt(int line, int position) const;
    int LineCount() const;     // rows in rows mode
    int PositionCount() const; // columns in rows mode
    bool IsHeadingLine(int line) const;
    void FindHeadingLine();
    void FindAreas();
    // The first title cell (lines 1 to 4, each from position 1) whose text passes `matches`.
    QString FindTitleCell(bool (*matches)(const QString&)) const;
    QString ItemRange(int area, const QString& name);
    // From (line, position) along the line's crossing to the last line: "C5:C50" in rows mode.
    QString RangeDownFrom(int line, int position) const;

    CTable* m_pTable;
    QString m_strListName;
    bool m_bColumnsMode = false;
    std::array<int, kMaxAreas> m_areaStarts;
    int m_nHeadingLine = 0;
    int m_nRunningPosition = 0;
    int m_nAreaCount = 1;
};
