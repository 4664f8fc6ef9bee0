#pragma once
// Writes one worksheet of a workbook model as a Lotus 1-2-3 release 2 worksheet (WK1): its numbers and texts,
// the texts' alignment and the column widths. The texts are in code page 936, as a Chinese system writes them.
// The file goes through a temporary file and a rename: the target is the old file or the whole new one.
//
// A WK1 worksheet holds 8192 rows and 256 columns and a text of 240 bytes; what lies beyond is left out and
// counted, a longer text is cut and counted. Saves for the user ask `Measure` first and refuse a worksheet that
// would lose anything.
#include <QString>

class CWorksheetModel;

class CWk1Writer
{
public:
    static constexpr int kMaxRows = 8192;
    static constexpr int kMaxColumns = 256;
    static constexpr int kMaxTextBytes = 240;

    struct Result
    {
        bool written = false;
        int cellsLeftOut = 0; // cells beyond the worksheet's limits
        int textsCut = 0;     // texts longer than a cell of the worksheet holds
    };

    // What writing `sheet` would leave out, without writing (`written` stays false).
    static Result Measure(const CWorksheetModel& sheet);

    static Result Write(const CWorksheetModel& sheet, const QString& path);
};
