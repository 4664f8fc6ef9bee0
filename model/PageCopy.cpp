#include "model/PageCopy.h"

#include "model/TableFile.h"
#include "model/TablePage.h"

#include "model/TableStatus.h"

#include <algorithm>

namespace Kind = ReportLayout::KeywordKind;

int PageCopy::OpenPages(CTableFile& firstFile, quint32 firstPage, CTableFile& secondFile, quint32 secondPage,
                        PagePair& pair)
{
    int status = TableStatus::kOk;
    pair.first = CTablePage::Open(firstFile, firstPage, status);
    if (pair.first)
        pair.second = CTablePage::Open(secondFile, secondPage, status);
    return status;
}

void PageCopy::ExpandedSize(const CTableFile& file, int& rows, int& columns)
{
    rows = file.GetRowCount();
    columns = file.GetColumnCount();
    const int repeats = std::max(file.GetVarAreaCapacity() - 1, 0);
    if (file.GetVarAreaKind() == ReportLayout::VarArea::kRows)
        rows += repeats;
    else if (file.GetVarAreaKind() == ReportLayout::VarArea::kColumns)
        columns += repeats;
}

void PageCopy::CopyHeaderFields(const CTablePage& from, const CTableFile& fromFile, CTablePage& to)
{
    // Kinds 6 and 7 are one keyword: only the one its type uses holds a value.
    const int custom = fromFile.IsCustomKeywordNumeric() ? Kind::kCustom : Kind::kCustomText;
    for (int kind : {Kind::kUnitName, Kind::kUnitNumber, Kind::kYear, Kind::kQuarter, Kind::kMonth, Kind::kDay,
                     custom, Kind::kDate}) {
        CellValue keyword;
        from.GetKeywordValue(kind, keyword);
        // A value read from a keyword field fits the same field of the other page.
        if (!keyword.IsEmpty())
            (void)to.SetKeywordValue(kind, keyword);
    }
    to.SetNoCalcMark(from.GetNoCalcMark());
}
