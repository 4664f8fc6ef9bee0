// What the renderer draws, read from the recording canvas: axis labels and unit captions, the bars, stacks,
// pies and titles of the types, and what an unusable record draws instead.
#include "ChartFixture.h"
#include "charts/RecordingChartCanvas.h"
#include "model/StringTable.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Keeps the canvas next to the result, so the drawing can be read after the renderer itself is
// gone.
struct Recorded
{
    RecordingChartCanvas canvas;
    ChartRenderResult result;
};

// The fixture is const and stays as it was. The rectangles and titles the renderer settles on come
// back in the result, which lets a test compare the stored layout with the drawn one.
std::unique_ptr<Recorded> Render(const ChartFixture& chart)
{
    auto recorded = std::make_unique<Recorded>();
    ChartRenderer renderer(recorded->canvas);
    recorded->result = renderer.RenderChart(chart.settings, chart.data, chart.titles);
    return recorded;
}

// The texts drawn as the value axis's labels (left of the plot), top to bottom.
QStringList AxisLabels(const Recorded& recorded)
{
    QStringList labels;
    // Labels are told from other texts by position alone. The series names the fixture makes, S1
    // and so on, are left out by their first letter, so a label must not begin with S.
    const int plotLeft = recorded.result.info.plot.left;
    for (const ChartPrimitive& text : recorded.canvas.OfKind(ChartPrimitive::Text))
        if (text.points[0].x() < plotLeft && !text.text.startsWith(QStringLiteral("S")))
            labels << text.text;
    return labels;
}

// Finds the captions by the unit word they contain. The list is empty when the axis has none.
QStringList Captions(const Recorded& recorded)
{
    return recorded.canvas.Texts().filter(LoadResString(62737));
}

// The rectangles filled with one of the series colours.
std::vector<ChartPrimitive> FilledBars(const Recorded& recorded)
{
    // White backgrounds and rectangles of ten pixels or less in width are left out, so a test has
    // to use few enough values for its bars to be wider than that. The bars keep the order they
    // were drawn in.
    std::vector<ChartPrimitive> bars;
    for (const ChartPrimitive& rect : recorded.canvas.OfKind(ChartPrimitive::Rectangle))
        if (rect.brush.style == ChartBrush::Solid && rect.brush.color != Qt::white &&
            rect.rect.Width() > 10)
            bars.push_back(rect);
    return bars;
}

