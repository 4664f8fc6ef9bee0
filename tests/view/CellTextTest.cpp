/*
 * Checks how the text of a cell is split into placed lines and how a cell's font numbers become a
 * real font. The layout tests give LayoutCellText a made-up measure, so every expected position
 * can be worked out by hand and no installed font plays a part. The font tests follow the other
 * path, from FontSizeToPixels to a LogFont and on through the cache to a QFont. Those that ask
 * QFontInfo depend on the fonts of the machine.
 */
#include "view/CellFont.h"
#include "view/CellTextLayout.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// Every character is 8 pixels wide, a line 16 high.
TextMeasure FixedMeasure()
{
    return TextMeasure{[](const QString& text) { return int(text.size()) * 8; }, 16};
}

using Anchor = CellTextLine::Anchor;
namespace Format = CellDrawFormat;

// x is the point the text is anchored to, not its left edge: 10 on the left, 110 on the right, (10
// + 110) / 2 = 60 in the centre. In a cell 20 high a line of 16 starts at 20 + (20 - 16) / 2 = 22
// when centred and at 40 - 16 = 24 at the bottom.
TEST(CellTextLayoutTest, OneLineAlignments)
{
    // The four numbers are edges (left, top, right, bottom), so this cell is 100 wide and 20 high.
    const EdgeRect cell{10, 20, 110, 40};
    struct Case
    {
        int format;
        int x;
        int top;
        Anchor anchor;
    };
    const Case cases[] = {
        {Format::kSingleLine, 10, 20, Anchor::Left},
        {Format::kSingleLine | Format::kRight, 110, 20, Anchor::Right},
        {Format::kSingleLine | Format::kCentre | Format::kVerticalCentre, 60, 22, Anchor::Centre},
        {Format::kSingleLine | Format::kBottom, 10, 24, Anchor::Left},
    };
    for (const Case& c : cases) {
        const std::vector<CellTextLine> lines = LayoutCellText(QStringLiteral("abc"), cell, c.format, FixedMeasure(), {});
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].x, c.x) << c.format;
        EXPECT_EQ(lines[0].top, c.top) << c.format;
        EXPECT_EQ(lines[0].anchor, c.anchor) << c.format;
    }
    // An empty text gives no line at all, so a caller must check before it takes the first one.
    EXPECT_TRUE(LayoutCellText(QString(), cell, 0, FixedMeasure(), {}).empty());
}

// Ten characters need 80 pixels and the cell has 40, so a number turns into as many hashes as it
// had characters. Five characters need exactly 40 and still fit. The first flag of the last
// argument makes the difference.
TEST(CellTextLayoutTest, ANumberTooWideShowsHashesATextDoesNot)
{
    const EdgeRect cell{0, 0, 40, 20};
    const QString number = QStringLiteral("1234567.89");
    EXPECT_EQ(LayoutCellText(number, cell, Format::kRight, FixedMeasure(), {true, false})[0].text,
              QStringLiteral("##########"));
    EXPECT_EQ(LayoutCellText(number, cell, Format::kRight, FixedMeasure(), {false, false})[0].text, number);
    EXPECT_EQ(LayoutCellText(QStringLiteral("12345"), cell, Format::kRight, FixedMeasure(), {true, false})[0].text,
              QStringLiteral("12345"));
}

TEST(CellTextLayoutTest, SeveralLinesBreakAtTheCellWidthAndCentreOnTheEstimate)
{
    // 40 pixels hold 5 characters; 12 characters take three lines.
    const EdgeRect cell{0, 0, 40, 100};
    const QString text = QStringLiteral("abcdefghijkl");
    const std::vector<CellTextLine> lines =
        LayoutCellText(text, cell, Format::kWordBreak | Format::kVerticalCentre, FixedMeasure(), {});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, QStringLiteral("abcde"));
    EXPECT_EQ(lines[2].text, QStringLiteral("kl"));
    // 96 / 40 + 1 = 3 lines of 16 centred in 100.
    EXPECT_EQ(lines[0].top, (0 + 100 - 3 * 16) / 2);
    // In numbers, the first line starts at 26 and the second at 42.
    EXPECT_EQ(lines[1].top, lines[0].top + 16);
    const std::vector<CellTextLine> bottom = LayoutCellText(text, cell, Format::kWordBreak | Format::kBottom, FixedMeasure(), {});
    EXPECT_EQ(bottom[0].top, 100 - 3 * 16);
    // The second flag selects printing, where the text starts kPrintLineDrop below the top of the
    // cell, which is 0 here.
    const std::vector<CellTextLine> printed = LayoutCellText(text, cell, Format::kWordBreak, FixedMeasure(), {false, true});
    EXPECT_EQ(printed[0].top, kPrintLineDrop);
}

