#pragma once
// The members of the format dialogs, as their callers hand them in and read them back after OK. Rows,
// columns and pages are 1-based unless a name says otherwise; -1 in an attribute means undetermined.
#include "model/A1Reference.h"

#include <QString>
#include <QStringList>

#include <array>

// Table size (dialog 144): the row and column counts. The locks come from the read-only protection: rows when
// adding and deleting rows are both locked, columns likewise.
struct TableSizeFields
{
    int rows = 1;
    int columns = 1;
    bool rowsLocked = false;
    bool columnsLocked = false;
};

// Row height (146) and column width (147): the size in table units, the millimetres shown and confirmed, the
// selected area in A1 notation; after OK, whether the millimetres differ from those first shown (when not, the
// caller keeps its units).
struct LineSizeFields
{
    int units = 0;
    int millimetres = 0;
    QString areaText;
    bool millimetresChanged = false;
};

// Count of lines or pages to append or insert (182).
struct CountFields
{
    enum Kind
    {
        AppendRows = 1,
        AppendColumns = 2,
        AppendPages = 3,
        InsertRows = 11,
        InsertColumns = 12,
        InsertPages = 13,
    };
    int count = 1;
    int kind = AppendRows;
};

// Source and target lists of an exchange (183): kind 1 rows, 2 columns (letters), 3 pages.
struct SwapFields
{
    QString source;
    QString target;
    int kind = 0;
};

// What the condition dialog (175) offers: which keywords the table defines (unit name, unit number, year,
// quarter, month, day) and their values; the composed condition after OK.
struct ConditionFields
{
    std::array<bool, 6> keywords{};
    QStringList unitNames;
    QStringList unitNumbers;
    QStringList years;
    QStringList quarters;
    QStringList months;
    QStringList days;
    QString condition;
    int join = -1; // -1 none, 1 AND, 0 OR
};

// Numbers to delete and a condition (184): kind 1 rows, 2 columns, 3 pages.
struct DeleteFields
{
    QString list;
    QString condition;
    int kind = 1;
    ConditionFields conditionData;
};

// Font, colours, pattern and alignment of an area (199).
struct CellStyleFields
{
    QStringList fontNames; // the 16 names of the font-name table
    int wrap = 0;
    int horizontal = 0; // 1 left, 2 centre, 3 right
    int vertical = 0;   // 1 top, 2 centre, 3 bottom
    int face = 0;
    int style = 0;
    int size = 0;
    int foreground = 0;
    int background = 7;
    int pattern = 0;
};

// Combined cells (189): the selected area; the dialog ends with the chosen operation.
struct CombineCellsRequest
{
    enum Result
    {
        CombineWhole = 1,
        Uncombine = 1028,
        CombineByRows = 1029,
        CombineByColumns = 1030,
    };
    CellArea area; // 0-based
};

// A new variable area (190): kind 1 rows, 2 columns; its count.
struct VarAreaFields
{
    int count = 1;
    int kind = 1;
};

// The size of the variable area (393).
struct ResetVarAreaFields
{
    int count = 1;
};

// A ready-made table format (160): index 0-10; the variable area is row-variable (1) or column-variable (0).
struct ApplyFormatFields
{
    int index = 0;
    int rowVariable = 1;
};

// A new format password, typed twice (161).
struct FormatLockRequest
{
};

// Sorts of pages (page sort 1) or of the variable area's lines (191). After OK each key: its direction (0
// ascending, 1 descending, -1 not given); for a page sort its keyword (0 单位名称, 1 单位编号, 2 年, 3 季, 4 月,
// 5 日, 6 the custom keyword, -1 a cell) and the 1-based cell; for a variable-area sort the 1-based column
// (row-variable) in `col` or row (column-variable) in `row`.
struct PageSortFields
{
    struct Key
    {
        int direction = 0;
        int keyword = -1;
        int row = 0;
        int col = 0;
    };
    int pageSort = 1;
    int rowVariable = 1;
    QString customKeyword;
    std::array<Key, 3> keys;
};

// Lines of an area (145): the line code 0-7 and the kind as the table numbers them: 0 all (grid), 1 horizontal,
// 2 vertical, 3 outline, 4 falling "\" (正斜线), 5 rising "/" (反斜线).
struct AreaLineFields
{
    int lineCode = 1;
    int kind = 0;
};

// Where to move the current cell (368).
struct LocateFields
{
    int page = 1;
    int row = 1;
    int column = 1;
};

// A chart of an area (264).
struct AreaChartFields
{
    int dataGroup = 0; // 0 rows, 1 columns
    QString title;
    QString name;
    QString xTitle;
    QString yTitle;
    CellArea area; // 0-based
    int page = 1;
    int range = 0;   // 0 the current page, 1 the whole report
    int keyword = 0; // 0 单位名称 ... 5 日
    int chartType = 0;
};

// The zoom of a view (364), in percent.
struct ZoomFields
{
    int percent = 100;

    // The percent a view shows for its zoom factor (1.4 is 100 %): rounded, 99 shown as 100, within 30-900.
    static int PercentOfFactor(double factor)
    {
        int percent = int(factor / 1.4 * 100.0 + 0.5);
        if (percent == 99)
            percent = 100;
        return percent < 30 ? 30 : percent > 900 ? 900 : percent;
    }
    static double FactorOfPercent(int percent) { return percent * 0.01 * 1.4; }
};

// The display style of a view (388): the grid colour as a position of the grid list (-1 none).
struct DisplayStyleFields
{
    int hideColumnHeaders = 0;
    int hideRowHeaders = 0;
    int standardColors = 0;
    int gridColor = -1;
};

// The program-wide currency choice (392): 0 ￥, 1 ＄, 2 ￡, 3 ￠, 4 ／.
struct CurrencySymbolFields
{
    int choice = 0;
};

// The sheet of a workbook to open (538): open type 1 all sheets, 2 one sheet.
struct PageNumberFields
{
    int sheets = 1;
    int openType = 1;
    int sheet = 1;
};

// A chart title's font (30724), as the chart settings keep it.
struct TitleFontFields
{
    static constexpr int kMaxFaceLength = 15;
    QString face;
    int size = 0;
    bool italic = false;
    bool bold = false;
    bool underline = false;
    bool strikeOut = false;
};
