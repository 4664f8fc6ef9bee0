#pragma once
// The members of the four pages of the cell-attributes sheet, as the cell-attributes command fills them from
// the selection and reads them back after OK. Every attribute is an int; -1 means undetermined (the cells of
// the selection disagree): shown as no choice and never written back. A page's visited flag says whether the
// user opened it; only visited pages are applied.
#include <QStringList>

struct CellAttrFields
{
    // Cell type and number format.
    struct TypePage
    {
        int type = 1; // the list position plus one: 1 numeric, 2 character, 3 table style
        int percent = 0;
        int thousands = 0;
        int decimals = 2;
        int currency = 0;
        bool visited = false;
    };
    // Font, colours (palette indexes), pattern and the keyword colour.
    struct FontPage
    {
        int face = 0;  // index into the font-name table
        int style = 0; // 0-7
        int size = 3;  // index into the sizes 9 ... 120
        int foreground = 0;
        int keywordCell = 0; // the selection holds a keyword cell: the keyword colour is offered
        int keywordColor = 14;
        int background = 1;
        int pattern = 0;
        bool visited = false;
    };
    // Alignment and wrapping.
    struct AlignPage
    {
        int horizontal = 0; // 0 automatic, 1 left, 2 centre, 3 right
        int vertical = 0;   // 0 automatic, 1 top, 2 centre, 3 bottom
        int wrap = 0;
        bool visited = false;
    };
    // Line codes 0-7 of the borders, the inner lines and the diagonals.
    struct FramePage
    {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        int innerHorizontal = 0;
        int innerVertical = 0;
        int falling = 0; // "\" from top left to bottom right
        int rising = 0;  // "/" from bottom left to top right
        bool visited = false;
    };

    TypePage type;
    FontPage font;
    AlignPage align;
    FramePage frame;

    // What the sheet shows besides the cells: the 16 names of the font-name table, the program-wide currency
    // choice and the percent setting of the number display.
    QStringList fontNames;
    int currencyChoice = 0;
    int percentVersion = 1;
};
