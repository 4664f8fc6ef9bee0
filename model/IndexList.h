#pragma once
// Lists of row or page numbers ("1, 8,14") or column letters ("A,C") that exchange and delete commands take.
// The list is read character by character in three states: at the start or after a comma (blanks skipped),
// inside an item, after blanks that follow an item. An item character after such blanks, a comma anywhere but
// directly after an item and any other character refuse the list; an empty list and one ending in a comma
// are accepted. Items of letters must name a column (A to IV).
#include <QString>

enum class IndexListKind
{
    Numbers,
    ColumnLetters,
};

struct IndexListCheck
{
    bool accepted = false;
    int count = 0;       // the items of an accepted list
    int messageId = 0;   // the message of a refused list: 62115 "输入错误！标准输入如：1,8,14"
};

IndexListCheck CheckIndexList(const QString& text, IndexListKind kind);