TEST(ChartRendererTest, AxisLabelsCountInTheUnitAndTheCaptionNamesIt)
{
    struct Case
    {
        double maximum;
        QStringList labels;
        QString caption;
    };
    const QString unit = LoadResString(62737);
    // The top label times the unit reaches at least the maximum, in five equal steps: for 123 it
    // is 15 x 10 = 150 with steps of 30, and for 4 it is 40 x 0.1. When all values are zero the
    // axis still runs from 0 to 10, without a caption.
    const Case cases[] = {
        {123, {"15", "12", "9", "6", "3", "0"}, unit + "10"},
        {4, {"40", "32", "24", "16", "8", "0"}, unit + "0.1"},
        {5e12, {"50", "40", "30", "20", "10", "0"}, unit + "1+e11"},
        {0, {"10", "8", "6", "4", "2", "0"}, QString()},
    };
    // German writes a decimal comma, so the second pass shows that the caption 0.1 does not follow
    // the default locale.
    for (const QLocale& locale : {QLocale(QLocale::C), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        for (const Case& c : cases) {
            const auto recorded = Render(ChartFixture(0, {{c.maximum / 2, c.maximum}}));
            EXPECT_EQ(AxisLabels(*recorded), c.labels) << c.maximum;
            EXPECT_EQ(Captions(*recorded), c.caption.isEmpty() ? QStringList() : QStringList{c.caption});
        }
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale(QLocale::C));
}

TEST(ChartRendererTest, AllZeroValuesDrawTheAxesButNoValues)
{
    const auto recorded = Render(ChartFixture(0, {{0, 0, 0}}));
    EXPECT_TRUE(FilledBars(*recorded).empty());
    EXPECT_TRUE(recorded->canvas.Texts().contains(QStringLiteral("C3")));
}

TEST(ChartRendererTest, PlainBarsTakeTheCategoryColoursAndGroupedBarsTheSeriesColours)
{
    const auto plain = Render(ChartFixture(0, {{10, 20, 30}, {5, 5, 5}}));
    const auto plainBars = FilledBars(*plain);
    // Two series of three values give three bars, not six: type 0 draws the first series and gives
    // each category a colour of its own.
    ASSERT_EQ(plainBars.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(plainBars[size_t(i)].brush.color, ChartRenderer::SeriesColor(i));
    // Taller values stand higher over the same zero line.
    EXPECT_EQ(plainBars[0].rect.bottom, plainBars[2].rect.bottom);
    // Y grows downwards, so the bar for 10 has a larger top than the bar for 30.
    EXPECT_GT(plainBars[0].rect.top, plainBars[2].rect.top);

    const auto grouped = Render(ChartFixture(3, {{10, 20, 30}, {5, 5, 5}}));
    const auto groupedBars = FilledBars(*grouped);
    ASSERT_EQ(groupedBars.size(), 6u);
    // The bars come category by category, with both series side by side in each, so the colour
    // alternates with the index.
    for (size_t i = 0; i < groupedBars.size(); ++i)
        EXPECT_EQ(groupedBars[i].brush.color, ChartRenderer::SeriesColor(int(i % 2)));
}

TEST(ChartRendererTest, StackedBarsStackEachSideFromTheZeroLine)
{
    // One category with three series. The 5 rises from the zero line and the -3 hangs below it.
    // The 4 then stands on the 5, because positive and negative values are summed apart.
    const auto recorded = Render(ChartFixture(2, {{5}, {-3}, {4}}));
    const auto bars = FilledBars(*recorded);
    ASSERT_EQ(bars.size(), 3u);
    const int zeroY = recorded->result.info.zeroY;
    EXPECT_EQ(bars[0].rect.bottom, zeroY);
    EXPECT_EQ(bars[1].rect.top, zeroY);
    EXPECT_EQ(bars[2].rect.bottom, bars[0].rect.top);
    EXPECT_EQ(bars[0].brush.color, ChartRenderer::SeriesColor(0));
    EXPECT_EQ(bars[2].brush.color, ChartRenderer::SeriesColor(2));
}

TEST(ChartRendererTest, APieOfOneValueIsAFullCircle)
{
    // With a single value above zero there is no slice to cut, so an ellipse is drawn in place of
    // a pie slice.
    const auto single = Render(ChartFixture(7, {{0, 42, 0}}));
    EXPECT_EQ(single->canvas.OfKind(ChartPrimitive::Ellipse).size(), 1u);
    EXPECT_TRUE(single->canvas.OfKind(ChartPrimitive::Pie).empty());

    // A quarter, a half and a quarter. The first point of a slice is where it starts and the
    // second where it ends; comparing them exactly proves that rounding leaves no gap.
    const auto three = Render(ChartFixture(7, {{1, 2, 1}}));
    const auto slices = three->canvas.OfKind(ChartPrimitive::Pie);
    ASSERT_EQ(slices.size(), 3u);
    // Each slice starts where the one before it ended.
    EXPECT_EQ(slices[1].points[0], slices[0].points[1]);
    EXPECT_EQ(slices[2].points[0], slices[1].points[1]);
    // The pie draws no axis titles.
    EXPECT_EQ(three->result.settings.Rect(ChartSettings::kXTitleRect).right(),
              three->result.settings.Rect(ChartSettings::kXTitleRect).left() - 1);
}

TEST(ChartRendererTest, LinesNeedTwoPointsAndTheAreaTwoCategories)
{
    struct Case
    {
        int type;
        std::vector<std::vector<double>> values;
        ChartPrimitive::Kind kind;
        size_t count;
    };
    // A line or an area runs along the categories, so two series with one category each give no
    // shape at all, while three series with two categories give three lines.
    const Case cases[] = {
        {4, {{5, 7, 3}}, ChartPrimitive::Polyline, 1},
        {4, {{5}, {7}}, ChartPrimitive::Polyline, 0},
        {5, {{5, 7}, {1, 2}, {3, 3}}, ChartPrimitive::Polyline, 3},
        {6, {{5, 7, 3}}, ChartPrimitive::Polygon, 1},
        {6, {{5}, {7}}, ChartPrimitive::Polygon, 0},
    };
    for (const Case& c : cases) {
        const auto recorded = Render(ChartFixture(c.type, c.values));
        size_t found = 0;
        // The conditional operator binds more loosely than the or, so the whole condition decides
        // between 1 and 0. Polylines with a black pen are not counted as data lines; polygons
        // count whatever their pen.
        for (const ChartPrimitive& shape : recorded->canvas.OfKind(c.kind))
            found += shape.pen.color != Qt::black || c.kind == ChartPrimitive::Polygon ? 1 : 0;
        EXPECT_EQ(found, c.count) << c.type << " " << c.values.size();
    }
}

TEST(ChartRendererTest, ThreeDimensionalBarsShadeTheirSidesAndTops)
{
    const auto recorded = Render(ChartFixture(8, {{10, 20}}));
    const auto polygons = recorded->canvas.OfKind(ChartPrimitive::Polygon);
    // Two bars with two polygons each. The shades are a quarter and a half of the bar's colour,
    // cut to whole numbers: 255 / 4 gives 63 and 255 / 2 gives 127, first in red and then in
    // green.
    ASSERT_EQ(polygons.size(), 4u);
    EXPECT_EQ(polygons[0].brush.color, QColor(63, 0, 0));
    EXPECT_EQ(polygons[1].brush.color, QColor(127, 0, 0));
    EXPECT_EQ(polygons[2].brush.color, QColor(0, 63, 0));
    EXPECT_EQ(polygons[3].brush.color, QColor(0, 127, 0));
}

TEST(ChartRendererTest, AnUnusableRecordDrawsOnlyItsNotice)
{
    struct Case
    {
        const char* what;
        int type;
        int lastRow;
        int notice;
    };
    const Case cases[] = {
        {"type 10", 10, 1, 62734},
        {"type -1", -1, 1, 62734},
        {"one row", 0, 0, 64381},
    };
    for (const Case& c : cases) {
        ChartFixture chart(0, {{1, 2}});
        chart.settings.SetChartType(c.type);
        // The fixture has two rows and three columns. A last row of 1 leaves that area as it is,
        // so the type alone is at fault; a last row of 0 leaves the header row and no data.
        chart.settings.SetArea(0, 0, c.lastRow, 2);
        const auto recorded = Render(chart);
        // A single primitive means that nothing was drawn before the record was refused. The
        // settings must come back unchanged as well.
        ASSERT_EQ(recorded->canvas.Primitives().size(), 1u) << c.what;
        EXPECT_EQ(recorded->canvas.Texts(), QStringList{LoadResString(c.notice)}) << c.what;
        EXPECT_EQ(recorded->result.settings, chart.settings) << c.what;
    }
    ChartFixture tooFewCells(0, {{1, 2}});
    // The area needs 2 x 3 = 6 cells, so three are too few even though the settings are valid.
    tooFewCells.data.cells.resize(3);
    EXPECT_EQ(Render(tooFewCells)->canvas.Texts(), QStringList{LoadResString(64381)});
}

TEST(ChartRendererTest, EveryTypeEndsOnALargeAreaInASmallFrame)
{
    std::vector<std::vector<double>> values(19, std::vector<double>(13));
    // The values run from -100 to 146, so each type meets both signs.
    for (size_t r = 0; r < values.size(); ++r)
        for (size_t c = 0; c < values[r].size(); ++c)
            values[r][c] = double(r * 13 + c) - 100.0;
    for (int type = 0; type < ChartSettings::kTypeCount; ++type) {
        // In a frame of 8 x 8 the plot is laid out from 1 to 6 and has to take thirteen
        // categories, and a margin of one sixteenth shrinks to zero. The test asks that drawing
        // comes to an end and leaves something on the canvas, not how it looks.
        for (const QSize frame : {QSize(300, 200), QSize(40, 30), QSize(8, 8)}) {
            const auto recorded = Render(ChartFixture(type, values, frame));
            EXPECT_FALSE(recorded->canvas.Primitives().empty()) << type;
        }
    }
}

TEST(ChartRendererTest, TitlesAreBoxedByTheirMeasuresAndOldTitlesAreTakenOver)
{
    ChartFixture chart(0, {{1, 2}});
    chart.titles.title = QStringLiteral("收入");
    chart.titles.oldXTitle = QStringLiteral("月份");
    const auto recorded = Render(chart);
    const ChartRenderResult& result = recorded->result;
    // A copy: OfKind hands back a list of its own, gone after the loop.
    std::optional<ChartPrimitive> titleText;
    for (const ChartPrimitive& text : recorded->canvas.OfKind(ChartPrimitive::Text))
        if (text.text == chart.titles.title)
            titleText = text;
    ASSERT_TRUE(titleText.has_value());
    const int tw = titleText->textSize.width();
    const int th = titleText->textSize.height();
    const QRect stored = chart.settings.Rect(ChartSettings::kTitleRect);
    const QRect drawn = result.settings.Rect(ChartSettings::kTitleRect);
    // The box keeps the stored corner and takes its size from the text: one text height is added
    // to the width, and the height is two. With a text of 40 x 12 the box spans 52 by 24 and the
    // text starts 6 pixels in from the corner.
    EXPECT_EQ(drawn, QRect(stored.topLeft(), QPoint(stored.left() + tw + th, stored.top() + 2 * th)));
    EXPECT_EQ(titleText->points[0], stored.topLeft() + QPoint(th / 2, th / 2));
    // The X title was left empty in the fixture, so the old one takes its place, and the flag is
    // set for that title and no other.
    EXPECT_EQ(result.titles[1], chart.titles.oldXTitle);
    EXPECT_EQ(result.adoptedOldTitle, (std::array<bool, 3>{false, true, false}));
    // The empty Y-axis title has an empty box and cannot be hit.
    const QRect yTitle = result.settings.Rect(ChartSettings::kYTitleRect);
    EXPECT_EQ(yTitle.right(), yTitle.left() - 1);
    EXPECT_NE(ChartRenderer::HitElement(result.settings, yTitle.topLeft()), ChartElement::YTitle);
    EXPECT_EQ(ChartRenderer::HitElement(result.settings, drawn.topLeft() + QPoint(1, 1)), ChartElement::Title);
}

TEST(ChartRendererTest, TheLegendListsTheSeriesAndFramesItsEntries)
{
    ChartFixture chart(3, {{1, 2}, {3, 4}, {5, 6}});
    const auto recorded = Render(chart);
    const QStringList texts = recorded->canvas.Texts();
    for (const char* series : {"S1", "S2", "S3"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(series))) << series;
    const QRect legend = recorded->result.settings.Rect(ChartSettings::kLegendRect);
    const int h = recorded->result.charHeight;
    // Four pixels above and below the entries, and one character height for each of the three:
    // with a height of 12 the legend ends 44 below its top. The laid-out corner is kept and the
    // size follows the entries.
    EXPECT_EQ(legend.bottom(), legend.top() + 4 + 3 * h + 4);
    EXPECT_EQ(legend.topLeft(), chart.settings.Rect(ChartSettings::kLegendRect).topLeft());
}

TEST(ChartRendererTest, SelectionHandlesSitOnTheCornersAndMiddles)
{
    const auto handles = ChartRenderer::GetHandleRects(GdiRect{10, 20, 110, 70});
    // A handle is five pixels wide and sits around its point, from two before it to three after:
    // the corner (10, 20) gives 8 to 13 and 18 to 23. The first four are corners; the middles
    // follow from index 4, where (10 + 110) / 2 = 60 gives 58 to 63.
    EXPECT_EQ(handles[0], (GdiRect{8, 18, 13, 23}));
    EXPECT_EQ(handles[3], (GdiRect{108, 68, 113, 73}));
    EXPECT_EQ(handles[4], (GdiRect{58, 18, 63, 23}));
    EXPECT_EQ(handles[7], (GdiRect{108, 43, 113, 48}));
    // At 14 x 14 the middle handles are left out. Their places in the array remain, as empty
    // rectangles, so the indices keep their meaning.
    const auto narrow = ChartRenderer::GetHandleRects(GdiRect{10, 20, 24, 34});
    for (const int middle : {4, 5, 6, 7})
        EXPECT_EQ(narrow[size_t(middle)], GdiRect{}) << middle;
}

} // namespace
