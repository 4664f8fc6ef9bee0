// The window-free side of the formula tools: the formula list's lines and exports, the template catalogue,
// the list of frequently used batch files, the consolidation terms and the prompt entries.
#include "FakeDialogControls.h"

#include "command/PromptEntry.h"
#include "dialogs/forms/ConsolidationTerms.h"
#include "dialogs/forms/FormulaListText.h"
#include "dialogs/forms/ShlFileList.h"
#include "dialogs/forms/TemplateCatalogue.h"
#include "model/CodePageConverter.h"
#include "model/ConfigProfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as an empty array, so a comparison with the expected bytes
// fails instead of the helper itself.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parent folder is created first, since QFile does not do so. A failed ASSERT returns from
// this helper and not from the test that called it.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Builds the expected bytes by hand, independent of the writer under test: the mark FF FE, then
// each unit with its low byte first. 月 is U+6708 and becomes 08 67.
QByteArray Utf16File(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

TEST(FormulaListText, LinesSplitAtEveryKindOfBreak)
{
    const QStringList ab = {QStringLiteral("a"), QStringLiteral("b")};
    // A carriage return followed by a line feed is one break, and a break at the very end opens no
    // further line. Otherwise this text would give three or four items.
    EXPECT_EQ(FormulaListText::SplitLines(QStringLiteral("a\r\nb\r\n")), ab);
    EXPECT_EQ(FormulaListText::SplitLines(QStringLiteral("a\nb")), ab);
    EXPECT_EQ(FormulaListText::SplitLines(QStringLiteral("a\rb")), ab);
    // A blank line in the middle is kept: the result is "a", an empty string and "b".
    EXPECT_EQ(FormulaListText::SplitLines(QStringLiteral("a\n\nb")).size(), 3);
    EXPECT_TRUE(FormulaListText::SplitLines(QString()).isEmpty());
    // The second argument limits the number of lines. The third line is dropped and not joined to
    // the second.
    EXPECT_EQ(FormulaListText::SplitLines(QStringLiteral("a\nb\nc"), 2), ab);
}

TEST(FormulaListText, ExportsWriteUtf16LinesWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QStringList lines = {QStringLiteral("B5=A5*2")};
    const QString batch = dir.filePath(QStringLiteral("x.shl"));
    const QString text = dir.filePath(QStringLiteral("x.txt"));
    // The form follows from the extension without regard to case. An unknown extension gives no
    // form at all, so the caller has to refuse the path before writing.
    ASSERT_EQ(FormulaListText::FormOfPath(batch), FormulaListText::ExportForm::Batch);
    ASSERT_EQ(FormulaListText::FormOfPath(QStringLiteral("X.TXT")), FormulaListText::ExportForm::Text);
    EXPECT_FALSE(FormulaListText::FormOfPath(dir.filePath(QStringLiteral("x.dat"))).has_value());

    ASSERT_TRUE(FormulaListText::WriteExport(batch, lines, FormulaListText::ExportForm::Batch));
    // The batch form puts "let " before each formula, while the text form below writes the line as
    // it is. Both end each line with a carriage return and a line feed.
    EXPECT_EQ(ReadBytes(batch), Utf16File(QStringLiteral("let B5=A5*2\r\n")));
    ASSERT_TRUE(FormulaListText::WriteExport(text, lines, FormulaListText::ExportForm::Text));
    EXPECT_EQ(ReadBytes(text), Utf16File(QStringLiteral("B5=A5*2\r\n")));

    // Each line is a little over 1200 characters, so the export comes to more than 33 million
    // characters, or about 67 MB in UTF-16. All 28002 lines must come back, which rules out a
    // limit on size or line count that cuts the file short.
    QStringList many;
    for (int i = 0; i < 28002; ++i)
        many << QStringLiteral("A%1=%2").arg(i + 1).arg(QString(1200, u'1'));
    ASSERT_TRUE(FormulaListText::WriteExport(text, many, FormulaListText::ExportForm::Text));
    const QString written = QString::fromUtf16(reinterpret_cast<const char16_t*>(ReadBytes(text).constData() + 2));
    EXPECT_EQ(FormulaListText::SplitLines(written).size(), 28002);

    // An export does not create the folder: a missing one makes it fail. Saving a catalogue
    // behaves differently and creates its folder.
    EXPECT_FALSE(FormulaListText::WriteExport(dir.filePath(QStringLiteral("missing/x.txt")), lines,
                                              FormulaListText::ExportForm::Text));
}

TEST(TemplateCatalogue, PathFollowsTheLanguageFolder)
{
    QTemporaryDir work;
    EXPECT_EQ(CataloguePathFor(QStringLiteral("/w"), QStringLiteral("ZH-CN")), QStringLiteral("/w/ZH-CN/zaqmodel.cfg"));
    // Without a language the catalogue lies directly in the work folder. A language that contains
    // path parts, such as "../x" below, is treated the same way, so the result cannot point
    // outside the work folder.
    EXPECT_EQ(CataloguePathFor(QStringLiteral("/w"), QString()), QStringLiteral("/w/zaqmodel.cfg"));
    EXPECT_EQ(CataloguePathFor(QStringLiteral("/w"), QStringLiteral("../x")), QStringLiteral("/w/zaqmodel.cfg"));
    // The folder exists in lower case while the language is given in upper case. The path returned
    // uses the spelling on disk, which matters where file names are case-sensitive.
    QDir(work.path()).mkdir(QStringLiteral("zh-cn"));
    EXPECT_EQ(CataloguePathFor(work.path(), QStringLiteral("ZH-CN")), work.filePath(QStringLiteral("zh-cn/zaqmodel.cfg")));
}

TEST(TemplateCatalogue, EntriesResolveAndKeepTheirOrder)
{
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("ZH-CN/zaqmodel.cfg"));
    // The first section mixes the kinds of path an entry can have: relative, with a drive letter,
    // absolute with a slash, and one that contains an equals sign itself.
    WriteBytes(path, Utf16File(QStringLiteral("[零售]\r\n资产负债表=资产负债表.rep\r\n利润表=D:\\rep\\lr.rep\r\n"
                                              "外部=/srv/lr.rep\r\na=b=c\r\n[工业]\r\ndefault=\r\n"
                                              "[商业]\r\ndefault=\r\nx=x.rep\r\n")));
    QStringList industries;
    GetCatalogueIndustries(path, industries);
    // The industries come in the order of the file and are not sorted.
    EXPECT_EQ(industries, (QStringList{QStringLiteral("零售"), QStringLiteral("工业"), QStringLiteral("商业")}));

    QStringList names, paths;
    GetIndustryTemplates(path, QStringLiteral("零售"), names, paths);
    EXPECT_EQ(names, (QStringList{QStringLiteral("资产负债表"), QStringLiteral("利润表"), QStringLiteral("外部"),
                                  QStringLiteral("a")}));
    // Relative paths are resolved against the catalogue's folder, absolute ones stay, and
    // backslashes become slashes. A line is split at its first equals sign, so "a=b=c" gives the
    // name "a" and the path "b=c".
    EXPECT_EQ(paths, (QStringList{work.filePath(QStringLiteral("ZH-CN/资产负债表.rep")), QStringLiteral("D:/rep/lr.rep"),
                                  QStringLiteral("/srv/lr.rep"), work.filePath(QStringLiteral("ZH-CN/b=c"))}));

    const std::vector<CIndustryRecord> records = ReadCatalogueRecords(path);
    ASSERT_EQ(records.size(), 3u);
    // "default=" standing alone marks an industry without templates. Beside another entry, as in
    // the third section, it counts as a template name like any other.
    EXPECT_EQ(records[1].TemplateCount(), 0);
    EXPECT_EQ(records[2].m_saNames, (QStringList{QStringLiteral("default"), QStringLiteral("x")}));

    // A missing catalogue is no error for the caller: the list simply stays empty.
    QStringList none, nonePaths;
    GetIndustryTemplates(work.filePath(QStringLiteral("missing.cfg")), QStringLiteral("零售"), none, nonePaths);
    EXPECT_TRUE(none.isEmpty());
}

