#pragma once
// The three families of aggregate functions over the cells of a report: an area across the report's pages, an
// area within one page, and an area over the records in use of the variable area. Tick-line cells are passed
// over and a combined cell counts once.
#include "command/AggregateAccumulator.h"
#include "command/Relations.h"
#include "command/ReportSheet.h"

#include <functional>

// The comparison of a page or group aggregate: a cell takes part only when the corresponding cell of `area`
// holds a value of the type of `value` and `area-cell operatorCode value` holds.
struct CellComparison
{
    SheetRect area;
    EvalValue value;
    int operatorCode = 0;
    ValueComparer compare;
};

double AggregateAcrossPages(AggregateKind kind, const IReportSheet& sheet, const SheetRect& area,
                            const std::function<bool(int page)>& pageTakesPart);
double AggregateWithinPage(AggregateKind kind, const IReportSheet& sheet, const SheetRect& area, int page,
                           const CellComparison* comparison);
double AggregateOverGroup(AggregateKind kind, const IReportSheet& sheet, const SheetRect& area, int page,
                          const CellComparison* comparison);
