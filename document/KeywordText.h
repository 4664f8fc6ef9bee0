#pragma once
// The label text that the grid shows in the cell of a page keyword: in format state a pattern ("xxxx 年"), in
// data state the current page's value with its caption.
#include "model/CellValue.h"

#include <QString>

struct KeywordLabel
{
    int kind = 0;           // 0 unit name, 1 unit number, 2 year, 3 quarter, 4 month, 5 day, 6 (and 7) custom, 8 date
    bool bare = false;      // without the caption
    bool dataState = false;
    QString customName;
    bool customNumeric = false;
    CellValue value;        // the page's value (data state)
};

namespace KeywordText {

QString Format(const KeywordLabel& label);

} // namespace KeywordText