TEST(TemplateCatalogue, SavesKeepOrRenewTheEncoding)
{
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("ZH-CN/zaqmodel.cfg"));
    WriteBytes(path, CCodePageConverter::WideToAnsi(QStringLiteral("[零售]\r\n月报=月报.rep\r\n")));
    std::vector<CIndustryRecord> records = ReadCatalogueRecords(path);
    ASSERT_EQ(records.size(), 1u);
    // An industry without templates is added to see how an empty section survives saving and
    // reading.
    records.push_back({QStringLiteral("工业"), {}, {}});

    // This way of saving keeps the encoding of the existing file, so the ANSI catalogue gets no
    // byte order mark.
    ASSERT_TRUE(SaveCatalogueSections(path, records));
    const QByteArray narrow = ReadBytes(path);
    EXPECT_FALSE(narrow.startsWith("\xFF\xFE"));
    // Reading had already resolved 月报.rep, so the full path is what gets written back. The empty
    // industry receives a "default=" line, which reading turns into zero templates again.
    EXPECT_EQ(CCodePageConverter::AnsiToWide(narrow),
              QStringLiteral("[零售]\r\n月报=%1\r\n[工业]\r\ndefault=\r\n").arg(work.filePath(QStringLiteral("ZH-CN/月报.rep"))));

    // The other way of saving renews the whole file as UTF-16, whatever encoding it had before.
    ASSERT_TRUE(SaveCatalogueFile(path, records));
    EXPECT_TRUE(ReadBytes(path).startsWith("\xFF\xFE"));
    const std::vector<CIndustryRecord> again = ReadCatalogueRecords(path);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].TemplateCount(), 0);

    // A folder that is missing is made; a write that cannot happen keeps the old file.
    const QString fresh = work.filePath(QStringLiteral("EN-US/zaqmodel.cfg"));
    ASSERT_TRUE(SaveCatalogueSections(fresh, records));
    EXPECT_TRUE(ReadBytes(fresh).startsWith("\xFF\xFE"));
    const QByteArray before = ReadBytes(path);
    // The path treats the catalogue, a regular file, as a folder. Creating that folder must fail
    // on every platform, which forces the write error without changing any permissions.
    EXPECT_FALSE(SaveCatalogueFile(path + QStringLiteral("/inside.cfg"), {}));
    EXPECT_FALSE(SaveCatalogueSections(path + QStringLiteral("/inside.cfg"), {}));
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(TemplateCatalogue, NamesALineCannotCarryAreRefused)
{
    EXPECT_TRUE(IsStorableIndustryName(QStringLiteral("零售")));
    // A name has to survive the trip through its line: a bracket would close the section header
    // early, and a line break would split it.
    EXPECT_FALSE(IsStorableIndustryName(QStringLiteral("a]b")));
    EXPECT_FALSE(IsStorableIndustryName(QStringLiteral("a\nb")));
    EXPECT_TRUE(IsStorableTemplateName(QStringLiteral("月报")));
    // An equals sign would end the name too soon, a leading semicolon or bracket would make the
    // line look like a comment or a section, and a line break would cut it in two.
    for (const QString& name : {QStringLiteral("a=b"), QStringLiteral(";a"), QStringLiteral("[a"), QStringLiteral("a\rb")})
        EXPECT_FALSE(IsStorableTemplateName(name)) << name.toStdString();
    EXPECT_EQ(UnstorableNameMessage(), QStringLiteral("名称中含有不允许的字符！"));
    EXPECT_TRUE(SameCatalogueName(QStringLiteral("Retail"), QStringLiteral("retail")));
    // The whole name counts, so a mere beginning of it is not the same name.
    EXPECT_FALSE(SameCatalogueName(QStringLiteral("Retail"), QStringLiteral("Retai")));
}

