#pragma once
// Brings the contents of a report of an older version into the current format, in memory: the
// 8-bit texts of the format and the pages become UTF-16, long texts move to the long strings,
// the formula copies of an area become one area formula, and the header slots take the current
// password scheme. The caller writes the table afterwards.
#include "model/CellRange.h"

#include <QString>

class CTable;
class CTableFile;

class COldReportConverter
{
public:
    explicit COldReportConverter(CTable& table);

    // False when the pages cannot be carried over (their layout would change); the table is
    // then left as it was read.
    bool Convert();

    // The area (stored coordinates) that the formula `text` of the cell at `row`, `col` covers,
    // from the first cell range it names; the cell alone when it names none. False when the
    // cell is a copy of the formula above or to the left and is to be left alone.
    bool FindFormulaArea(const QString& text, int row, int col, CellRange& area) const;

private:
    void ConvertPasswordSlots();
    void ConvertFormat();
    void ConvertTableStyleText(int row, int col);
    void ConvertFormula(int row, int col);
    // Stores the formula of the origin cell over `area`: the other cells of the area give up
    // their own formulas and carry the formula mark.
    void StoreAreaFormula(int row, int col, const CellRange& area);
    bool ConvertPages();
    // The formula text of a stored cell, or none.
    const QString* FormulaOf(int row, int col) const;

    CTable& m_Table;
    CTableFile& m_File;
};
