#pragma once
// One reference to a cell, area, row, column, page keyword or part of the variable area, on a page of this or
// another report.
#include <QString>
#include <QtGlobal>

struct AreaDescriptor
{
    // Bits of `flags`.
    static constexpr quint8 kKindMask = 0x07;       // keyword kind (with kSingleValue) or 2 for whole records/columns
    static constexpr quint8 kNoPage = 0x08;         // no page was written: the current page
    static constexpr quint8 kOtherReport = 0x10;    // `reportPath` names another report file
    static constexpr quint8 kSingleValue = 0x20;    // one cell or one keyword
    static constexpr quint8 kVariableArea = 0x40;   // rows or columns count from the start of the variable area
    static constexpr quint8 kRecordNumbers = 0x80;  // variable-area reference by record numbers (V_5:V_8)
    static constexpr quint8 kWholeRecordsKind = 2;  // kind value of a variable-area reference by records or columns

    // Keyword kinds held in the kind bits of a keyword reference.
    enum KeywordKind : quint8
    {
        KW_UNIT_NAME = 1,
        KW_UNIT_NUMBER = 2,
        KW_YEAR = 3,
        KW_QUARTER = 4,
        KW_MONTH = 5,
        KW_DAY = 6,
        KW_CUSTOM = 7,
    };

    // Special values of rows, columns and pages.
    static constexpr qint32 kLast = -2;    // last row, column or page
    static constexpr qint32 kCurrent = -1; // current row, column or page

    quint8 flags = 0;
    QString reportPath; // full path of the other report (only with kOtherReport)
    qint32 page = 0;    // from 1; kLast; kCurrent; 0 with kNoPage
    qint32 firstRow = 0;
    qint32 firstColumn = 0;
    qint32 lastRow = kLast;
    qint32 lastColumn = kLast;

    int Kind() const { return flags & kKindMask; }
    bool IsSingleValue() const { return (flags & kSingleValue) != 0; }
    bool NamesOtherReport() const { return (flags & kOtherReport) != 0; }
    bool IsVariableArea() const { return (flags & kVariableArea) != 0; }
    bool HasPage() const { return (flags & kNoPage) == 0; }
};
