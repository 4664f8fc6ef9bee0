#pragma once
// The records of a getrecord call: one SELECT statement (WITH ... SELECT allowed) on the account database,
// run read-only, its bracketed descriptive names first replaced through the data dictionary; the values
// become a result set (an XML document of one "cell" element per value, fields first, then records) with
// the cell area they fill.
#include "model/A1Reference.h"
#include "model/GetRecordResult.h"

#include <QString>
#include <QVariant>

#include <optional>

class CAdoRecordset;
class CErpDictionaryNames;

class CErpRecordsQuery
{
public:
    static constexpr int kOpenEnd = 10000; // the last row and column of an area that names only its first cell

    struct Area
    {
        CellArea cells;
        bool given = true; // false: the formula named no area
    };

    // The result set of `statement` on the database of `connectionText`, or none when a bracketed name is
    // unknown, the statement is not one SELECT, or it fails (the caller shows "请检查SQL语句").
    [[nodiscard]] static std::optional<GetRecordResult> Run(const CErpDictionaryNames& names,
                                                            const QString& connectionText, const QString& statement,
                                                            const Area& area, int count, const QString& orientation,
                                                            int page);

    // Every part in square brackets replaced by the table or field it names; none when one is unknown.
    static std::optional<QString> ResolveNames(const CErpDictionaryNames& names, const QString& statement);
    // True for one SELECT statement (or WITH ... SELECT), a ";" at its end allowed.
    static bool IsOneSelect(const QString& statement);
    // The area of the area text (blanks ignored): empty is the whole open table, a lone cell (or one after a
    // leading colon) reaches to row and column 10000. None when malformed.
    static std::optional<Area> ParseArea(const QString& text);
    // The text of a value as the result set holds it: null empty, a boolean "1" or "0", numbers in their C
    // form with a zero before the point.
    static QString FormatQueryValue(const QVariant& value);
    // True for the field types whose values fill numeric cells.
    static bool IsNumericField(int fieldType);

private:
    static GetRecordResult Collect(CAdoRecordset& records, const Area& area, int count, const QString& orientation,
                                   int page);
};