TEST(CellTextLayoutTest, AWrappedTextThatCannotFitShowsHashes)
{
    // 40 x 20 pixels hold less than 12 characters of 8 x 16.
    const std::vector<CellTextLine> lines =
        LayoutCellText(QStringLiteral("abcdefghijkl"), EdgeRect{0, 0, 40, 20}, Format::kWordBreak, FixedMeasure(), {});
    // Without this check an empty result would pass, because the loop below would have nothing to
    // compare.
    ASSERT_FALSE(lines.empty());
    for (const CellTextLine& line : lines)
        EXPECT_EQ(line.text, QString(line.text.size(), QLatin1Char('#')));
}

// The third number picks the size from a table: 3 gives 12 points and 15 gives 120 pixels at scale
// 1. An index beyond the table, such as 99, ends at the same 120.
TEST(CellFontTest, FontSizeToPixelsScalesTheSizeTableWithoutRounding)
{
    const LogFont regular = CellFonts::FontSizeToPixels({0, 0, 3}, 1.4f, QStringLiteral("宋体"));
    EXPECT_EQ(regular.m_nHeight, 16); // 12 points x 1.4 = 16.8
    EXPECT_EQ(regular.m_nWeight, 400);
    EXPECT_EQ(regular.m_nCharSet, 134);
    EXPECT_EQ(regular.m_strFaceName, QStringLiteral("宋体"));
    // The 7 switches on bold, italic and underline together, and the character set changes with
    // the face: 134 for 宋体 above, 1 for Tahoma.
    const LogFont styled = CellFonts::FontSizeToPixels({12, 7, 15}, 1.0f, QStringLiteral("Tahoma"));
    EXPECT_EQ(styled.m_nHeight, 120);
    EXPECT_EQ(styled.m_nWeight, 700);
    EXPECT_TRUE(styled.m_bItalic);
    EXPECT_TRUE(styled.m_bUnderline);
    EXPECT_EQ(styled.m_nCharSet, 1);
    EXPECT_EQ(CellFonts::FontSizeToPixels({0, 0, 99}, 1.0f, QString()).m_nHeight, 120);
}

TEST(CellFontTest, APositiveHeightIsTheLineHeightANegativeOneTheEm)
{
    CCellFontCache cache;
    const QFont fallback(QStringLiteral("DejaVu Sans"), 9);
    LogFont font = CellFonts::FontSizeToPixels({0, 1, 3}, 1.4f, QStringLiteral("Tahoma"));
    const QFont line = cache.FontFor(font, fallback);
    // Only an upper limit, since the height of a real font seldom meets the wanted 16 pixels
    // exactly.
    EXPECT_LE(QFontMetrics(line).height(), 16);
    EXPECT_TRUE(line.bold());
    EXPECT_EQ(line.family(), QStringLiteral("Tahoma"));
    // The QFont keeps the name that was asked for, while QFontInfo tells which font is really
    // used. This needs a machine without Tahoma that falls back to DejaVu Sans.
    EXPECT_EQ(QFontInfo(line).family(), QStringLiteral("DejaVu Sans"));
    // The same cache is asked again with only the height changed, so it must tell 16 and -16
    // apart.
    font.m_nHeight = -16;
    EXPECT_EQ(cache.FontFor(font, fallback).pixelSize(), 16);
    // No face: the fallback, no question asked.
    font.m_strFaceName.clear();
    EXPECT_EQ(cache.FontFor(font, fallback), fallback);
    const QFont song = cache.FontFor(CellFonts::FontSizeToPixels({0, 0, 3}, 1.4f, QStringLiteral("宋体")), fallback);
    // Passes only where a font with CJK in its family name is installed.
    EXPECT_TRUE(QFontInfo(song).family().contains(QStringLiteral("CJK")));
}

} // namespace
