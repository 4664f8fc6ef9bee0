/*
 * Draws a chart on a canvas in one pass: the record and cells are checked, the cells turned into a
 * flat list of values, a scale and axes worked out, then values, labels, legend and titles drawn.
 * RenderChart sets the member sizes (rows, columns, text measures) that the later steps read.
 * ChartSeriesInfo carries the geometry along: BuildSeries fills the counts, DrawAxes and
 * ComputeSlots the plot, slots and bars. The order of values chosen in BuildSeries is a contract
 * with ComputeScale and the drawing methods. HitElement and the handle methods need a record's
 * rectangles but no cells.
 */
#include "charts/ChartRenderer.h"

#include "model/StringTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kInvalidAreaText = 64381;   // 图表数据区域无效
constexpr int kNoSeriesText = 62734;      // 内存不够！插入图表对象失败！
constexpr int kBodyFaceText = 62027;      // 宋体
// Measured in the body font; its height becomes the line height for axis labels and legend rows.
constexpr int kMeasureCharText = 62736;   // 国
constexpr int kUnitCaptionText = 62737;   // 单位：
constexpr int kBodyFontHeight = 12;
constexpr int kLastPageLabelKind = 5;
constexpr double kPi = 3.1415926535;
// The rest of a slot is a gap, half on each side: flat bars in a slot of 100 run from 10 to 90.
constexpr double kBarShare = 0.8;

// The numbers are those in the chart record. ComputeSlots tests for flat bars with `<=
// kGroupedBars`, so the first four values must stay the flat bar types.
enum ChartType
{
    kPlainBars = 0,
    kSumBars = 1,
    kStackedBars = 2,
    kGroupedBars = 3,
    kLine = 4,
    kGroupedLines = 5,
    kArea = 6,
    kPie = 7,
    kBars3D = 8,
    kGroupedBars3D = 9,
};

constexpr QRgb kSeriesColors[16] = {
    qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(0, 0, 255),   qRgb(255, 255, 0), qRgb(255, 0, 255), qRgb(0, 255, 255),
    qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(0, 0, 128),   qRgb(128, 128, 0), qRgb(128, 0, 128), qRgb(0, 128, 128),
    qRgb(192, 0, 0),   qRgb(0, 192, 0),   qRgb(0, 0, 192),   qRgb(192, 192, 0)};

// Pie slices of the first page are solid; later pages take these in turn, page index 1 the first
// and page index 7 the first again.
constexpr ChartHatch kPageHatches[6] = {ChartHatch::Horizontal,       ChartHatch::Vertical,
                                        ChartHatch::Cross,            ChartHatch::BackwardDiagonal,
                                        ChartHatch::ForwardDiagonal,  ChartHatch::DiagonalCross};

// These types put their points on slot edges, not in a bar's place within the slot, so slot width
// and category labels are worked out differently for them.
bool IsLineType(int type)
{
    return type == kLine || type == kGroupedLines || type == kArea;
}

// A double truncated toward zero into an int, held inside the int range.
int Truncate(double value)
{
    // NaN is unequal to itself and has no int value; it becomes 0 before the clamp, which could
    // not hold it.
    if (!(value == value))
        return 0;
    constexpr double kMax = double(std::numeric_limits<int>::max());
    constexpr double kMin = double(std::numeric_limits<int>::min());
    return int(std::clamp(value, kMin, kMax));
}

QColor Darker(const QColor& color, int divisor)
{
    return QColor(color.red() / divisor, color.green() / divisor, color.blue() / divisor);
}

// Raises a positive magnitude to the next half step of its decade: 123 → 150, 178 → 200, 150 stays.
double RaiseToHalfStep(double magnitude)
{
    const int exponent = ChartRenderer::DecimalExponent(magnitude);
    const double decade = std::pow(10.0, exponent);
    const double mantissa = std::trunc(magnitude / decade);
    const double fraction = magnitude / decade - mantissa;
    // 200 is mantissa 2 with no fraction and is kept, so round maxima gain no extra headroom.
    if (fraction == 0.0)
        return magnitude;
    // Raising can reach the next decade: 970 has mantissa 9 and fraction 0.7, giving 10 * 100 =
    // 1000.
    return (fraction <= 0.5 ? mantissa + 0.5 : mantissa + 1.0) * decade;
}

} // namespace

const QColor ChartRenderer::kGridColor = QColor(192, 192, 192);
const QColor ChartRenderer::kAreaColor = QColor(64, 128, 128);

QColor ChartRenderer::SeriesColor(int index)
{
    // The double remainder brings negative indexes into range as well: -1 gives entry 15, and 16
    // gives entry 0.
    return QColor(kSeriesColors[((index % 16) + 16) % 16]);
}

// --- the record and its data ---------------------------------------------------------------------------------

bool ChartRenderer::IsSingleSeries(int type)
{
    // These types show one data row or column, picked by ClampedDataGroup; the other types take in
    // all of them.
    return type == kPlainBars || type == kLine || type == kArea || type == kPie || type == kBars3D;
}

int ChartRenderer::GroupCount(const ChartSettings& settings)
{
    // The first row or column holds headers and is not counted: rows 3 to 7 with series in rows
    // make 4 groups.
    return settings.SeriesInRows() ? settings.LastRow() - settings.FirstRow()
                                   : settings.LastCol() - settings.FirstCol();
}

int ChartRenderer::ClampedDataGroup(const ChartSettings& settings)
{
    // The upper bound is kept at 1 or more because std::clamp needs its low bound not above its
    // high one.
    return std::clamp(settings.DataGroup(), 1, std::max(GroupCount(settings), 1));
}

bool ChartRenderer::IsDrawable(const ChartSettings& settings, const ChartData& data)
{
    const int rows = settings.LastRow() - settings.FirstRow() + 1;
    const int cols = settings.LastCol() - settings.FirstCol() + 1;
    // Two rows and two columns are the least that leave one value beside the headers.
    if (settings.FirstRow() < 0 || settings.FirstCol() < 0 || rows < 2 || cols < 2 || rows * cols > kMaxCells)
        return false;
    if (settings.AllPages() && (settings.PageLabelKind() < 0 || settings.PageLabelKind() > kLastPageLabelKind))
        return false;
    if (data.pages < 1 || data.pages > kMaxPages)
        return false;
    // Cells are later indexed without a range check, so this test is what keeps those reads inside
    // the vector.
    return data.cells.size() >= size_t(rows) * size_t(cols) * size_t(data.pages);
}