TEST(ShlFileList, EntriesAreAddedRemovedAndMovedOnChange)
{
    QTemporaryDir dir;
    CConfigProfile profile(dir.filePath(QStringLiteral("zaqSystem.config")));
    CShlFileList list(profile);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(CShlFileList::NameOfPath(QStringLiteral("/d/jobs/月报.shl")), QStringLiteral("月报"));
    // Both kinds of slash separate folders, on any platform. Only the last extension is cut off,
    // so a.b.shl keeps "a.b".
    EXPECT_EQ(CShlFileList::NameOfPath(QStringLiteral("D:\\jobs\\a.b.shl")), QStringLiteral("a.b"));
    list.Add(QStringLiteral("月报"), QStringLiteral("/d/jobs/月报.shl"));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Name(0), QStringLiteral("月报"));
    EXPECT_EQ(list.IndexOf(QStringLiteral("月报")), 0);
    // The second argument names an index to leave out of the search. An entry being edited can so
    // be checked for duplicates without colliding with itself.
    EXPECT_EQ(list.IndexOf(QStringLiteral("月报"), 0), -1);

    list.Remove(0);
    for (const char* name : {"A", "B", "C"})
        list.Add(QString::fromLatin1(name), QStringLiteral("/p/%1.shl").arg(QString::fromLatin1(name)));
    // Nothing differs from the stored entry, so it keeps its place.
    list.Modify(1, QStringLiteral("B"), QStringLiteral("/p/B.shl"));
    EXPECT_EQ(list.Names(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // A changed entry is removed and appended: A, B, C becomes A, C, B2. An index remembered from
    // before the change may afterwards point to another entry.
    list.Modify(1, QStringLiteral("B2"), QStringLiteral("/p/B.shl"));
    EXPECT_EQ(list.Names(), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B2")}));
    EXPECT_EQ(list.Path(2), QStringLiteral("/p/B.shl"));
    // The entries behind the removed one move up, so no gap is left in the numbering.
    list.Remove(0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Names(), (QStringList{QStringLiteral("C"), QStringLiteral("B2")}));

    // The count is set behind the list's back, and the same list object sees the change, so it
    // reads the profile anew. A negative count is taken as an empty list.
    profile.SetProfileInt(QStringLiteral("ShlFilesName"), QStringLiteral("Sum"), -3);
    EXPECT_EQ(list.Count(), 0);

    // 469 characters is the longest path accepted. Quotation marks and line breaks are refused
    // whatever the length.
    EXPECT_TRUE(CShlFileList::IsRunnablePath(QString(469, u'a')));
    EXPECT_FALSE(CShlFileList::IsRunnablePath(QString(470, u'a')));
    EXPECT_FALSE(CShlFileList::IsRunnablePath(QStringLiteral("/a\"b.shl")));
    EXPECT_FALSE(CShlFileList::IsRunnablePath(QStringLiteral("/a\nb.shl")));
}

TEST(ConsolidationTerms, KeyChoicesFollowTheVariableArea)
{
    // The first argument selects the naming: 1 gives letters, 2 gives numbers, each up to the
    // count in the second.
    EXPECT_EQ(ConsolidationTerms::KeyChoices(1, 3), (QStringList{QStringLiteral("V_A"), QStringLiteral("V_B"), QStringLiteral("V_C")}));
    EXPECT_EQ(ConsolidationTerms::KeyChoices(2, 3), (QStringList{QStringLiteral("V_1"), QStringLiteral("V_2"), QStringLiteral("V_3")}));
    // The choices stop at 20 even though 25 are asked for.
    EXPECT_EQ(ConsolidationTerms::KeyChoices(2, 25).size(), 20);
    // Without a variable area the list holds one explanatory line instead of keys, so a caller
    // must not take the first item for a key unchecked.
    EXPECT_EQ(ConsolidationTerms::KeyChoices(0, 3), QStringList{QStringLiteral("不存在可变区！")});
}

TEST(ConsolidationTerms, TermsQuoteWhereAskedAndRefuseWhatBreaksTheQuotes)
{
    using ConsolidationTerms::TermResult;
    QString condition;
    // The last argument asks for quotation marks around the value. The number below is added
    // without them and can be compared as a number.
    EXPECT_EQ(ConsolidationTerms::AppendConditionTerm(condition, QStringLiteral("单位名称"), QStringLiteral("="),
                                                      QStringLiteral("北京公司"), true),
              TermResult::Appended);
    EXPECT_EQ(condition, QStringLiteral("单位名称=\"北京公司\""));
    condition.clear();
    EXPECT_EQ(ConsolidationTerms::AppendConditionTerm(condition, QStringLiteral("年"), QStringLiteral(">="),
                                                      QStringLiteral("2005"), false),
              TermResult::Appended);
    EXPECT_EQ(condition, QStringLiteral("年>=2005"));
    // An empty operator leaves the term incomplete. This is reported with a result of its own,
    // apart from a value that is refused.
    EXPECT_EQ(ConsolidationTerms::AppendConditionTerm(condition, QStringLiteral("年"), QString(), QStringLiteral("1"), false),
              TermResult::Incomplete);
    // The quotation mark inside the value would close the quoted text after "a" and leave a broken
    // condition. As the last check shows, the condition built so far stays as it was in both
    // failed calls.
    EXPECT_EQ(ConsolidationTerms::AppendConditionTerm(condition, QStringLiteral("单位名称"), QStringLiteral("="),
                                                      QStringLiteral("a\"b"), true),
              TermResult::Refused);
    EXPECT_EQ(condition, QStringLiteral("年>=2005"));
}

TEST(PromptEntry, NumbersAreDecimalAndTextsFitTheirQuotes)
{
    // Blanks around the number, a sign, an exponent and a missing digit on one side of the point
    // are all accepted.
    for (const char* number : {"2.5", " -3 ", "+1e5", ".5", "7.", "1E-3"})
        EXPECT_TRUE(PromptEntry::IsDecimalNumber(QString::fromLatin1(number))) << number;
    // Hexadecimal numbers, "inf" and "nan" are forms that the C library's strtod accepts, so a
    // plain conversion would not be enough here. A point without digits and an exponent without a
    // value are refused too.
    for (const char* other : {"abc", "0x1A", "inf", "nan", "1,5", "", ".", "1e", "1 2", "--1"})
        EXPECT_FALSE(PromptEntry::IsDecimalNumber(QString::fromLatin1(other))) << other;
    EXPECT_TRUE(PromptEntry::IsQuotableText(QStringLiteral("月报 2005")));
    // Typographic quotation marks are refused like the straight one, and so is a line break.
    for (const QString& text : {QStringLiteral("a\"b"), QStringLiteral("a“b"), QStringLiteral("a’b"), QStringLiteral("a\rb")})
        EXPECT_FALSE(PromptEntry::IsQuotableText(text));
    EXPECT_EQ(PromptEntry::NotNumberMessage(), QStringLiteral("请键入一个数字。"));
}
