#pragma once
// What the find commands keep between commands: the search going on, its two conditions and where it
// stopped. The run context holds the one search of the program; `skip` moves its page position too.
#include "calc/ExpressionCopy.h"

#include <QString>

class CTable;

struct SearchState
{
    // Values of `active`.
    static constexpr int kNoSearch = 0;
    static constexpr int kSearching = 1;
    static constexpr int kEnded = -1; // the last step ran past the last page or record
    // Values of `kind`.
    static constexpr int kPageSearch = 0;   // find
    static constexpr int kRecordSearch = 1; // gfind

    int active = kNoSearch;
    int kind = kPageSearch;
    int pagePosition = 0;   // the page found last: 0 before the first page, page count + 1 after the last
    int recordPosition = 0; // the record found last on that page, from 1; 0 before the first
    // Copies of the conditions of the search's FOR clause; they outlive the statement that compiled them.
    CExpressionCopy pageCondition;
    CExpressionCopy recordCondition;
    int found = 0; // what the `state` function reads: 1 when the last step found a page or record

    // The report the search runs on: a search continued on another report starts again there.
    const CTable* table = nullptr;
    QString reportPath;
};
