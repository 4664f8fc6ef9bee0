#pragma once
// Places the record sets that GETRECORD calls fetched into a table. The application keeps the
// result sets; a format pass grows the table to their size and gives the target cells their cell
// type, a data pass writes the values on their pages and then empties the list.
#include "model/GetRecordResult.h"

#include <vector>

class CTable;

// Which pass places the results: the format pass, every result on its own page, or the results of
// one page. "All pages" is a value of its own, so that no real page number stands for it.
struct GetRecordPass
{
    enum Kind
    {
        Format,
        AllPages,
        OnePage,
    };
    Kind kind = Format;
    quint32 page = 0;

    static GetRecordPass ForFormat() { return {Format, 0}; }
    static GetRecordPass ForAllPages() { return {AllPages, 0}; }
    static GetRecordPass ForPage(quint32 page) { return {OnePage, page}; }
};

class CGetRecordPlacer
{
public:
    // The attribute that tells a numeric cell ("1") from a character cell (spelled as the
    // data-import service writes it).
    static constexpr const char* kCellPropertyAttribute = "CellPropertiy";
    static constexpr int kMaxTextLength = 255;

    // Places `results` into `table`. A cell that cannot be placed is skipped and logged; after a
    // data pass the list is empty, whatever happened.
    static void ApplyGetRecordResults(CTable& table, std::vector<GetRecordResult>& results, GetRecordPass pass);

private:
    static void GrowTable(CTable& table, GetRecordResult& result);
    static void PlaceResult(CTable& table, const GetRecordResult& result, GetRecordPass pass);
    // A cell the table refuses is logged and left; a failed write of the report is shown.
    static void PlaceCell(CTable& table, const pugi::xml_node& cell, int row0, int col0, const GetRecordResult& result,
                          GetRecordPass pass);
};
