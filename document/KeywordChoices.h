#pragma once
// The keyword values that the find dialog and the consolidation wizards offer in their choice lists: the
// distinct values the report's pages hold for each keyword placed in the table. Unit names and numbers are
// compared without regard to case; numbers are listed when not 0, each list up to its own length. The wizards
// take the lists as they are; for the find dialog a numeric list that has room left ends with the entry "0",
// as that dialog reads them.
#include "model/CellValue.h"
#include "model/EditDialogFields.h"
#include "model/ReportFileLayout.h"

#include <QStringList>

#include <array>

class CTable;

struct KeywordChoices
{
    static constexpr int kMaxYears = 16;
    static constexpr int kMaxQuarters = 4;
    static constexpr int kMaxMonths = 12;
    static constexpr int kMaxDays = 31;
    static constexpr int kMaxCustomValues = 99;
    static constexpr int kMaxDates = 31;
    static constexpr int kMaxVarFields = 20;

    // By keyword kind (ReportLayout::KeywordKind): whether it is placed in the table.
    std::array<bool, ReportLayout::KeywordKind::kCount> placed{};
    bool customIsText = false;
    QString customName;
    QStringList unitNames;
    QStringList unitNumbers;
    QStringList years;
    QStringList quarters;
    QStringList months;
    QStringList days;
    QStringList customValues;
    QStringList dates;
    int varAreaKind = 0; // 0 none, 1 rows, 2 columns
    int varFieldCount = 0;

    // Adds the values of one page, by keyword kind.
    void AddPage(const std::array<CellValue, ReportLayout::KeywordKind::kCount>& values);
    // Ends the numeric lists that have room with "0".
    void Finish();

    // The lists of the first `maxPages` pages of `table` (all pages for a negative count), with its custom
    // keyword and variable area; the lists hold only the values found.
    static KeywordChoices OfTable(CTable& table, int maxPages);
    // The fields of the find dialog, its numeric lists ended as it reads them.
    FindFields ToFindFields() const;

private:
    FindFields FindFieldsOfLists() const;
};
