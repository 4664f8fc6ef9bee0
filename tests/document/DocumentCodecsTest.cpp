// The document's pure texts and records: the rounding-balance text, the native clipboard record and the
// reading-order step.
#include "document/ComposedCommandText.h"
#include "document/KeywordChoices.h"
#include "document/NativeCellRecord.h"
#include "document/ReadingOrderStep.h"
#include "document/RoundingFormulaText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds fixed inputs to the document's helper types and compares the results exactly, with no
// report, table or interpreter involved. The rounding text and the cell record are checked in both
// directions, so that what is written reads back the same, and their readers are also given
// malformed input. The reading-order step, the keyword lists and the composed commands are checked
// by their results alone. No state passes from one test to another.
const QString kStored = QStringLiteral("report \"/t/r.rep\"\r\nrange A1:C5\r\nwei 3\r\nformula A1=B1+C1\r\n");

} // namespace

TEST(RoundingFormulaTextTest, AStoredTextParsesAndComposesBackUnchanged)
{
    // Parsing takes the quotes off the target and composing puts them back. The formulas keep
    // their closing line end, so composing must not add a second one.
    const RoundingFormulaFields fields = RoundingFormulaText::Parse(kStored);
    EXPECT_EQ(fields.target, QStringLiteral("/t/r.rep"));
    EXPECT_EQ(fields.range, QStringLiteral("A1:C5"));
    EXPECT_EQ(fields.digits, 3);
    EXPECT_EQ(fields.formulas, QStringLiteral("A1=B1+C1\r\n"));
    EXPECT_EQ(RoundingFormulaText::Compose(fields), kStored);
}

TEST(RoundingFormulaTextTest, DigitCountsAreKeptBetweenOneAndEight)
{
    // Values are clamped: 12 becomes 8, 0 and -3 become 1, and a text that is no number also gives
    // 1.
    struct Case
    {
        const char* wei;
        int digits;
    } cases[] = {{"12", 8}, {"0", 1}, {"-3", 1}, {"x", 1}, {"8", 8}};
    for (const Case& c : cases) {
        const QString text = QStringLiteral("report \"a\"\r\nrange A1\r\nwei %1\r\nformula x\r\n").arg(QLatin1String(c.wei));
        EXPECT_EQ(RoundingFormulaText::Parse(text).digits, c.digits) << c.wei;
    }
}

TEST(RoundingFormulaTextTest, TextsNotInTheFourLineFormGiveEmptyOrPartialFields)
{
    EXPECT_EQ(RoundingFormulaText::Parse(QString()), RoundingFormulaFields{});
    const RoundingFormulaFields oneLine = RoundingFormulaText::Parse(QStringLiteral("rep"));
    EXPECT_TRUE(oneLine.target.isEmpty());
    EXPECT_TRUE(oneLine.range.isEmpty());
    EXPECT_EQ(oneLine.digits, 1);
    // A bare line feed separates lines as well as CR LF does, and the missing lines leave the
    // formulas empty.
    const RoundingFormulaFields twoLines = RoundingFormulaText::Parse(QStringLiteral("report \"x.rep\"\nrange B2"));
    EXPECT_EQ(twoLines.target, QStringLiteral("x.rep"));
    EXPECT_EQ(twoLines.range, QStringLiteral("B2"));
    EXPECT_TRUE(twoLines.formulas.isEmpty());
}

TEST(RoundingFormulaTextTest, StoredTextsEndInALineEndAndAreCutToTheBlock)
{
    EXPECT_EQ(RoundingFormulaText::AuditText(QStringLiteral("A1=B1")), QStringLiteral("A1=B1\r\n"));
    EXPECT_EQ(RoundingFormulaText::AuditText(QStringLiteral("A1=B1\r\n")), QStringLiteral("A1=B1\r\n"));
    // The limit counts QString characters, and the result has exactly that length, so a line end
    // cannot push it over.
    const QString cut = RoundingFormulaText::AuditText(QString(30000, u'x'));
    EXPECT_EQ(cut.size(), RoundingFormulaText::kMaxStoredLength);
    // Empty formulas still give a fourth line with its blank and line end, which keeps the
    // four-line form whole.
    EXPECT_EQ(RoundingFormulaText::Compose(RoundingFormulaFields{QStringLiteral("t"), QStringLiteral("A1"), 2, QString()}),
              QStringLiteral("report \"t\"\r\nrange A1\r\nwei 2\r\nformula \r\n"));
}