const ChartCell& ChartRenderer::Cell(const ChartData& data, int page, int row, int col) const
{
    // Pages follow one another, each row by row: with 3 rows of 4 columns, page 1, row 2, column 1
    // is index 12 + 8 + 1 = 21. The row and column counts must have been set by RenderChart.
    return data.cells[size_t(page) * size_t(m_nRows * m_nCols) + size_t(row * m_nCols + col)];
}

// Flattens the data cells into one list and fills the counts in `info`; an unknown chart type
// gives none. Row 0 and column 0 of each page are headers, so the indexes below start at 1.
std::optional<std::vector<double>> ChartRenderer::BuildSeries(const ChartSettings& settings, const ChartData& data,
                                                              ChartSeriesInfo& info)
{
    const int type = settings.ChartType();
    if (type < 0 || type >= ChartSettings::kTypeCount)
        return std::nullopt;
    const int rows = settings.LastRow() - settings.FirstRow() + 1;
    const int cols = settings.LastCol() - settings.FirstCol() + 1;
    const int dataCols = cols - 1;
    const int dataRows = rows - 1;
    const bool inRows = settings.SeriesInRows();
    auto value = [&](int page, int row, int col) {
        const ChartCell& cell = data.cells[size_t(page) * size_t(rows * cols) + size_t(row * cols + col)];
        // Text cells count as 0 rather than being skipped, so each cell keeps its place in the
        // list.
        return cell.kind == ChartCell::Number ? cell.value : 0.0;
    };
    info.pages = data.pages;
    std::vector<double> values;
    if (IsSingleSeries(type)) {
        // The chosen group is a row or a column depending on the series direction; its values run
        // along the other side, page after page.
        const int group = ClampedDataGroup(settings);
        info.categories = inRows ? dataCols : dataRows;
        info.series = 1;
        for (int page = 0; page < data.pages; ++page)
            for (int c = 1; c <= info.categories; ++c)
                values.push_back(inRows ? value(page, group, c) : value(page, c, group));
        return values;
    }
    if (type == kSumBars) {
        info.categories = inRows ? dataCols : dataRows;
        info.series = 1;
        const int across = inRows ? dataRows : dataCols;
        for (int page = 0; page < data.pages; ++page) {
            for (int c = 1; c <= info.categories; ++c) {
                double sum = 0.0;
                // Adds up one category over all groups, so groups of 10, 20 and 5 leave a single
                // bar of 35.
                for (int k = 1; k <= across; ++k)
                    sum += inRows ? value(page, k, c) : value(page, c, k);
                values.push_back(sum);
            }
        }
        return values;
    }
    info.categories = inRows ? dataCols : dataRows;
    info.series = inRows ? dataRows : dataCols;
    // The value of series s in category c.
    auto seriesValue = [&](int page, int s, int c) { return inRows ? value(page, s, c) : value(page, c, s); };
    for (int page = 0; page < data.pages; ++page) {
        // Grouped lines keep each series together, because DrawLines follows one series at a time
        // across the categories.
        if (type == kGroupedLines) {
            for (int s = 1; s <= info.series; ++s)
                for (int c = 1; c <= info.categories; ++c)
                    values.push_back(seriesValue(page, s, c));
        } else {
            // Here the series of one category lie side by side. Bars are drawn by a running index
            // in this order, and ComputeScale adds up stacks from consecutive values.
            for (int c = 1; c <= info.categories; ++c)
                for (int s = 1; s <= info.series; ++s)
                    values.push_back(seriesValue(page, s, c));
        }
    }
    return values;
}

// --- the value scale -----------------------------------------------------------------------------------------

int ChartRenderer::DecimalExponent(double value)
{
    // The exponent is read from the written number: 123 gives \"123.000000\" and 2, 7.5 gives 0,
    // 0.05 gives -2. Callers pass magnitudes, since a minus sign would count as a digit.
    const QString written = QString::number(value, 'f', 6);
    const qsizetype point = written.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? written : written.left(point);
    if (whole.size() > 1)
        return int(whole.size()) - 1;
    if (whole != QStringLiteral("0"))
        return 0;
    const QString decimals = point < 0 ? QString() : written.mid(point + 1);
    for (int zeros = 0; zeros < decimals.size(); ++zeros)
        if (decimals[zeros] != QLatin1Char('0'))
            return -(zeros + 1);
    // A value that rounds to zero at six decimals gets exponent 0.
    return 0;
}

