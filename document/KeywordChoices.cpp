/*
 * Gathers the distinct keyword values of a table page by page and turns them into the fields of
 * the find dialog. OfTable first records which keywords are placed, because AddPage and Finish
 * skip the others, and then passes the values of each page to AddPage. A list keeps its values in
 * the order in which the pages first show them. ToFindFields adds the end entries to a copy, so
 * the gathered lists stay as they were.
 */
#include "document/KeywordChoices.h"

#include "model/Table.h"
#include "model/TableFile.h"

#include <algorithm>

namespace {

namespace Kind = ReportLayout::KeywordKind;

const QString kZero = QStringLiteral("0");

// A distinct value added while the list has room.
void AddDistinct(QStringList& list, const QString& value, int max, Qt::CaseSensitivity sensitivity)
{
    // A negative `max` means no limit. Once a list is full, further values are dropped silently;
    // where case is ignored, the spelling met first is the one kept.
    if (value.isEmpty() || (max >= 0 && list.size() >= max) || list.contains(value, sensitivity))
        return;
    list.append(value);
}

void AddNumber(QStringList& list, const CellValue& value, int max)
{
    if (value.type != CellValue::Number || value.number == 0.0)
        return;
    // Values are compared as rounded text: 3 and 3.2 both give "3" and are listed once.
    AddDistinct(list, QString::number(value.number, 'f', 0), max, Qt::CaseSensitive);
}

QString TextOf(const CellValue& value)
{
    // A number 0 becomes the empty text, which AddDistinct leaves out.
    if (value.type == CellValue::Number)
        return value.number == 0.0 ? QString() : QString::number(value.number, 'f', 0);
    return value.text.trimmed();
}

void EndWithZero(QStringList& list, int max)
{
    // A full list gets no end entry: quarters 1 to 4 fill all four places, while three quarters
    // are followed by "0".
    if (list.size() < max)
        list.append(kZero);
}

} // namespace

void KeywordChoices::AddPage(const std::array<CellValue, Kind::kCount>& values)
{
    constexpr int kNoLimit = -1;
    if (placed[Kind::kUnitName])
        AddDistinct(unitNames, TextOf(values[Kind::kUnitName]), kNoLimit, Qt::CaseInsensitive);
    if (placed[Kind::kUnitNumber])
        AddDistinct(unitNumbers, TextOf(values[Kind::kUnitNumber]), kNoLimit, Qt::CaseInsensitive);
    if (placed[Kind::kYear])
        AddNumber(years, values[Kind::kYear], kMaxYears);
    if (placed[Kind::kQuarter])
        AddNumber(quarters, values[Kind::kQuarter], kMaxQuarters);
    if (placed[Kind::kMonth])
        AddNumber(months, values[Kind::kMonth], kMaxMonths);
    if (placed[Kind::kDay])
        AddNumber(days, values[Kind::kDay], kMaxDays);
    // A text custom keyword is marked as placed too, but its values are not collected.
    if (placed[Kind::kCustom] && !customIsText)
        AddNumber(customValues, values[Kind::kCustom], kMaxCustomValues);
    if (placed[Kind::kDate])
        AddDistinct(dates, TextOf(values[Kind::kDate]), kMaxDates, Qt::CaseSensitive);
}

void KeywordChoices::Finish()
{
    if (placed[Kind::kYear])
        EndWithZero(years, kMaxYears);
    if (placed[Kind::kQuarter])
        EndWithZero(quarters, kMaxQuarters);
    if (placed[Kind::kMonth])
        EndWithZero(months, kMaxMonths);
    if (placed[Kind::kDay])
        EndWithZero(days, kMaxDays);
    if (placed[Kind::kCustom] && !customIsText)
        EndWithZero(customValues, kMaxCustomValues);
}

KeywordChoices KeywordChoices::OfTable(CTable& table, int maxPages)
{
    KeywordChoices choices;
    for (int kind = 0; kind < Kind::kCount; ++kind)
        choices.placed[size_t(kind)] = table.KeywordCell(kind).has_value();
    // A text custom keyword is placed as the numeric one.
    choices.placed[Kind::kCustom] = choices.placed[Kind::kCustom] || choices.placed[Kind::kCustomText];
    choices.customIsText = !table.File().IsCustomKeywordNumeric();
    if (choices.placed[Kind::kCustom])
        choices.customName = table.File().GetCustomKeywordName();

    const int pageCount = int(table.GetPageCount());
    // Pages count from 1. A `maxPages` of 0 reads no page, yet the placed flags, the custom name
    // and the variable area are still filled in.
    const int pages = maxPages < 0 ? pageCount : std::min(pageCount, maxPages);
    for (int page = 1; page <= pages; ++page) {
        std::array<CellValue, Kind::kCount> values;
        for (int kind = 0; kind < Kind::kCount; ++kind) {
            // A page that cannot be read offers no value of its own.
            if (choices.placed[size_t(kind)] &&
                table.GetPageKeyword(kind, values[size_t(kind)], quint32(page)) != TableStatus::kOk)
                values[size_t(kind)] = CellValue();
        }
        choices.AddPage(values);
    }

    const CTable::VarAreaShape area = table.VarArea();
    choices.varAreaKind = area.kind;
    // A capacity of 25 is cut to 20 fields; without a variable area the count is 0 whatever the
    // capacity.
    choices.varFieldCount = area.kind == 0 ? 0 : std::min(area.capacity, kMaxVarFields);
    return choices;
}

FindFields KeywordChoices::ToFindFields() const
{
    // The find dialog reads its numeric lists up to their end entry "0".
    KeywordChoices ended = *this;
    ended.Finish();
    return ended.FindFieldsOfLists();
}

FindFields KeywordChoices::FindFieldsOfLists() const
{
    FindFields fields;
    // Copies the flags of the unit name up to the day under the same index. The custom keyword has
    // no flag here: its name is passed instead, and stays empty when it is not placed.
    for (int kind = Kind::kUnitName; kind <= Kind::kDay; ++kind)
        fields.keywords.keywords[size_t(kind)] = placed[size_t(kind)];
    fields.keywords.unitNames = unitNames;
    fields.keywords.unitNumbers = unitNumbers;
    fields.keywords.years = years;
    fields.keywords.quarters = quarters;
    fields.keywords.months = months;
    fields.keywords.days = days;
    fields.customKeywordName = customName;
    fields.customKeywordIsText = customIsText ? 1 : 0;
    fields.customValues = customValues;
    fields.varAreaKind = varAreaKind;
    fields.varFieldCount = varFieldCount;
    return fields;
}
