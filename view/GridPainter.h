#pragma once
// The paint of one pane of the report view: the headers, the grid of format state, the cells (fill, hatch,
// borders, text), combined cells, diagonal lines, the tick curve, keyword texts, page breaks, embedded items,
// the selection and the current cell's marks in the headers, and the light-grey area beyond the table. It
// draws into an image (the view's off-screen buffer, or any image for rendering without a window) and reads
// the report through IReportViewModel alone.
#include "document/ReportViewTypes.h"
#include "model/NumberDisplay.h"
#include "view/CellFont.h"
#include "view/CellTextPainter.h"
#include "view/GridGeometry.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRect>
#include <QSize>
#include <vector>

class IReportViewModel;
class QImage;
class QPainter;

// What a pane of the view hands to its paint.
struct PanePaintState
{
    GridOrigin origin;     // the first visible row and column and the pane's header sizes
    QSize client;          // the pane's client size
    float zoom = 1.4f;
    Rgb gridColour = MakeRgb(192, 192, 192);
    bool standardColours = false;
    // The border the mouse is resizing: a column index, 10000 + a row index, -1 none; and its live position.
    int resizeCode = -1;
    int resizePosition = 0;
    bool fillDragCursor = false; // the fill drag is on: its range gets the checkered frame, no handle
    CellRect fillDragRange;
};

// What a paint found out about the pane.
struct PaintResult
{
    int firstRow = 0;          // the first visible row and column, moved past hidden repeats
    int firstColumn = 0;
    int lastVisibleRow = 0;    // the last (partly) drawn row and column
    int lastVisibleColumn = 0;
    bool rowsEndVisible = false;    // the area below the last row was shown
    bool columnsEndVisible = false; // the area right of the last column was shown
    int rightEdge = 0;         // the drawn table's right and bottom edges
    int bottomEdge = 0;
};

class CGridPainter
{
public:
    static constexpr int kRowResizeBase = 10000;
    // The colours of the grid's furniture.
    static const QColor kHeaderBackground; // RGB(192,192,192), also beyond the table
    static const QColor kSelectionTint;    // RGB(186,186,200)

    CGridPainter(const IReportViewModel& model, const CGridGeometry& geometry, const PanePaintState& state,
                 CCellFontCache& fonts);

    // Paints the part `clip` of the pane (client coordinates) with `painter`, which draws on a QImage.
    PaintResult Paint(QPainter& painter, const QRect& clip);

    // The pen of a border line style 0-7 (0: none); widths of styles 1, 6 and 7 times `widthFactor` on paper.
    static QPen BorderPen(int style, int widthFactor = 1);
    // A cell's fill and its borders (packed as IReportViewModel::GetCellBorderStyles), on screen and on paper.
    static void FillCellBackground(QPainter& painter, const IReportViewModel& model, const EdgeRect& rect, int row,
                                   int col);
    static void DrawCellBorders(QPainter& painter, const EdgeRect& rect, int styles, int widthFactor = 1);

private:
    struct Line
    {
        int index = 0;
        int start = 0;
        int end = 0;
    };
    struct Range
    {
        int firstRow = 0;
        int firstColumn = 0;
        int lastRow = -1;
        int lastColumn = -1;
    };

    void WalkVisibleLines();
    std::vector<Line> HeaderLines(const std::vector<Line>& lines, bool columns) const;
    Range UpdateRange(const QRect& clip) const;
    bool IntersectsVisible(const CellRect& range) const;
    EdgeRect RangeRect(const CellRect& range) const;

    void DrawRowHeader(QPainter& painter);
    void DrawColumnHeader(QPainter& painter);
    void DrawCorner(QPainter& painter);
    void DrawHeaderCell(QPainter& painter, const EdgeRect& rect, const QString& text, int index, bool selected,
                        bool column);
    void DrawGridLines(QPainter& painter);
    void DrawCells(QPainter& painter, const Range& range);
    void DrawCellContent(QPainter& painter, int row, int col, const EdgeRect& rect);
    void DrawCombinedCells(QPainter& painter);
    void DrawDiagonalLines(QPainter& painter);
    void DrawTickCurve(QPainter& painter);
    void DrawKeywordTexts(QPainter& painter);
    void DrawPageBreaks(QPainter& painter);
    void DrawItems(QPainter& painter);
    void DrawSelection(QPainter& painter, QImage& image);
    void DrawCurrentCellMarks(QPainter& painter);
    void DrawBeyondTable(QPainter& painter);

    const IReportViewModel& m_model;
    const CGridGeometry& m_geometry;
    const PanePaintState& m_state;
    CCellFontCache& m_fonts;
    CellTextStyle m_textStyle;
    QFont m_headerFont;
    QFont m_selectedHeaderFont;
    NumberDisplaySettings m_numbers;
    std::vector<Line> m_rows;
    std::vector<Line> m_columns;
    PaintResult m_result;
    CellRect m_selection;
    bool m_bDataState = false;
};