// Finds the value range to show and the power of ten the axis labels are written in. Both ends
// start at 0, so the zero line is part of the range whatever the values are.
ChartScale ChartRenderer::ComputeScale(const std::vector<double>& values, const ChartSeriesInfo& info, int chartType)
{
    double maximum = 0.0;
    double minimum = 0.0;
    if (chartType == kStackedBars && info.series > 0) {
        // Positive and negative parts of a stack are summed apart, just as DrawStacked piles them:
        // 30, -10 and 20 need a range from -10 to 50.
        for (size_t start = 0; start + size_t(info.series) <= values.size(); start += size_t(info.series)) {
            double positive = 0.0;
            double negative = 0.0;
            for (int s = 0; s < info.series; ++s) {
                const double v = values[start + size_t(s)];
                (v > 0.0 ? positive : negative) += v;
            }
            maximum = std::max(maximum, positive);
            minimum = std::min(minimum, negative);
        }
    } else {
        for (const double v : values) {
            maximum = std::max(maximum, v);
            minimum = std::min(minimum, v);
        }
    }
    // A unit of 0 marks a scale with nothing to show. RenderChart then skips the values, while the
    // range of 10 still lets DrawAxes divide by it.
    if (values.empty() || (maximum == 0.0 && minimum == 0.0))
        return ChartScale{0.0, 10.0, 0.0};
    int exponent = 0;
    if (maximum > 0.0) {
        maximum = RaiseToHalfStep(maximum);
        // Taken after raising, since that can add a digit: 970 becomes 1000 with exponent 3. A
        // maximum of 123 becomes 150 with exponent 2, which gives unit 10.
        exponent = DecimalExponent(maximum);
    }
    int minimumExponent = 0;
    if (minimum < 0.0) {
        // The helper works on positive magnitudes, so the sign is taken off and put back: -178
        // becomes -200.
        minimum = -RaiseToHalfStep(-minimum);
        minimumExponent = DecimalExponent(-minimum);
    }
    // A side that is present is at least a tenth of the other.
    if (maximum <= -minimum && 0.0 < maximum && maximum < -minimum * 0.1)
        maximum = -minimum * 0.1;
    else if (maximum > -minimum && minimum < 0.0 && -maximum * 0.1 < minimum)
        minimum = -maximum * 0.1;
    // The larger exponent sets the unit for both sides. With 150 and -2, the lower end has been
    // widened to -15 and the unit stays 10, from the upper side.
    if (minimum != 0.0 && (maximum == 0.0 || exponent <= minimumExponent))
        exponent = minimumExponent;
    return ChartScale{std::pow(10.0, exponent - 1), maximum, minimum};
}

// Writes a power of ten in plain digits up to nine places: 100 gives \"100\" and 0.01 gives
// \"0.01\".
QString ChartRenderer::UnitText(double unit)
{
    const double logarithm = std::log10(unit);
    int n = int(logarithm);
    // The logarithm of an exact power may come out just below the whole number and be truncated to
    // one less; a remainder this large steps it to the next integer away from zero.
    if (std::abs(logarithm - n) > 0.1)
        n += logarithm < 0.0 ? -1 : 1;
    if (std::abs(n) >= 10)
        return (n >= 1 ? QStringLiteral("1+e") : QStringLiteral("1-e")) + QString::number(std::abs(n));
    if (n >= 1)
        return QStringLiteral("1") + QString(n, QLatin1Char('0'));
    return QStringLiteral("0.") + QString(-n - 1, QLatin1Char('0')) + QStringLiteral("1");
}

QString ChartRenderer::CellLabelText(const ChartCell& cell)
{
    // Numeric headers lose their decimals: 2023.7 is written as 2023.
    if (cell.kind == ChartCell::Number)
        return QString::number(Truncate(cell.value));
    return cell.text;
}

// --- drawing -------------------------------------------------------------------------------------------------

void ChartRenderer::UseBodyFont()
{
    ChartFont body;
    body.face = LoadResString(kBodyFaceText);
    body.height = kBodyFontHeight;
    m_canvas.SetFont(body);
}

void ChartRenderer::DrawNotice(int textId)
{
    UseBodyFont();
    m_canvas.Text(QPoint(0, 0), LoadResString(textId));
}

QString ChartRenderer::Title(const QString& title, const QString& old, bool& adopted) const
{
    // The flag tells the caller that the older title was used because the report had none; with
    // both empty it stays false.
    adopted = title.isEmpty() && !old.isEmpty();
    return adopted ? old : title;
}

// Runs the steps in their required order and returns the record with the rectangles as drawn. The
// incoming settings are not changed, so storing the new rectangles is up to the caller.
ChartRenderResult ChartRenderer::RenderChart(const ChartSettings& settings, const ChartData& data,
                                             const ChartTitles& titles)
{
    ChartRenderResult result;
    result.settings = settings;
    // Pen, brush, background and modes are set afresh, so nothing left on the canvas by earlier
    // drawing shows through.
    m_canvas.SetPen(ChartPen{});
    m_canvas.SetBrush(ChartBrush::Filled(Qt::white));
    m_canvas.SetTransparent(false);
    m_canvas.SetBackground(Qt::white);
    m_canvas.SetXor(false);
    if (!IsDrawable(settings, data)) {
        DrawNotice(kInvalidAreaText);
        return result;
    }
    // Cell reads these two, so they must be set before any header is fetched.
    m_nRows = settings.LastRow() - settings.FirstRow() + 1;
    m_nCols = settings.LastCol() - settings.FirstCol() + 1;
    ChartSeriesInfo info;
    const std::optional<std::vector<double>> values = BuildSeries(settings, data, info);
    if (!values) {
        DrawNotice(kNoSeriesText);
        return result;
    }
    // The body font must be selected before measuring, because these sizes place the axis labels,
    // the legend rows and the plot itself.
    UseBodyFont();
    const QSize charSize = m_canvas.TextSize(LoadResString(kMeasureCharText));
    m_nCharHeight = charSize.height();
    // The extent of this text stands for an axis label: its width is kept free left of the plot,
    // and its height decides how close labels may come.
    const QSize size99 = m_canvas.TextSize(QStringLiteral("-99"));
    m_nW99 = size99.width();
    m_nH99 = size99.height();

    const int type = settings.ChartType();
    const GdiRect chartArea = GdiRect::FromStored(settings.Rect(ChartSettings::kChartRect));
    bool drawValues = true;
    bool plotLaidOut = true;
    if (type == kPie) {
        m_canvas.Rectangle(chartArea);
    } else {
        const ChartScale scale = ComputeScale(*values, info, type);
        const bool anyPageLabel = std::any_of(data.pageLabels.begin(), data.pageLabels.end(),
                                              [](const QString& label) { return !label.isEmpty(); });
        // The last argument is true when no second text line is needed below the plot; page labels
        // take one only with several pages and at least one label that is not empty.
        plotLaidOut = DrawAxes(chartArea, info, type, scale, !(data.pages > 1 && anyPageLabel));
        // Without a plot neither values nor category labels are drawn; with a unit of 0 the axes
        // and labels stay and the values are left out.
        drawValues = plotLaidOut && scale.unit != 0.0;
    }
    if (drawValues)
        DrawData(settings, *values, info);
    const GdiRect legend = DrawLabelsAndLegend(data, info, settings, plotLaidOut);
    // The legend is sized by its texts, so its rectangle is known only after it is drawn.
    result.settings.SetRect(ChartSettings::kLegendRect, legend.ToStored());

    result.info = info;
    result.charHeight = m_nCharHeight;
    result.w99 = m_nW99;
    result.h99 = m_nH99;
    result.titles[0] = Title(titles.title, titles.oldTitle, result.adoptedOldTitle[0]);
    const GdiRect titleRect = DrawTitle(result.titles[0], GdiRect::FromStored(settings.Rect(ChartSettings::kTitleRect)),
                                        false, settings.Font(ChartSettings::kTitleFont));
    result.settings.SetRect(ChartSettings::kTitleRect, titleRect.ToStored());
    const GdiRect xStored = GdiRect::FromStored(settings.Rect(ChartSettings::kXTitleRect));
    const GdiRect yStored = GdiRect::FromStored(settings.Rect(ChartSettings::kYTitleRect));
    if (type == kPie) {
        // A pie has no axis titles. Putting the right edge before the left marks their rectangles
        // as empty while the position is kept for another chart type.
        result.settings.SetRect(ChartSettings::kXTitleRect, GdiRect{xStored.left, xStored.top, xStored.left - 1,
                                                                    xStored.bottom}.ToStored());
        result.settings.SetRect(ChartSettings::kYTitleRect, GdiRect{yStored.left, yStored.top, yStored.left - 1,
                                                                    yStored.bottom}.ToStored());
        return result;
    }
    result.titles[1] = Title(titles.xTitle, titles.oldXTitle, result.adoptedOldTitle[1]);
    result.settings.SetRect(ChartSettings::kXTitleRect,
                            DrawTitle(result.titles[1], xStored, false, settings.Font(ChartSettings::kXTitleFont))
                                .ToStored());
    result.titles[2] = Title(titles.yTitle, titles.oldYTitle, result.adoptedOldTitle[2]);
    result.settings.SetRect(ChartSettings::kYTitleRect,
                            DrawTitle(result.titles[2], yStored, true, settings.Font(ChartSettings::kYTitleFont))
                                .ToStored());
    return result;
}

