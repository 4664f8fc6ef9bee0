#pragma once
// Value types that the report document and its views exchange. Rows and columns are 0-based, pages 1-based;
// colours are 32-bit RGB (0x00RRGGBB).
#include <QtGlobal>

#include <array>
#include <cstring>

using Rgb = quint32;

constexpr Rgb MakeRgb(int red, int green, int blue)
{
    return (quint32(red & 0xFF) << 16) | (quint32(green & 0xFF) << 8) | quint32(blue & 0xFF);
}
constexpr int RedOf(Rgb color) { return int((color >> 16) & 0xFF); }
constexpr int GreenOf(Rgb color) { return int((color >> 8) & 0xFF); }
constexpr int BlueOf(Rgb color) { return int(color & 0xFF); }

// The report file keeps colours in the byte order of the original platform (0x00BBGGRR).
constexpr Rgb RgbFromFileColor(quint32 fileColor)
{
    return MakeRgb(int(fileColor & 0xFF), int((fileColor >> 8) & 0xFF), int((fileColor >> 16) & 0xFF));
}
constexpr quint32 FileColorFromRgb(Rgb color)
{
    return quint32(RedOf(color)) | (quint32(GreenOf(color)) << 8) | (quint32(BlueOf(color)) << 16);
}

struct CellPos
{
    qint16 row = 0;
    qint16 col = 0;

    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// A rectangle of cells, both corners included.
struct CellRect
{
    int firstRow = 0;
    int firstCol = 0;
    int lastRow = 0;
    int lastCol = 0;

    bool Contains(int row, int col) const
    {
        return row >= firstRow && row <= lastRow && col >= firstCol && col <= lastCol;
    }
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

// The current cell and the two corners of the selected rectangle.
struct DocSelection
{
    CellPos active;
    CellPos start;
    CellPos end;

    // The selected rectangle in normal order.
    CellRect Rect() const
    {
        return {qMin(start.row, end.row), qMin(start.col, end.col), qMax(start.row, end.row),
                qMax(start.col, end.col)};
    }
    static DocSelection AtCell(int row, int col)
    {
        const CellPos cell{qint16(row), qint16(col)};
        return {cell, cell, cell};
    }
    friend bool operator==(const DocSelection&, const DocSelection&) = default;
};

// The variable area as the view walks it.
struct VarAreaInfo
{
    enum Kind
    {
        None = 0,
        Rows = 1,
        Columns = 2,
    };
    qint16 kind = None;
    int repeatCount = 0;
    int firstLine = 0;   // 0-based
    int usedMinusOne = 0; // data state: the repeats in use on the current page less one; 0 in format state
};

// The four number-format properties of a cell.
struct CellNumberFormat
{
    int decimals = 2;
    int percent = 0;
    int thousands = 0;
    int currency = 0;
};

// The font properties of a cell: name index, style code 0-7 and size index 0-15.
struct CellFont
{
    int nameIndex = 0;
    int style = 0;
    int sizeIndex = 3;
};

// A diagonal line of the table: its cells, its line style 0-7 and its direction (0 falling "\", 1 rising "/").
struct CellDiagonal
{
    CellRect range;
    int style = 1;
    int direction = 0;
};

// The display settings a report keeps for its views: header sizes in pixels at the stored zoom, grid colour, a
// flag byte and the zoom (1.4 is 100 %). Stored in the report as four 32-bit words.
struct ReportViewState
{
    quint16 columnHeaderHeight = 0;
    quint16 rowHeaderWidth = 0;
    Rgb gridColor = MakeRgb(192, 192, 192);
    quint8 flags = 0;
    float zoom = 1.4f;

    static ReportViewState FromWords(const std::array<quint32, 4>& words)
    {
        ReportViewState state;
        state.columnHeaderHeight = quint16(words[0] & 0xFFFF);
        state.rowHeaderWidth = quint16(words[0] >> 16);
        state.gridColor = RgbFromFileColor(words[1]);
        state.flags = quint8(words[2] & 0xFF);
        std::memcpy(&state.zoom, &words[3], sizeof state.zoom);
        return state;
    }
    std::array<quint32, 4> ToWords() const
    {
        std::array<quint32, 4> words{};
        words[0] = quint32(columnHeaderHeight) | (quint32(rowHeaderWidth) << 16);
        words[1] = FileColorFromRgb(gridColor);
        words[2] = flags;
        std::memcpy(&words[3], &zoom, sizeof zoom);
        return words;
    }
};