TEST(NativeCellRecordTest, ARecordIsWrittenFieldByFieldLittleEndian)
{
    NativeCellRecord record;
    // Alternating 0 and 1 stays within the range that Read accepts for every slot, and still shows
    // a slot written in its neighbour's place.
    for (int slot = 0; slot < NativeCellRecord::SlotCount; ++slot)
        record.properties[size_t(slot)] = slot % 2;
    record.properties[NativeCellRecord::FontSize] = 12;
    record.hasFormula = true;
    record.formulaArea = CellRange{{0, 2, 3}, {0, 4, 5}};
    QByteArray bytes;
    record.AppendTo(bytes);
    ASSERT_EQ(bytes.size(), NativeCellRecord::kSize);
    // Properties take four bytes each, so slot 12 starts at byte 48.
    EXPECT_EQ(bytes.at(12 * 4), char(12)); // font size, low byte first
    EXPECT_EQ(bytes.at(12 * 4 + 1), char(0));
    EXPECT_EQ(bytes.at(72), char(1)); // has-formula flag
    // The corners are six 16-bit values, low byte first: 0, 2, 3 and then 0, 4, 5.
    EXPECT_EQ(bytes.mid(76, 12), QByteArray("\0\0\2\0\3\0\0\0\4\0\5\0", 12));

    const std::optional<NativeCellRecord> read = NativeCellRecord::Read(bytes, 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->properties, record.properties);
    EXPECT_TRUE(read->hasFormula);
    EXPECT_TRUE(read->formulaArea.SameArea(record.formulaArea));
}

TEST(NativeCellRecordTest, OnlyWholeRecordsWithValuesInRangeAreRead)
{
    QByteArray bytes;
    NativeCellRecord().AppendTo(bytes);
    EXPECT_EQ(NativeCellRecord::CountIn(QByteArray(40, '\0')), 0);
    EXPECT_FALSE(NativeCellRecord::Read(QByteArray(40, '\0'), 0));
    // The second argument is a record index, not a byte offset: record 1 would start after the
    // whole record, where only 40 bytes are left.
    EXPECT_FALSE(NativeCellRecord::Read(bytes + QByteArray(40, '\0'), 1));
    EXPECT_TRUE(NativeCellRecord::Read(bytes, 0));

    // Each case spoils one byte of a good record: slot 0 becomes 4, slot 3 becomes 8, slot 7 gets
    // its top bit set, and the flag becomes 2 where 0 or 1 is expected.
    struct Case
    {
        int offset;
        char value;
    } cases[] = {{0, 4}, {3 * 4, 8}, {7 * 4 + 3, char(0x80)}, {72, 2}};
    for (const Case& c : cases) {
        QByteArray bad = bytes;
        bad[c.offset] = c.value;
        EXPECT_FALSE(NativeCellRecord::Read(bad, 0)) << c.offset;
    }
    // A formula needs an area inside the table, in order.
    NativeCellRecord formula;
    formula.hasFormula = true;
    // The first corner's row 5 comes after the last corner's row 2, so the area is out of order.
    formula.formulaArea = CellRange{{0, 5, 1}, {0, 2, 1}};
    QByteArray reversed;
    formula.AppendTo(reversed);
    EXPECT_FALSE(NativeCellRecord::Read(reversed, 0));
}

TEST(ReadingOrderStepTest, TheStepVisitsACombinedCellOnceAtItsOrigin)
{
    const CellRect area{1, 1, 3, 3};
    // B2:C3 combined (0-based rows and columns 1..2 from (1,1) to (2,2) inside the area).
    const CellRect combined{2, 2, 3, 3};
    // A cell is visited only where it is its own origin. (2,3), (3,2) and (3,3) all map to (2,2),
    // so they drop out of the walk.
    const ReadingOrderStep::OriginOf origin = [&](CellPos cell) {
        return combined.Contains(cell.row, cell.col) ? CellPos{2, 2} : cell;
    };
    std::vector<CellPos> visited;
    for (std::optional<CellPos> cell = ReadingOrderStep::First(area, origin); cell;
         cell = ReadingOrderStep::Next(*cell, area, origin))
        visited.push_back(*cell);
    const std::vector<CellPos> expected = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}};
    EXPECT_EQ(visited, expected);

    // From a cell above the area the step enters at the area's first cell.
    EXPECT_EQ(ReadingOrderStep::Next(CellPos{0, 5}, area, origin), (CellPos{1, 1}));
    EXPECT_FALSE(ReadingOrderStep::Next(CellPos{3, 3}, area, origin));
    // The last row and column come before the first ones, so the area is empty and has no first
    // cell.
    EXPECT_FALSE(ReadingOrderStep::First(CellRect{2, 2, 1, 1}, origin));
}