// Divides the plot's width into one slot per category and page, and returns the depth of 3D bars,
// 0 for other types. It may alter the plot, so DrawAxes checks the rectangle and takes its pixel
// scale after this call.
int ChartRenderer::ComputeSlots(ChartSeriesInfo& info, int chartType, GdiRect& plot)
{
    const int width = plot.Width();
    // At least one slot and one series are assumed, so the divisions below never meet a zero.
    const int slots = std::max(info.pages * info.categories, 1);
    const int series = std::max(info.series, 1);
    info.bar = 0;
    if (chartType <= kGroupedBars) {
        info.slot = width / slots;
        // A width of 400 with 4 slots gives slots of 100; two series then get bars of 0.8 * 100 /
        // 2 = 40.
        info.bar = Truncate(kBarShare * info.slot / series);
        return 0;
    }
    if (IsLineType(chartType)) {
        // Points sit on slot edges, so n points span n - 1 slots and half a slot is left over at
        // the right. A width of 350 with 4 points gives slots of 100; the plot is cut to 300 and
        // the last point lies on its right edge.
        info.slot = Truncate(width / (slots - 0.5));
        if (slots > 1)
            plot.right -= info.slot / 2;
        return 0;
    }
    if (chartType == kPie)
        return 0;
    info.slot = width / slots;
    // A bar's depth is a third of its width, so n bars and one depth make (3n + 1) / 3 bar widths.
    // One series in a slot of 100 gets a bar of 60 and depth 20, together 80.
    info.bar = Truncate(kBarShare * info.slot * 3 / (3 * series + 1));
    const int depth = info.bar / 3;
    if (depth > 0)
        plot.top -= depth;
    return depth;
}

