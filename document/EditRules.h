#pragma once
// The pure rules behind the document's editing commands: the font-style code of a cell, the step of a
// one-cell series, the forced breaks a new variable area drops, the pairs of an exchange, the order of a page
// deletion, the deletion questions and the command text of a condition delete. Nothing here touches a table.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace EditRules {

// --- font style: a code 0..7 combines bold, italic and underline.
enum class FontAttribute
{
    Bold,
    Italic,
    Underline,
};
// The code holds the attribute (bold 1, 4, 5, 7; italic 2, 4, 6, 7; underline 3, 5, 6, 7).
bool HasFontAttribute(int code, FontAttribute attribute);
// The code with the attribute added, or removed; a code that already has it (has not) comes back unchanged.
[[nodiscard]] int AddFontAttribute(int code, FontAttribute attribute);
[[nodiscard]] int RemoveFontAttribute(int code, FontAttribute attribute);

// --- the step of a series that starts from one cell holding `value`: 1 for a whole number, else one unit of
// its last decimal place (at most 7 places; the sign of a negative value is not looked at).
double SingleCellSeriesStep(double value);

// --- the forced-break lines (0-based) that a new variable area clears: from the area's first line up to but
// not including its last; `start` is 1-based, `repeats` the area's repeat count.
bool IsBreakClearedByVarArea(int line, int start, int repeats);

// --- exchange lists: the n-th source item with the n-th target item, as many pairs as the source has items;
// a target list shorter than the source gives pairs whose second half is empty.
struct ExchangePair
{
    QString first;
    QString second;
};
std::vector<ExchangePair> PairExchangeLists(const QString& sources, const QString& targets);
// An exchange item as a 1-based line: a decimal number, or column letters with `columns`; 0 when it is none.
[[nodiscard]] int ExchangeLineNumber(const QString& item, bool columns);

// --- the pages of a deletion list from the highest to the lowest, duplicates dropped. Empty (with
// `tooHigh` set) when a number lies above `pageCount`; items that are not numbers count as 0.
std::vector<int> OrderPagesForDeletion(const QString& list, int pageCount, bool* tooHigh);

// --- the question before deleting lines `first`..`last` (1-based) of rows or columns.
QString DeleteLinesQuestion(int first, int last, bool columns);
// The second question when the line is the last used one of the variable area.
QString LastVarLineQuestion(bool columns);

// --- sizes shown in whole millimetres: points x 0.3527, rounded; and the points after the dialog, which keep
// their old value when the millimetres come back as they were shown (so that OK without a change moves
// nothing), else millimetres / 0.3527, rounded.
[[nodiscard]] int MillimetresOfPoints(int points);
[[nodiscard]] int PointsAfterEdit(int oldPoints, int millimetres);

// --- the command text that deletes page `page` when it satisfies `condition`.
QString ConditionDeleteText(int page, const QString& condition);

} // namespace EditRules
