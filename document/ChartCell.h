#pragma once
// One cell of a chart's data area as the document hands it to the chart renderer: a number (empty cells come
// as the number 0), a text or a table-style text.
#include <QString>

struct ChartCell
{
    enum Kind : int
    {
        Number = 1,
        Text = 2,
        StyleText = 3,
    };

    int kind = Number;
    QString text;
    double value = 0.0;
};