// Lays out the plot inside the chart area, draws grid, labels, unit caption and frame, and leaves
// the geometry in `info` for the later steps. It returns false, with a bare outline drawn, when no
// room is left for a plot.
bool ChartRenderer::DrawAxes(const GdiRect& chartArea, ChartSeriesInfo& info, int chartType,
                             const ChartScale& scale, bool noPageLabels)
{
    const int h = m_nCharHeight;
    m_nMarginX = Truncate((chartArea.right - chartArea.left) * 0.01);
    m_nMarginY = Truncate((chartArea.bottom - chartArea.top) * 0.01);
    // Room is kept at the left for the value labels and below for the category line, plus a second
    // line when page labels are shown.
    GdiRect plot{chartArea.left + m_nMarginX + m_nW99, chartArea.top + m_nMarginY, chartArea.right,
                 chartArea.bottom - h - m_nMarginY - (noPageLabels ? 0 : h)};
    if (plot.bottom <= 0)
        plot.bottom = plot.top - plot.bottom;
    // Margins wider than the area turn the plot inside out; it is folded back to the right, so
    // left 40 and right 30 give right 50. Equal edges stay equal and are refused below.
    if (plot.right <= plot.left)
        plot.right = plot.left + std::abs(plot.right - plot.left);
    double unit = scale.unit;
    // Units 1 and 0 write no caption, so half a label's height above the plot is enough; other
    // units need a full text line there.
    plot.top += (unit == 1.0 || unit == 0.0) ? m_nH99 / 2 : h;
    if (plot.top >= plot.bottom)
        plot.bottom += h;
    const int depth = ComputeSlots(info, chartType, plot);
    // An empty scale is labelled as if its unit were 1: the range of 10 gives steps of 2.
    if (unit == 0.0) {
        plot.top -= depth;
        unit = 1.0;
    }
    if (plot.right <= plot.left || plot.bottom <= plot.top) {
        m_canvas.SetBrush(ChartBrush::Hollow());
        m_canvas.Rectangle(chartArea);
        m_canvas.SetBrush(ChartBrush::Filled(Qt::white));
        return false;
    }
    const double range = scale.maximum - scale.minimum;
    // Pixels for a value of 1, not for one labelled unit. A plot 300 high over a range of 150
    // gives 2.
    info.pixelsPerUnit = (plot.bottom - plot.top) / range;
    const int zeroY = plot.top + Truncate(info.pixelsPerUnit * scale.maximum);
    // The larger side is split into about five steps, counted in units: 150 with unit 10 is 15
    // units, so the step is 3 and the labels run 15, 12, 9, 6, 3, 0.
    const int step = scale.maximum <= -scale.minimum ? Truncate(-(scale.minimum / unit)) / 5
                                                     : Truncate(scale.maximum / unit) / 5;
    // Three units of 10 at 2 pixels each make 60 pixels a step.
    const int stepPixels = Truncate(step * info.pixelsPerUnit * unit + 0.5);

    m_canvas.SetPen(ChartPen{ChartPen::Solid, kGridColor});
    // Starts at the highest step that fits above zero and works down, so the labels below zero
    // come out of the same loop.
    const int k = stepPixels != 0 ? (zeroY - plot.top) / stepPixels : 0;
    int y = zeroY - k * stepPixels;
    int label = k * step;
    // Set high enough that the first label passes the overlap test.
    int previousBottom = y - m_nH99;
    while (y <= plot.bottom) {
        // A label that would touch the one before it is left out together with its grid line. With
        // text 12 high and steps of 10 pixels, every other one is drawn.
        if (previousBottom < y - m_nH99 / 2) {
            // The zero line is drawn after the loop in the ordinary pen, so it gets no grid line
            // here.
            if (y != zeroY)
                m_canvas.Line(QPoint(plot.left, y), QPoint(plot.right, y));
            m_canvas.Text(QPoint(chartArea.left + m_nW99 / 2, y - m_nH99 / 2), QString::number(label));
            previousBottom = y + m_nH99 / 2;
        }
        // A step of no pixels would never leave the zero line.
        if (stepPixels == 0)
            break;
        y += stepPixels;
        label -= step;
    }
    m_canvas.SetPen(ChartPen{});

    if (unit != 1.0) {
        const int boxLeft = plot.left + depth;
        int top = chartArea.top + m_nMarginY / 2;
        if (chartType == kBars3D || chartType == kGroupedBars3D)
            top -= stepPixels;
        m_canvas.Text(QPoint((boxLeft + plot.right) / 2, top), LoadResString(kUnitCaptionText) + UnitText(unit));
    }
    // The frame must be hollow, because a filled rectangle would cover the grid just drawn.
    m_canvas.SetBrush(ChartBrush::Hollow());
    m_canvas.Rectangle(plot);
    m_canvas.SetBrush(ChartBrush::Filled(Qt::white));
    m_canvas.Line(QPoint(plot.left, zeroY), QPoint(plot.right, zeroY));
    info.plot = plot;
    info.originX = plot.left;
    info.zeroY = zeroY;
    return true;
}

// Picks the drawing method by chart type and afterwards puts back the plain pen and white brush,
// since those methods leave their last series colour behind.
void ChartRenderer::DrawData(const ChartSettings& settings, const std::vector<double>& values,
                             const ChartSeriesInfo& info)
{
    switch (settings.ChartType()) {
    case kPlainBars:
    case kSumBars:
    case kGroupedBars:
        DrawBars(settings, values, info);
        break;
    case kStackedBars:
        DrawStacked(values, info);
        break;
    case kLine:
    case kGroupedLines:
        DrawLines(values, info);
        break;
    case kArea:
        DrawArea(values, info);
        break;
    case kPie:
        DrawPie(settings, values, info);
        break;
    case kBars3D:
    case kGroupedBars3D:
        Draw3DBars(settings, values, info);
        break;
    default:
        break;
    }
    m_canvas.SetPen(ChartPen{});
    m_canvas.SetBrush(ChartBrush::Filled(Qt::white));
}

// Draws plain, summed and grouped bars alike; the first two simply have one series. The running
// index relies on the order page, category, series from BuildSeries.
void ChartRenderer::DrawBars(const ChartSettings& settings, const std::vector<double>& values,
                             const ChartSeriesInfo& info)
{
    const int gap = Truncate(info.slot * 0.2 * 0.5);
    const bool seriesColoured = settings.ChartType() == kGroupedBars;
    size_t index = 0;
    for (int page = 0; page < info.pages; ++page) {
        for (int c = 0; c < info.categories; ++c) {
            // Pages continue along the same axis: with 4 categories, category 1 of page 1 stands
            // in slot 5.
            const int slotLeft = info.originX + (page * info.categories + c) * info.slot;
            for (int s = 0; s < info.series; ++s, ++index) {
                const int height = Truncate(values[index] * info.pixelsPerUnit);
                const int left = slotLeft + gap + s * info.bar;
                // Grouped bars are coloured by series, as their legend is; a single series is
                // coloured by category.
                m_canvas.SetBrush(ChartBrush::Filled(SeriesColor(seriesColoured ? s : c)));
                // A negative value gives a negative height and a rectangle upside down; Normalized
                // puts its edges in order below the zero line.
                m_canvas.Rectangle(GdiRect{left, info.zeroY - height, left + info.bar, info.zeroY}.Normalized());
            }
        }
    }
}

void ChartRenderer::DrawStacked(const std::vector<double>& values, const ChartSeriesInfo& info)
{
    const int gap = Truncate(info.slot * 0.2 * 0.5);
    const int width = Truncate(info.slot * kBarShare);
    size_t index = 0;
    for (int page = 0; page < info.pages; ++page) {
        for (int c = 0; c < info.categories; ++c) {
            const int left = info.originX + (page * info.categories + c) * info.slot + gap;
            // Two running edges let positive parts grow up and negative parts down from zero. At 2
            // pixels per unit, 30, -10 and 20 end 60 above, 20 below and 100 above it.
            int positiveTop = info.zeroY;
            int negativeTop = info.zeroY;
            for (int s = 0; s < info.series; ++s, ++index) {
                const int height = Truncate(values[index] * info.pixelsPerUnit);
                if (height == 0)
                    continue;
                m_canvas.SetBrush(ChartBrush::Filled(SeriesColor(s)));
                int& top = values[index] > 0.0 ? positiveTop : negativeTop;
                m_canvas.Rectangle(GdiRect{left, top - height, left + width, top}.Normalized());
                // Subtracting a negative height moves the edge down, so one statement serves both
                // directions.
                top -= height;
            }
        }
    }
}

