#pragma once
// The page setup dialog (326 "页面设置") as its caller hands it in: the head and foot switches and ranges, the
// margins in millimetres, the scale and the orientation of the head and foot lines, with the last expanded
// row and column of the active view that the ranges must stay within.

struct PageSetupValues
{
    int headOn = 0;
    int footOn = 0;
    int marginLeft = 0;  // millimetres, 0 to 100
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    float scale = 1.0f;  // 0.3 to 3
    int orientation = -1; // 0 rows, 1 columns
    int headFirst = 1;    // 0-based indexes
    int headLast = 1;
    int footFirst = 1;
    int footLast = 1;

    friend bool operator==(const PageSetupValues&, const PageSetupValues&) = default;
};

struct PageSetupRequest
{
    PageSetupValues values;
    int lastRow = 0;    // 0-based
    int lastColumn = 0;
};
