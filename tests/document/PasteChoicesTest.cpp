// What a paste takes from clipboard data: the plain paste's kind, the paste special entries in their order, and
// the formats each entry hands on.
#include "document/ClipboardFormats.h"
#include "document/PasteChoices.h"
#include "model/StringTable.h"

#include <QMimeData>

#include <gtest/gtest.h>

namespace {

using Kind = CPasteChoices::Kind;

// Builds clipboard data with chosen formats, wraps them in CPasteChoices and checks the three
// things a paste needs: the ordered entries, the kind a plain paste takes, and the data handed on
// for one kind. Offering makes the input and KindsOf reduces the entries to their kinds so that
// whole lists can be compared. The choice turns on combinations of formats, since cells count only
// when their text comes with them.
const QString kNative = QString::fromLatin1(ClipboardFormat::kNative);
const QString kGraph = QString::fromLatin1(ClipboardFormat::kGraph);

// The payloads are fillers, not real records, charts or pictures, so a test built on them can
// check which formats are chosen and that bytes are passed on, but not that they can be read.
std::unique_ptr<QMimeData> Offering(bool native, bool text, bool graph, bool image = false)
{
    auto data = std::make_unique<QMimeData>();
    if (native)
        data->setData(kNative, QByteArray(88, '\1'));
    if (text)
        data->setText(QStringLiteral("1\t2"));
    if (graph)
        data->setData(kGraph, QByteArray("chart"));
    if (image)
        data->setData(QStringLiteral("image/png"), QByteArray("png"));
    return data;
}

std::vector<Kind> KindsOf(const CPasteChoices& choices)
{
    std::vector<Kind> kinds;
    for (const CPasteChoices::Entry& entry : choices.Entries())
        kinds.push_back(entry.kind);
    return kinds;
}

} // namespace

TEST(PasteChoices, TheEntriesFollowWhatTheDataOfferAndOurCellsComeFirst)
{
    // An empty plain value means there is nothing to paste. It goes together with an empty entry
    // list, and otherwise equals the first entry.
    const struct
    {
        bool native, text, graph, image;
        std::vector<Kind> entries;
        std::optional<Kind> plain;
    } cases[] = {
        {true, true, false, false, {Kind::Cells, Kind::Text}, Kind::Cells},
        {false, true, false, false, {Kind::Text}, Kind::Text},
        // Records without their texts have nothing to paste.
        {true, false, false, false, {}, std::nullopt},
        {false, false, true, true, {Kind::Chart}, Kind::Chart},
        // Cells before a chart, as a plain paste takes them.
        {true, true, true, false, {Kind::Cells, Kind::Text, Kind::Chart}, Kind::Cells},
        // Another program's picture alone is nothing the report can paste.
        {false, false, false, true, {}, std::nullopt},
        {false, false, false, false, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QMimeData> data = Offering(c.native, c.text, c.graph, c.image);
        const CPasteChoices choices(*data);
        // The auto type copies the message, so the label outlives the temporary it was built from.
        const auto label = ::testing::Message() << c.native << c.text << c.graph << c.image;
        EXPECT_EQ(KindsOf(choices), c.entries) << label;
        EXPECT_EQ(choices.PlainPaste(), c.plain) << label;
    }
}

TEST(PasteChoices, OurCellsAreListedUnderTheirOwnStringAndEveryEntrySaysWhatItDoes)
{
    const std::unique_ptr<QMimeData> data = Offering(true, true, true);
    const CPasteChoices choices(*data);
    // Stops the test here on a wrong count, because the lines below index the list.
    ASSERT_EQ(choices.Entries().size(), 3u);
    // One resource string holds both parts, split at the line break; joining them again must give
    // it back unchanged.
    EXPECT_EQ(choices.Entries()[0].name + u'\n' + choices.Entries()[0].result, LoadResString(62007));
    EXPECT_EQ(choices.Entries()[0].name, QStringLiteral("本地表格数据"));
    EXPECT_EQ(choices.Entries()[0].result, QStringLiteral("本格式数据只能拷贝到本地！"));
    for (const CPasteChoices::Entry& entry : choices.Entries()) {
        EXPECT_FALSE(entry.name.isEmpty());
        EXPECT_FALSE(entry.result.isEmpty()) << entry.name.toStdString();
    }
}

TEST(PasteChoices, EachKindHandsOnOnlyItsOwnFormats)
{
    const std::unique_ptr<QMimeData> data = Offering(true, true, true, true);
    const CPasteChoices choices(*data);
    // Cells take the plain text along because they cannot be pasted without it. The picture is
    // offered too but belongs to no kind, so it must not turn up in any result.
    const struct
    {
        Kind kind;
        QStringList formats;
    } cases[] = {
        {Kind::Cells, {kNative, QStringLiteral("text/plain")}},
        {Kind::Text, {QStringLiteral("text/plain")}},
        {Kind::Chart, {kGraph}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QMimeData> taken = choices.DataOf(c.kind);
        QStringList formats = taken->formats();
        // Both lists are sorted because only the set of formats matters here, not their order.
        formats.sort();
        QStringList expected = c.formats;
        expected.sort();
        EXPECT_EQ(formats, expected) << int(c.kind);
        for (const QString& format : expected)
            EXPECT_EQ(taken->data(format), data->data(format)) << format.toStdString();
    }
    // A kind the data do not offer hands on nothing.
    const std::unique_ptr<QMimeData> textOnly = Offering(false, true, false);
    // The result for a missing kind is an empty data object, not a null pointer, so it can be used
    // without a check.
    EXPECT_TRUE(CPasteChoices(*textOnly).DataOf(Kind::Cells)->formats().isEmpty());
}