void ChartRenderer::DrawLines(const std::vector<double>& values, const ChartSeriesInfo& info)
{
    const int points = info.pages * info.categories;
    // A single point makes no line.
    if (points <= 1)
        return;
    for (int s = 0; s < info.series; ++s) {
        QPolygon line;
        for (int page = 0; page < info.pages; ++page) {
            for (int c = 0; c < info.categories; ++c) {
                // Reads the series-by-series order BuildSeries uses for grouped lines; for a
                // single line the series count is 1 and the index is just page and category.
                const double v = values[size_t(page * info.series * info.categories + s * info.categories + c)];
                line << QPoint(info.originX + (page * info.categories + c) * info.slot,
                               info.zeroY - Truncate(v * info.pixelsPerUnit));
            }
        }
        m_canvas.SetPen(ChartPen{ChartPen::Solid, SeriesColor(s)});
        m_canvas.Polyline(line);
    }
}

void ChartRenderer::DrawArea(const std::vector<double>& values, const ChartSeriesInfo& info)
{
    if (info.categories <= 1)
        return;
    m_canvas.SetBrush(ChartBrush::Filled(kAreaColor));
    int start = info.originX;
    for (int page = 0; page < info.pages; ++page) {
        // Each page gets its own area, closed down to the zero line, so pages are not joined as
        // they are in DrawLines.
        QPolygon area;
        area << QPoint(start, info.zeroY);
        int lastX = start;
        for (int c = 0; c < info.categories; ++c) {
            const double v = values[size_t(page * info.categories + c)];
            lastX = start + c * info.slot;
            area << QPoint(lastX, info.zeroY - Truncate(v * info.pixelsPerUnit));
        }
        area << QPoint(lastX, info.zeroY);
        m_canvas.Polygon(area);
        // The next page begins one slot further on: 3 categories from x 40 with slots of 20 end at
        // 80, and the next area starts at 100.
        start = lastX + info.slot;
    }
}

// Draws slices counter-clockwise from the right-hand side, sized by absolute value, so a negative
// value takes as much room as a positive one. All pages share one circle.
void ChartRenderer::DrawPie(const ChartSettings& settings, const std::vector<double>& values,
                            const ChartSeriesInfo& info)
{
    double sum = 0.0;
    for (const double v : values)
        sum += std::abs(v);
    // Without this the shares below would be divided by zero.
    if (sum == 0.0)
        return;
    const GdiRect area = GdiRect::FromStored(settings.Rect(ChartSettings::kChartRect));
    const int cx = (area.left + area.right) / 2;
    const int cy = (area.top + area.bottom) / 2;
    m_nMarginX = Truncate((cx - area.left) * 0.02);
    m_nMarginY = Truncate((cy - area.top) * 0.02);
    // The radius is the shorter half side less four margins: in an area of 200 x 100 the margins
    // are 2 and 1, so it is min(46, 92) = 46.
    const int radius = std::min(area.bottom - 4 * m_nMarginY - cy, cx - 4 * m_nMarginX - area.left);
    if (radius <= 16)
        return;
    const GdiRect box{cx - radius, cy - radius, cx + radius, cy + radius};
    double angle = 0.0;
    QPoint start(cx + radius, cy);
    size_t index = 0;
    for (int page = 0; page < info.pages; ++page) {
        // From page index 7 on the hatches repeat, and a black background tells those slices from
        // the earlier ones; the legend does the same.
        m_canvas.SetBackground(page >= 7 ? Qt::black : Qt::white);
        for (int c = 0; c < info.categories; ++c, ++index) {
            const double v = values[index];
            if (v == 0.0)
                continue;
            const double share = std::abs(v) / sum;
            // The angle is summed over all slices, and each starts at the last one's end point, so
            // rounding to pixels leaves no gaps between them.
            angle += share * 2 * kPi;
            const QPoint end(Truncate(cx + radius * std::cos(angle)), Truncate(cy - radius * std::sin(angle)));
            const QColor color = SeriesColor(c);
            m_canvas.SetPen(ChartPen{ChartPen::Solid, color});
            m_canvas.SetBrush(page == 0 ? ChartBrush::Filled(color)
                                        : ChartBrush::Hatch(kPageHatches[(page - 1) % 6], color));
            const bool closes = std::abs(end.x() - start.x()) <= 1 && std::abs(end.y() - start.y()) <= 1;
            // Start and end nearly meeting means either a tiny slice or a full circle. Even at the
            // smallest radius, 17, an arc of 3% is about 3 pixels long, so with such a share it
            // must be the full circle, drawn as an ellipse.
            if (share >= 0.03 && closes) {
                m_canvas.Ellipse(box);
                m_canvas.SetBackground(Qt::white);
                return;
            }
            // A slice too small to move the end point is left out, because equal points do not
            // tell an empty slice from a whole one.
            if (share > 0.02 || end != start)
                m_canvas.Pie(box, start, end);
            start = end;
        }
    }
    m_canvas.SetBackground(Qt::white);
}

