#pragma once
// The rounding-balance formula text of a report and what it parses into:
//
//   report "target"  range A1:C5, D2, ...  wei 3  formula A4 = PTOTAL(A1:A3), ...  for <filter>
//
// The text is read in memory; the report keeps the text the user wrote.
#include "calc/AreaDescriptor.h"
#include "calc/ArgumentBlocks.h"
#include "calc/CompiledExpr.h"

#include <QString>

#include <optional>
#include <vector>

class CCmdCompiler;

// One balance formula: the left side is to equal the right side on the rounded figures.
struct BalanceFormula
{
    CompiledExpr left;
    CompiledExpr right;
};

// The parsed rounding-balance formula text. The compiled records belong to the compiler until its
// FreeAllTracked.
struct RoundCommandRecord
{
    QString targetReport;                 // full path of the rounded copy
    std::vector<AreaDescriptor> areas;    // the rounding range, at most kMaxItems areas
    int digits = 0;                       // 1 to 8: the figures are divided by 10^digits
    std::vector<BalanceFormula> formulas; // at most kMaxItems
    FilterExprs filter;                   // only the page condition chooses pages
};

class CRoundingFormula
{
public:
    static constexpr int kMaxTextLength = 20479;
    static constexpr int kMinTextLength = 6;
    static constexpr int kMaxItems = 255; // areas of the range and balance formulas
    static constexpr int kMinDigits = 1;
    static constexpr int kMaxDigits = 8;
    static constexpr int kMissingDigits = 100; // `wei` without a number; refused like any bad count
    static constexpr int kErrorContext = 19;   // errors without a text of their own read "舍位平衡公式出错"

    // The position of the keyword `formula` (a whole word, either case, outside quotes); -1 when there is none.
    // A path such as "d:\formula\a.rep" never splits the text.
    static qsizetype FindFormulaKeyword(const QString& text);

    // The text with every partial total PTOT(area) or PTOTAL(area) after the keyword `formula` written out
    // as the sum of the area's cells, column by column, in parentheses: PTOTAL(A1:B2) gives (A1+A2+B1+B2).
    // A partial total without "(", without ")" or without an area name leaves the whole text as it is.
    // None when the sums would make the text longer than kMaxTextLength.
    static std::optional<QString> ExpandPartialTotals(const QString& text);

    // Parses `text` (expanded already) into `record`. Errors are thrown as run-error codes while the error
    // context is that of the rounding-balance formula; a digit count outside 1 to 8, more than 255 areas or
    // formulas and an operator other than "=" throw a code without a text of its own.
    static void Parse(CCmdCompiler& compiler, const QString& text, RoundCommandRecord& record);
};
