#pragma once
// Reads one worksheet of an XML Spreadsheet 2003 workbook into the format of a report table: the size,
// optionally the column widths and row heights, the cell attributes of the workbook's styles, combined cells
// and the fixed texts as table-style cells. It also finds the reporting period of the workbook and places
// the year, quarter or month keyword, and checks a page's values against the worksheet's validation rules.
//
// Attributes are looked up by their qualified names ("ss:Index"); features of the format not named here
// (cell types, formulas, fills, other number formats ...) are ignored.
#include "model/CellRange.h"
#include "model/XmlDoc.h"

#include <vector>

class CTable;

class CXmlSpreadsheetReader : public CXmlDoc
{
public:
    enum PeriodKind { kNoPeriod = -1, kAnnual = 0, kHalfYearly = 1, kQuarterly = 2, kMonthly = 3 };

    CXmlSpreadsheetReader() = default;

    // Reads the worksheet's "Table" into `table`, which the caller has put into format state. Always true.
    bool ReadTable(Element worksheet, CTable& table, bool applySizes);
    // True when every value of the page passes the worksheet's rules and lies within +-10^12; false after the
    // message of the first failure. Needs an earlier ReadTable. A worksheet that is none passes.
    bool CheckDataValidation(Element worksheet, int page);
    QString GetSampleId() const;
    QString GetSampleName() const;
    int GetPeriodKind() const { return m_nPeriodKind; }
    // Walks the "Workbook" children of the element; keeps and changes nothing. Always true.
    bool ListWorksheets(Element element);

    // The worksheet elements of the loaded workbook, in order.
    std::vector<Element> Worksheets() const;

    // The mappings of the workbook's terms to the table's codes.
    static int FontNameToIndex(const QString& name);
    static int FontSizeToIndex(int points);
    static int ColourToIndex(const QString& colour);

private:
    Element FindStyle(Element node, const QString& id) const;
    void ApplyStyle(const CellRange& area, Element style);
    void ApplyCellStyle(CellRange& area, Element cell);
    void SetCellData(const CellRange& area, Element data, const QString& text);
    void PlacePeriodKeywords(int rows, int columns);
    void Set(quint32 property, int value, const CellRange& area);

    CTable* m_pTable = nullptr;
    int m_nPeriodKind = kNoPeriod;
};