TEST(KeywordChoicesTest, ListsHoldDistinctValuesOfPlacedKeywordsUpToTheirLength)
{
    namespace Kind = ReportLayout::KeywordKind;
    KeywordChoices choices;
    choices.placed[Kind::kUnitName] = true;
    choices.placed[Kind::kMonth] = true;
    choices.placed[Kind::kDay] = true;
    choices.placed[Kind::kDate] = true;
    // Forty pages give more days than the list holds, so 32 to 40 are dropped; months run 1, 2, 0
    // and leave two entries.
    for (int page = 1; page <= 40; ++page) {
        std::array<CellValue, Kind::kCount> values;
        // The two spellings differ in case alone and count as one value; the spelling of page 1 is
        // the one kept.
        values[Kind::kUnitName] = CellValue::OfText(page % 2 ? QStringLiteral("Abc") : QStringLiteral("aBC"));
        values[Kind::kYear] = CellValue::OfNumber(2000 + page); // not placed
        values[Kind::kMonth] = CellValue::OfNumber(page % 3);   // 0 is never listed
        values[Kind::kDay] = CellValue::OfNumber(page);
        values[Kind::kDate] = CellValue::OfText(QStringLiteral("2026-01-%1").arg(page));
        choices.AddPage(values);
    }
    // The wizards take plain lists of the values found.
    EXPECT_EQ(choices.unitNames, QStringList{QStringLiteral("Abc")});
    EXPECT_TRUE(choices.years.isEmpty());
    EXPECT_EQ(choices.months, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(choices.days.size(), KeywordChoices::kMaxDays);
    EXPECT_EQ(choices.days.last(), QStringLiteral("31"));
    EXPECT_EQ(choices.dates.size(), KeywordChoices::kMaxDates);

    // The find dialog reads a numeric list with room up to its end entry "0"; a full list has none.
    const FindFields fields = choices.ToFindFields();
    // The dialog's keyword flags follow the placed marks, so the year stays off although every
    // page supplied a value.
    EXPECT_TRUE(fields.keywords.keywords[Kind::kUnitName]);
    EXPECT_FALSE(fields.keywords.keywords[Kind::kYear]);
    EXPECT_EQ(fields.keywords.months, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")}));
    EXPECT_EQ(fields.keywords.days, choices.days);
    EXPECT_EQ(choices.months.size(), 2); // the lists themselves stay plain
}

TEST(ComposedCommandTextTest, ConsolidationAndPivotTextsKeepTheirBlanks)
{
    using ComposedCommandText::TableConsolidation;
    EXPECT_EQ(ComposedCommandText::Total(TableConsolidation{false, {}, false, {}, QStringLiteral("月>=2")}),
              QStringLiteral("TOTAL  FOR 月>=2"));
    EXPECT_EQ(ComposedCommandText::Total(TableConsolidation{true, QStringLiteral("/t/s.rep"), true, QStringLiteral("V_A"), {}}),
              QStringLiteral("TOTAL TO \"/t/s.rep\"  KEY V_A"));
    EXPECT_EQ(ComposedCommandText::Total(TableConsolidation{}), QStringLiteral("TOTAL "));
    // A quote or a line break in the file name would break the quoted name, so no text is returned
    // at all.
    EXPECT_FALSE(ComposedCommandText::Total(TableConsolidation{true, QStringLiteral("/t/a\"b.rep"), false, {}, {}}));
    EXPECT_FALSE(ComposedCommandText::Total(TableConsolidation{true, QStringLiteral("/t/a\nb.rep"), false, {}, {}}));

    EXPECT_EQ(ComposedCommandText::GTotal(QString(), QString()), QStringLiteral("GTOTAL "));
    // The semicolon parts the page condition from the area condition. It is written only when an
    // area condition follows, and FOR is left out when both are empty.
    EXPECT_EQ(ComposedCommandText::GTotal(QString(), QStringLiteral("V_B>0")), QStringLiteral("GTOTAL FOR ; V_B>0"));
    EXPECT_EQ(ComposedCommandText::GTotal(QStringLiteral("年=2026"), QString()), QStringLiteral("GTOTAL FOR 年=2026"));
    EXPECT_EQ(ComposedCommandText::Browse(QStringLiteral("A1:B2"), QStringLiteral("北京")),
              QStringLiteral("BROWSE A1:B2/北京"));
}
