// Draws the bitmaps of the format dialogs into a folder (resources/bitmaps): the previews of the ready-made
// table formats (250-254, 256-261, 378, 379) and the chart-type buttons (285-294).
// Run once when a picture changes; the PNGs are kept in the repository.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// The switches that tell one preview from another. The table in main fills them by position, so
// the order of the fields matters: {true, false, false, false, false, 0} asks for a total column
// and nothing else.
struct TableLook
{
    bool rowTotals = false;    // a total column on the right
    bool columnTotals = false; // a total row at the bottom
    bool colour = false;
    bool outlineOnly = false;  // 边框式: a heavy frame, inner lines thin and light
    bool open = false;         // 开放式: no vertical lines
    int variable = 0;          // 1 a band of repeating rows, 2 of repeating columns
};

// Paints in layers: background, header and label fills, totals, band, dashes, inner lines, and the
// frame last. Each layer may cover the one before it, so a fill moved below the lines would wipe
// them out.
void DrawTable(QPainter& painter, const QRect& area, const TableLook& look)
{
    constexpr int kRows = 7;
    constexpr int kCols = 5;
    // Kept as fractions so that rounding does not add up across the table: an area of 159 x 111
    // gives columns of 31.8 and rows of about 15.86 pixels, and the last cell still ends at the
    // edge.
    const double rowHeight = area.height() / double(kRows);
    const double colWidth = area.width() / double(kCols);
    const QColor header = look.colour ? QColor(0, 0, 128) : QColor(128, 128, 128);
    const QColor headerText = look.colour ? QColor(255, 255, 0) : QColor(255, 255, 255);
    const QColor total = look.colour ? QColor(255, 255, 192) : QColor(224, 224, 224);
    painter.fillRect(area, Qt::white);
    auto cell = [&](int row, int col) {
        return QRectF(area.left() + col * colWidth, area.top() + row * rowHeight, colWidth, rowHeight);
    };
    for (int col = 0; col < kCols; ++col)
        painter.fillRect(cell(0, col), header);
    // Starts at row 1, which leaves the corner cell to the header.
    for (int row = 1; row < kRows; ++row)
        painter.fillRect(cell(row, 0), look.colour ? QColor(192, 220, 255) : QColor(240, 240, 240));
    if (look.rowTotals)
        for (int row = 1; row < kRows; ++row)
            painter.fillRect(cell(row, kCols - 1), total);
    // Starts at column 1 so that the total row keeps its label cell. With both totals on, the
    // bottom right cell is filled twice in the same colour.
    if (look.columnTotals)
        for (int col = 1; col < kCols; ++col)
            painter.fillRect(cell(kRows - 1, col), total);
    // The band runs from the top left of one cell to the bottom right of another, here rows 3 and
    // 4 over the full width. It therefore covers the label and total cells in those rows too.
    if (look.variable == 1)
        painter.fillRect(QRectF(cell(3, 0).topLeft(), cell(4, kCols - 1).bottomRight()),
                         look.colour ? QColor(192, 255, 192) : QColor(216, 216, 216));
    // Columns 2 and 3 from row 0 down, so the band also replaces the header fill and any total row
    // there.
    if (look.variable == 2)
        painter.fillRect(QRectF(cell(0, 2).topLeft(), cell(kRows - 1, 3).bottomRight()),
                         look.colour ? QColor(192, 255, 192) : QColor(216, 216, 216));
    // Little texts: dashes in the cells.
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            // Cutting a quarter off each side and two fifths off top and bottom leaves a dash of
            // half the cell's width and a fifth of its height, about 15.9 x 3.2 pixels in a cell
            // of 31.8 x 15.86.
            const QRectF box = cell(row, col).adjusted(colWidth * 0.25, rowHeight * 0.4, -colWidth * 0.25,
                                                       -rowHeight * 0.4);
            painter.fillRect(box, row == 0 ? headerText : QColor(96, 96, 96));
        }
    const QPen thin(look.outlineOnly ? QColor(176, 176, 176) : QColor(0, 0, 0), 1);
    painter.setPen(thin);
    // Inner lines only: counting from 1 leaves the outer edges to the frame below, which has its
    // own pen.
    for (int row = 1; row < kRows; ++row)
        painter.drawLine(QPointF(area.left(), area.top() + row * rowHeight),
                         QPointF(area.right(), area.top() + row * rowHeight));
    if (!look.open)
        for (int col = 1; col < kCols; ++col)
            painter.drawLine(QPointF(area.left() + col * colWidth, area.top()),
                             QPointF(area.left() + col * colWidth, area.bottom()));
    painter.setPen(QPen(Qt::black, look.outlineOnly ? 3 : 1));
    // drawRect also fills with the current brush, so a brush left over from the caller would paint
    // over the finished table.
    painter.setBrush(Qt::NoBrush);
    if (look.open) {
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.bottomLeft(), area.bottomRight());
    } else {
        painter.drawRect(area);
    }
}

