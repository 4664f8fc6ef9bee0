#pragma once
// Turns an area operand into absolute 0-based cells of a report: last row and column, the current cell, and
// rows (or columns) counted in records of the variable area.
#include "command/ReportSheet.h"

struct AreaDescriptor;

// What resolution takes from the interpreter.
struct ResolveContext
{
    bool analysisMode = false;      // the dependency analysis: every record of the variable area counts
    bool recalculationMode = false; // the page being calculated stands for a missing page
    int calcPage = 0;
    int currentRow = -1;    // the current document's cell, -1 without a document
    int currentColumn = -1;
};

class CAreaResolver
{
public:
    CAreaResolver(const IReportSheet& sheet, const ResolveContext& context) : m_sheet(sheet), m_context(context) {}

    // Rewrites the rectangle of `area` in place; 0, or -1 when it does not lie inside the report.
    int Resolve(AreaDescriptor& area) const;

private:
    // The records that count on the area's page, or -1 for a page outside the report.
    int CountedRecords(const AreaDescriptor& area) const;

    const IReportSheet& m_sheet;
    ResolveContext m_context;
};
