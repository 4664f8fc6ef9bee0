#include "model/PageCopy.h"

#include "model/TableFile.h"
#include "model/TablePage.h"

namespace Kind = ReportLayout::KeywordKind;

void PageCopy::CopyHeaderFields(const CTablePage& from, const CTableFile& fromFile, CTablePage& to)
{
    // Kinds 6 and 7 are one keyword: only the one its type uses holds a value.
    const int custom = fromFile.IsCustomKeywordNumeric() ? Kind::kCustom : Kind::kCustomText;
    for (int kind : {Kind::kUnitName, Kind::kUnitNumber, Kind::kYear, Kind::kQuarter, Kind::kMonth, Kind::kDay,
                     custom, Kind::kDate}) {
        CellValue keyword;
        from.GetKeywordValue(kind, keyword);
        if (!keyword.IsEmpty())
            to.SetKeywordValue(kind, keyword);
    }
    to.SetNoCalcMark(from.GetNoCalcMark());
}
