#pragma once
// The cells of a chart's data area as the document hands them to the chart renderer. Each cell is a number
// (empty cells come as the number 0), a text or a table-style text. The data are P blocks (pages) of R x C
// cells in row order plus one spare cell: row 0 holds the column headers and column 0 the row headers, both
// read once into the first block; every block holds its page's data.
#include <QString>
#include <QStringList>
#include <vector>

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

struct ChartData
{
    std::vector<ChartCell> cells;
    int pages = 1;
    // One label per page when the chart draws several pages (may be empty texts).
    QStringList pageLabels;
};
