/*
 * Tests two independent helpers without any dialog. BuildSystemTableTree takes lists of systems
 * and tables and gives one group for each distinct system, up to a limit. The imported text
 * functions turn file bytes into text and insert a text at a caret position, giving nothing when
 * the caret lies beyond the end.
 */
#include "dialogs/forms/ImportedText.h"
#include "dialogs/forms/SystemTableTree.h"

#include <gtest/gtest.h>

namespace {
TEST(SystemTableTreeTest, EachTableHangsUnderItsOwnSystem)
{
    // The repeated AR must give one group, and the groups keep the order of this list.
    const std::vector<DictionarySystem> systems = {{u"GL"_qs, u"总账"_qs}, {u"AR"_qs, u"应收"_qs},
                                                   {u"AR"_qs, u"应收"_qs}, {u"AP"_qs, u"应付"_qs}};
    // The lower-case "ap" belongs to AP, as case is ignored. The name in square brackets and the
    // table of the unknown system XX are left out.
    const std::vector<DictionaryTable> tables = {{u"ap"_qs, u"ap_bill"_qs, u"应付单"_qs},
                                                 {u"GL"_qs, u"gl_voucher"_qs, u"凭证"_qs},
                                                 {u"GL"_qs, u"gl_acct"_qs, u"科目"_qs},
                                                 {u"GL"_qs, u"gl_x"_qs, u"[坏]"_qs},
                                                 {u"XX"_qs, u"xx"_qs, u"无主"_qs}};
    const std::vector<SystemTableGroup> groups = BuildSystemTableTree(systems, tables);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].systemName, u"总账"_qs);
    EXPECT_EQ(groups[0].tableDefinitions, (QStringList{u"凭证"_qs, u"科目"_qs}));
    EXPECT_TRUE(groups[1].tableDefinitions.isEmpty());
    EXPECT_EQ(groups[2].tableDefinitions, QStringList{u"应付单"_qs});
}

TEST(SystemTableTreeTest, FortySystemsAtMost)
{
    std::vector<DictionarySystem> systems;
    std::vector<DictionaryTable> tables;
    for (int system = 0; system < 45; ++system) {
        systems.push_back({u"S%1"_qs.arg(system), u"系统%1"_qs.arg(system)});
        tables.push_back({u"S%1"_qs.arg(system), u"t"_qs, u"表%1"_qs.arg(system)});
    }
    const std::vector<SystemTableGroup> groups = BuildSystemTableTree(systems, tables);
    ASSERT_EQ(groups.size(), std::size_t(kMaxTreeSystems));
    // Of the systems 0 to 44 the first forty stay, so the last group is number 39.
    EXPECT_EQ(groups.back().tableDefinitions, QStringList{u"表39"_qs});
}

TEST(ImportedTextTest, ByteOrderMarkCodePageAndNulCharacters)
{
    QByteArray utf16("\xFF\xFE", 2);
    // The loop also meets the literal's closing zero, which must not go into the bytes. Each unit
    // is written low byte first, to match the mark FF FE.
    for (char16_t unit : u"审核A")
        if (unit)
            utf16.append(char(unit & 0xFF)).append(char(unit >> 8));
    EXPECT_EQ(DecodeImportedText(utf16), u"审核A"_qs);
    EXPECT_EQ(DecodeImportedText(utf16 + 'x'), u"审核A"_qs); // the odd byte is dropped

    // The length is given because the text contains a zero byte, which becomes a blank. The
    // literal is split so that the "A" is not read as part of the hex escape.
    const QByteArray gbk("\xC9\xF3\xBA\xCB" "A\0B", 7);
    EXPECT_EQ(DecodeImportedText(gbk), u"审核A B"_qs);
    EXPECT_EQ(DecodeImportedText(QByteArray("\xFF\xFE" "A\0\0\0", 6)), u"A "_qs);
}

TEST(ImportedTextTest, InsertionKeepsBothHalvesAndRefusesACaretBeyondTheText)
{
    // Offset 6 lies just after the first line break, so the new line lands between the two old
    // ones.
    EXPECT_EQ(InsertAtCaret(u"A1=B1\nC1=D1"_qs, 6, u"X=Y\n"_qs), u"A1=B1\nX=Y\nC1=D1"_qs);
    EXPECT_EQ(InsertAtCaret(QString(), 0, u"X"_qs), u"X"_qs);
    // A caret at the very end is still allowed, as with 0 in the empty text, but 3 is past the two
    // characters.
    EXPECT_FALSE(InsertAtCaret(u"ab"_qs, 3, u"X"_qs).has_value());
}
} // namespace
