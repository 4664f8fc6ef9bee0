#pragma once
// The page setup of a report as the printing code of the document uses it: named fields, converted from and to
// the twelve values the table keeps (switches, head and foot lines, margins in points, print scale).
#include <QtGlobal>

#include <array>
#include <cstring>

struct PrintSettings
{
    qint32 linesAreColumns = 0; // head and foot lines are rows (0) or columns (1)
    qint32 headLinesOn = 0;
    qint32 footLinesOn = 0;
    qint32 headFirst = 0;
    qint32 headLast = 0;
    qint32 footFirst = 0;
    qint32 footLast = 0;
    qint32 marginLeft = 25;
    qint32 marginTop = 30;
    qint32 marginRight = 25;
    qint32 marginBottom = 30;
    float printScale = 1.0f;

    // From the table's record: head switch, foot switch, rows-or-columns, head first and last, foot first and
    // last, the four margins and the scale (a float in the last word).
    static PrintSettings FromTableRecord(const std::array<qint32, 12>& values)
    {
        PrintSettings settings;
        settings.headLinesOn = values[0];
        settings.footLinesOn = values[1];
        settings.linesAreColumns = values[2];
        settings.headFirst = values[3];
        settings.headLast = values[4];
        settings.footFirst = values[5];
        settings.footLast = values[6];
        settings.marginLeft = values[7];
        settings.marginTop = values[8];
        settings.marginRight = values[9];
        settings.marginBottom = values[10];
        std::memcpy(&settings.printScale, &values[11], sizeof settings.printScale);
        return settings;
    }
    std::array<qint32, 12> ToTableRecord() const
    {
        std::array<qint32, 12> values{headLinesOn, footLinesOn, linesAreColumns, headFirst, headLast,
                                      footFirst,   footLast,    marginLeft,      marginTop, marginRight,
                                      marginBottom, 0};
        std::memcpy(&values[11], &printScale, sizeof printScale);
        return values;
    }
};