// A 1 pixel pen round a rectangle of 159 x 111 covers 160 x 112 pixels. That leaves an even grey
// border of 8 on every side: 8 + 160 + 8 = 176 across and 8 + 112 + 8 = 128 down.
QImage TablePreview(const TableLook& look)
{
    QImage image(176, 128, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    DrawTable(painter, QRect(8, 8, 159, 111), look);
    return image;
}

// Bars wraps its index with % 4, but the line and pie branches of Chart index the array directly,
// so their counts must not grow beyond these four colours.
const QColor kSeries[] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 160, 0), QColor(255, 192, 0)};

// Draws the two axes, then hands the painter to the callback, whose picture lies on top of them.
// Nothing is drawn afterwards, so the callback may leave pen and brush changed.
QImage ChartIcon(const std::function<void(QPainter&, const QRect&)>& draw)
{
    QImage image(40, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A QRect ends one pixel before left + width, so right() is 36 and bottom() is 27. The chart
    // code measures its heights upwards from that 27.
    const QRect plot(5, 3, 32, 25);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    draw(painter, plot);
    return image;
}

// Each inner list is one group, and its numbers are heights in pixels that are not scaled, so they
// have to fit the plot. The list of groups must not be empty, nor any group when the bars stand
// side by side, because both sizes are used as divisors.
void Bars(QPainter& painter, const QRect& plot, const std::vector<std::vector<int>>& groups, bool stacked, bool depth)
{
    const int slot = plot.width() / int(groups.size());
    for (size_t group = 0; group < groups.size(); ++group) {
        const int left = plot.left() + 2 + int(group) * slot;
        int base = plot.bottom();
        // Three pixels of each slot stay free as a gap. Three groups in 32 pixels get slots of 10,
        // so a stacked bar is 7 wide and two bars side by side are 7 / 2 = 3 each.
        const int width = stacked ? slot - 3 : (slot - 3) / int(groups[group].size());
        for (size_t bar = 0; bar < groups[group].size(); ++bar) {
            const int height = groups[group][bar];
            // With one bar per group the colour changes from group to group; otherwise it marks
            // the position within the group, so that the same series looks alike everywhere.
            const QColor colour = groups[group].size() == 1 ? kSeries[group % 4] : kSeries[bar % 4];
            // Stacked bars grow from base, the others from the axis. For {6, 5, 8} with the axis
            // at 27 the bars take the pixel rows 21-26, 16-20 and 8-15, which touch without
            // overlapping and leave the axis line visible.
            QRect rect = stacked ? QRect(left, base - height, width, height)
                                 : QRect(left + int(bar) * width, plot.bottom() - height, width, height);
            // A lighter top and a darker side, shifted 3 pixels right and up, give the depth. They
            // come before the front so that it covers the shared edges, and the next bar of the
            // group then covers the side it stands in front of.
            if (depth) {
                const QPolygonF top({QPointF(rect.left(), rect.top()), QPointF(rect.left() + 3, rect.top() - 3),
                                     QPointF(rect.right() + 3, rect.top() - 3), QPointF(rect.right(), rect.top())});
                painter.setBrush(colour.lighter(140));
                painter.setPen(Qt::NoPen);
                painter.drawPolygon(top);
                painter.setBrush(colour.darker(140));
                painter.drawPolygon(QPolygonF({QPointF(rect.right(), rect.top()), QPointF(rect.right() + 3, rect.top() - 3),
                                               QPointF(rect.right() + 3, rect.bottom() - 3),
                                               QPointF(rect.right(), rect.bottom())}));
            }
            painter.fillRect(rect, colour);
            base -= height;
        }
    }
}

// The type is the position in chartIds in main, 0 to 9; 9 is handled by the default branch.
QImage Chart(int type)
{
    return ChartIcon([type](QPainter& painter, const QRect& plot) {
        switch (type) {
        case 0: Bars(painter, plot, {{12}, {20}, {8}, {16}}, false, false); break;
        case 1: Bars(painter, plot, {{22}, {14}, {18}}, false, false); break;
        case 2: Bars(painter, plot, {{6, 5, 8}, {9, 4, 6}, {4, 7, 5}}, true, false); break;
        case 3: Bars(painter, plot, {{12, 18}, {20, 9}, {8, 15}}, false, false); break;
        case 4:
        case 5: {
            const int lines = type == 4 ? 1 : 3;
            for (int line = 0; line < lines; ++line) {
                painter.setPen(QPen(kSeries[line], 2));
                QPolygonF points;
                // The remainder keeps the wave between 0 and 16, so the points lie 4 to 20 pixels
                // above the bottom. The second line (line = 1) gives 5, 10, 15, 3, 8; the factor
                // and offset differ per line to keep the curves apart.
                for (int x = 0; x < 5; ++x)
                    points << QPointF(plot.left() + 3 + x * 7, plot.bottom() - 4 - ((x * (3 + line * 2) + line * 5) % 17));
                painter.drawPolyline(points);
            }
            break;
        }
        case 6: {
            QPolygonF area;
            // The outline starts and ends on the axis below the first and last point (1 + 4 * 7.5
            // = 31), which makes both sides vertical.
            area << QPointF(plot.left() + 1, plot.bottom());
            const int heights[] = {8, 15, 11, 20, 14};
            for (int x = 0; x < 5; ++x)
                area << QPointF(plot.left() + 1 + x * 7.5, plot.bottom() - heights[x]);
            area << QPointF(plot.left() + 31, plot.bottom());
            painter.setPen(QPen(kSeries[0].darker(), 1));
            painter.setBrush(kSeries[0].lighter(150));
            painter.drawPolygon(area);
            break;
        }
        case 7: {
            // A pie has no axes, but ChartIcon has already drawn them. The white area is a little
            // larger than the plot so that it covers the lines completely.
            painter.fillRect(plot.adjusted(-2, -1, 3, 2), Qt::white);
            const QRectF pie(plot.left() + 4, plot.top() + 1, 24, 24);
            int start = 0;
            // Degrees that must add up to 360 to close the circle: 130 + 90 + 80 + 60. drawPie
            // counts in sixteenths of a degree, hence the factor 16 below.
            const int spans[] = {130, 90, 80, 60};
            for (int slice = 0; slice < 4; ++slice) {
                painter.setPen(QPen(Qt::black, 1));
                painter.setBrush(kSeries[slice]);
                painter.drawPie(pie, start * 16, spans[slice] * 16);
                start += spans[slice];
            }
            break;
        }
        case 8: Bars(painter, plot, {{12}, {19}, {9}, {15}}, false, true); break;
        default: Bars(painter, plot, {{12, 18}, {19, 9}, {8, 15}}, false, true); break;
        }
    });
}

// Reports a failure and returns false instead of ending the program, so main can go on with the
// other pictures. The folder must already exist, since saving an image does not create it.
bool Save(const QDir& folder, const QString& name, const QImage& image)
{
    if (image.save(folder.filePath(name), "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
    return false;
}

} // namespace

// Returns 0 when every picture was written, 1 when at least one failed and 2 when the folder
// argument is missing.
int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    struct Preview
    {
        int id;
        TableLook look;
    };
    // The number becomes the file name, and plain and coloured versions of a look are not numbered
    // in a regular order: 251 is the plain form of 250, but 254 is the plain form of 261.
    const Preview previews[] = {
        {251, {true, true, false, false, false, 0}},  {250, {true, true, true, false, false, 0}},
        {252, {true, false, false, false, false, 0}}, {253, {true, false, true, false, false, 0}},
        {254, {false, true, false, false, false, 0}}, {261, {false, true, true, false, false, 0}},
        {256, {false, false, false, true, false, 0}}, {257, {false, false, false, false, true, 0}},
        {258, {false, false, false, false, false, 0}}, {259, {false, false, false, false, false, 1}},
        {378, {false, false, false, false, false, 2}}, {260, {false, false, true, false, false, 1}},
        {379, {false, false, true, false, false, 2}},
    };
    // The &= calls Save on every round even after a failure, so one run reports all the files that
    // cannot be written.
    for (const Preview& preview : previews)
        ok &= Save(folder, QStringLiteral("%1.png").arg(preview.id), TablePreview(preview.look));
    // The position is the type passed to Chart, so the order must follow its switch. 286 stands
    // last because it is type 9; 285 is type 0 and 287 is type 1.
    const int chartIds[] = {285, 287, 288, 289, 290, 291, 292, 293, 294, 286};
    for (int type = 0; type < 10; ++type)
        ok &= Save(folder, QStringLiteral("%1.png").arg(chartIds[type]), Chart(type));
    return ok ? 0 : 1;
}
