#pragma once
// One area of one report page as the lines of an audit text export: each output column is either fixed (a
// single cell or a text, the same on every line) or an area of the report read one cell per line, down the
// rows or across the columns. Values are quoted, cut to their decimals and cleaned by the column's name;
// key columns ("行次", "科目编号", names with "合计") decide whether empty figures read as zero and hold their
// value back until the column after them. Only lines that read data from the report are written.
#include "model/AuditDefTable.h"

#include <QString>

#include <functional>
#include <vector>

struct AuditLineColumn
{
    QString name;
    bool numeric = false; // a "D" column
    int decimals = 0;
    bool fixed = true;
    QString fixedText;       // fixed columns: the text after the keyword words were replaced
    bool fixedFromCharacter = false;
    // Area columns: the cells, 1-based.
    int firstRow = 0;
    int firstCol = 0;
    int lastRow = 0;
    int lastCol = 0;
};

// What a line reads of the report: the cell text and whether the format makes it a character cell.
struct AuditLineCell
{
    QString text;
    bool character = false;
};

class CAuditLineBuilder
{
public:
    using CellReader = std::function<AuditLineCell(int row, int col)>;
    // The fixed text of a range (a cell of the page, or the text itself, keyword words replaced), and
    // whether it came from a character cell.
    using FixedTextOf = std::function<AuditLineCell(const QString& range)>;

    // The columns of the elements of one area in order; `rowsOrientation` is in and out: the orientation of
    // the area exported before, and the one of this area (set by its last area range).
    static std::vector<AuditLineColumn> ColumnsOf(const std::vector<AuditDefElement>& elements, const QString& area,
                                                  const FixedTextOf& fixedTextOf, bool& rowsOrientation);

    CAuditLineBuilder(std::vector<AuditLineColumn> columns, bool rowsOrientation);

    // The line at `position` (a row down the rows, a column across them); false when it reads no data.
    [[nodiscard]] bool BuildLine(int position, const CellReader& read, QString& line) const;

    // "1234.500000" with 2 decimals: "1234.50"; with 0: "1234". Cut, not rounded.
    static QString CutDecimals(const QString& value, int decimals);
    // The cleaning of "货币单位" and "编制单位" values, then every space removed.
    static QString CleanValue(const QString& columnName, const QString& value, bool textColumn);
    static bool IsKeyColumn(const QString& columnName);

    const std::vector<AuditLineColumn>& Columns() const { return m_columns; }
    bool IsRowsOrientation() const { return m_bRows; }

private:
    std::vector<AuditLineColumn> m_columns;
    bool m_bRows;
};