// Draws each bar as a front, a side and a top face. Bars go left to right, so within a category
// the next bar's front covers the side of the one before it.
void ChartRenderer::Draw3DBars(const ChartSettings& settings, const std::vector<double>& values,
                               const ChartSeriesInfo& info)
{
    const int gap = Truncate(info.slot * 0.2 * 0.5);
    // Must match the depth ComputeSlots allowed for: a bar of 60 gets 20.
    const int depth = info.bar / 3;
    const bool seriesColoured = settings.ChartType() == kGroupedBars3D;
    const int y0 = info.zeroY;
    size_t index = 0;
    for (int page = 0; page < info.pages; ++page) {
        for (int c = 0; c < info.categories; ++c) {
            const int slotLeft = info.originX + (page * info.categories + c) * info.slot;
            for (int s = 0; s < info.series; ++s, ++index) {
                const double v = values[index];
                if (v == 0.0)
                    continue;
                const int height = Truncate(v * info.pixelsPerUnit);
                const int left = slotLeft + gap + s * info.bar;
                const int right = left + info.bar;
                const QColor color = SeriesColor(seriesColoured ? s : c);
                auto face = [&](const QColor& faceColor) {
                    // Pen and brush share the colour, so the faces have no outline.
                    m_canvas.SetPen(ChartPen{ChartPen::Solid, faceColor});
                    m_canvas.SetBrush(ChartBrush::Filled(faceColor));
                };
                face(color);
                m_canvas.Rectangle(GdiRect{left, y0 - height, right, y0}.Normalized());
                face(Darker(color, 4));
                m_canvas.Polygon(QPolygon({QPoint(right, y0), QPoint(right + depth, y0 - depth),
                                           QPoint(right + depth, y0 - height - depth), QPoint(right, y0 - height)}));
                face(Darker(color, 2));
                // A positive bar has its top face at its value. A negative bar hangs from the zero
                // line, so its top face lies there instead.
                if (v > 0.0)
                    m_canvas.Polygon(QPolygon({QPoint(left, y0 - height), QPoint(left + depth, y0 - height - depth),
                                               QPoint(right + depth, y0 - height - depth),
                                               QPoint(right, y0 - height)}));
                else
                    m_canvas.Polygon(QPolygon({QPoint(right, y0), QPoint(right + depth, y0 - depth),
                                               QPoint(left + depth, y0 - depth), QPoint(left, y0)}));
            }
        }
    }
}

// --- labels, legend, titles ----------------------------------------------------------------------------------

void ChartRenderer::DrawLegendBox(int x, int rowY, const ChartBrush& brush)
{
    // The sample square is 8 pixels wide and high, centred on the height of its text row.
    const int middle = rowY + m_nCharHeight / 2;
    m_canvas.SetPen(ChartPen{});
    m_canvas.SetBrush(brush);
    m_canvas.Rectangle(GdiRect{x + 8, middle - 4, x + 16, middle + 4});
}

// Writes the headers below the plot, then the legend, and returns the legend's rectangle as drawn.
// Headers are taken from the first page for all pages; category labels are left out when the axes
// could not be laid out.
GdiRect ChartRenderer::DrawLabelsAndLegend(const ChartData& data, const ChartSeriesInfo& info,
                                           const ChartSettings& settings, bool categoryLabels)
{
    const int type = settings.ChartType();
    const bool inRows = settings.SeriesInRows();
    const int group = ClampedDataGroup(settings);
    const int h = m_nCharHeight;
    // The header of data row (or column) `index`, 1-based, and of category `index` along the other side.
    auto groupHeader = [&](int index) {
        return CellLabelText(inRows ? Cell(data, 0, index, 0) : Cell(data, 0, 0, index));
    };
    auto categoryHeader = [&](int index) {
        return CellLabelText(inRows ? Cell(data, 0, 0, index) : Cell(data, 0, index, 0));
    };
    m_canvas.SetTransparent(true);
    UseBodyFont();
    if (type == kPie) {
        const GdiRect area = GdiRect::FromStored(settings.Rect(ChartSettings::kChartRect));
        m_canvas.Text(QPoint(area.left, area.top), groupHeader(group));
    } else if (categoryLabels) {
        const int top = info.plot.bottom + m_nMarginY;
        // Line and area points lie on slot edges, so their labels start half a slot earlier to
        // stand centred under the points.
        const int start = info.originX - (IsLineType(type) ? info.slot / 2 : 0);
        for (int page = 0; page < info.pages; ++page) {
            for (int c = 0; c < info.categories; ++c) {
                const int left = start + (page * info.categories + c) * info.slot;
                const GdiRect box{left, top, left + info.slot, top + h};
                m_canvas.Text(QPoint(left + info.slot / 2, top), categoryHeader(c + 1), &box);
            }
        }
        if (info.pages > 1) {
            // A page label is placed at the middle of its page's run of slots, one line below the
            // category labels: 4 slots of 50 put it 100 from the page's start.
            const int width = info.categories * info.slot;
            for (int page = 0; page < info.pages && page < data.pageLabels.size(); ++page)
                m_canvas.Text(QPoint(start + page * width + width / 2, top + h), data.pageLabels[page]);
        }
    }

    struct Entry
    {
        QString text;
        ChartBrush brush;
        QColor background = Qt::white;
    };
    std::vector<Entry> entries;
    if (type == kPie) {
        // Slices are coloured by category, so the legend names each category once and then, with
        // several pages, shows each page's pattern.
        for (int c = 0; c < info.categories; ++c)
            entries.push_back({categoryHeader(c + 1), ChartBrush::Filled(SeriesColor(c))});
        for (int page = 0; info.pages > 1 && page < info.pages && page < data.pageLabels.size(); ++page) {
            if (page == 0)
                entries.push_back({data.pageLabels[page], ChartBrush::Filled(Qt::black)});
            else if (page < 7)
                entries.push_back({data.pageLabels[page], ChartBrush::Hatch(kPageHatches[(page - 1) % 6], Qt::black)});
            else
                entries.push_back({data.pageLabels[page], ChartBrush::Hatch(kPageHatches[(page - 1) % 6], Qt::white),
                                   Qt::black});
        }
    } else if (IsSingleSeries(type)) {
        // One series needs no colour key, since its colours may go by category; the box stays
        // hollow.
        entries.push_back({groupHeader(group), ChartBrush::Hollow()});
    } else {
        const int groups = inRows ? m_nRows - 1 : m_nCols - 1;
        for (int i = 0; i < groups; ++i)
            entries.push_back({groupHeader(i + 1), ChartBrush::Filled(SeriesColor(i))});
    }

    // Only the stored top-left corner counts; width and height follow from the entries.
    const GdiRect stored = GdiRect::FromStored(settings.Rect(ChartSettings::kLegendRect));
    const int x = stored.left;
    const int y = stored.top;
    int widest = x;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int rowY = y + 4 + int(i) * h;
        // A hatched box is drawn opaque so that its gaps take the entry's background; the text
        // after it is transparent again.
        m_canvas.SetTransparent(entries[i].brush.style != ChartBrush::Hatched);
        m_canvas.SetBackground(entries[i].background);
        DrawLegendBox(x, rowY, entries[i].brush);
        m_canvas.SetTransparent(true);
        m_canvas.SetBackground(Qt::white);
        m_canvas.Text(QPoint(x + 24, rowY), entries[i].text);
        widest = std::max(widest, x + 24 + m_canvas.TextSize(entries[i].text).width());
    }
    // Four pixels are kept above and below the rows: 3 entries of height 12 make a legend 44 high.
    const GdiRect legend{x, y, widest + 8, y + 4 + int(entries.size()) * h + 4};
    m_canvas.SetPen(ChartPen{});
    // Drawn as an open line because a filled rectangle at this point would cover the entries.
    m_canvas.Polyline(QPolygon({QPoint(legend.left, legend.top), QPoint(legend.left, legend.bottom),
                                QPoint(legend.right, legend.bottom), QPoint(legend.right, legend.top),
                                QPoint(legend.left, legend.top)}));
    m_canvas.SetTransparent(false);
    m_canvas.SetBrush(ChartBrush::Filled(Qt::white));
    return legend;
}

// Draws a title at its rectangle's top-left corner and returns the box it fills, with half a text
// height of space around it. An empty title gives a rectangle with its edges reversed and draws
// nothing.
GdiRect ChartRenderer::DrawTitle(const QString& text, const GdiRect& rect, bool vertical, const ChartFont& font)
{
    if (text.isEmpty())
        return GdiRect{rect.left, rect.top, rect.left - 1, rect.top - 1};
    m_canvas.SetFont(font, vertical);
    const QSize size = m_canvas.TextSize(text);
    const int tw = size.width();
    const int th = size.height();
    const int d = th / 2;
    m_canvas.SetTransparent(true);
    GdiRect drawn;
    if (vertical) {
        // The sides are swapped for vertical text: a title measuring 60 x 12 takes 24 x 72,
        // against 72 x 24 when horizontal.
        drawn = GdiRect{rect.left, rect.top, rect.left + 2 * th, rect.top + tw + th};
        // Vertical text starts at the lower end of its box.
        m_canvas.Text(QPoint(rect.left + d, rect.top + tw + d), text);
    } else {
        drawn = GdiRect{rect.left, rect.top, rect.left + tw + th, rect.top + 2 * th};
        m_canvas.Text(QPoint(rect.left + d, rect.top + d), text);
    }
    m_canvas.SetTransparent(false);
    // The title's font is replaced by the body font, which the other texts are measured and drawn
    // in.
    UseBodyFont();
    return drawn;
}

// --- elements and their handles ------------------------------------------------------------------------------

ChartElement ChartRenderer::HitElement(const ChartSettings& settings, QPoint point)
{
    // The chart area is tested last, so a title or legend lying over it can still be picked.
    constexpr ChartElement kOrder[] = {ChartElement::YTitle, ChartElement::XTitle, ChartElement::Title,
                                       ChartElement::Legend, ChartElement::ChartArea};
    for (const ChartElement element : kOrder)
        if (GdiRect::FromStored(settings.ElementRect(element)).Contains(point))
            return element;
    return ChartElement::None;
}

// Positions follow the ChartLayout handle numbers less one: four corners, then top, bottom, left
// and right. Reordering them would make a handle drag the wrong edge.
std::array<GdiRect, 8> ChartRenderer::GetHandleRects(const GdiRect& rect)
{
    auto square = [](int x, int y) { return GdiRect{x - 2, y - 2, x + 3, y + 3}; };
    const int middleX = rect.left + rect.Width() / 2;
    const int middleY = rect.top + rect.Height() / 2;
    // The middle handle is offered from a side length of 15, where three squares of 5 pixels fit;
    // otherwise its rectangle stays empty.
    const bool wide = rect.Width() / 5 >= 3;
    const bool high = rect.Height() / 5 >= 3;
    return {square(rect.left, rect.top),
            square(rect.right, rect.top),
            square(rect.left, rect.bottom),
            square(rect.right, rect.bottom),
            wide ? square(middleX, rect.top) : GdiRect{},
            wide ? square(middleX, rect.bottom) : GdiRect{},
            high ? square(rect.left, middleY) : GdiRect{},
            high ? square(rect.right, middleY) : GdiRect{}};
}

// Draws the handles in XOR mode, so drawing them a second time over the same picture with the same
// pen and brush removes them.
void ChartRenderer::DrawSelectionHandles(const ChartSettings& settings, ChartElement element)
{
    if (element == ChartElement::None)
        return;
    const bool axisTitle = element == ChartElement::YTitle || element == ChartElement::XTitle;
    if (settings.ChartType() == kPie && axisTitle)
        return;
    const ChartPen pen = m_canvas.Pen();
    const ChartBrush brush = m_canvas.Brush();
    if (element != ChartElement::ChartArea) {
        // Under XOR white inverts and black changes nothing, so these handles show as outlines;
        // those of the chart area use the canvas's current pen and brush.
        m_canvas.SetPen(ChartPen{ChartPen::Solid, Qt::white});
        m_canvas.SetBrush(ChartBrush::Filled(Qt::black));
    }
    m_canvas.SetXor(true);
    for (const GdiRect& handle : GetHandleRects(GdiRect::FromStored(settings.ElementRect(element))))
        if (handle.Width() > 0 && handle.Height() > 0)
            m_canvas.Rectangle(handle);
    m_canvas.SetXor(false);
    // Pen and brush are put back as found, so a caller can draw handles in the middle of its own
    // work.
    m_canvas.SetPen(pen);
    m_canvas.SetBrush(brush);
}
