/*
 * Checks how the text a program start brings along is read, from the whole string down to single
 * fields. CLaunchString looks at the raw text for PDF batch markers, the "mr" ending and the
 * language, while CLaunchFields cuts the same kind of text into numbered fields.
 * CLaunchCommandLine recognises a start of the form "-\task\file" and builds the path of its batch
 * file. The last test closes the circle: a string composed by CLoginForm goes through all three
 * readers and must give back what was typed in.
 */
#include "app/startup/LaunchCommandLine.h"
#include "app/startup/LaunchFields.h"
#include "app/startup/LaunchString.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchString, TenCharactersStartAndNeverMakeAPdfBatch)
{
    EXPECT_FALSE(CLaunchString(QStringLiteral("-L{a\tb\tc}")).IsLongEnough()); // 9
    // Exactly ten characters, with the three markers in order and one character behind the last,
    // so the text is long enough and still gives no PDF request.
    const CLaunchString ten(QStringLiteral("@1@@2@@3@x"));
    EXPECT_TRUE(ten.IsLongEnough());
    EXPECT_FALSE(ten.PdfRequest().active);
}

TEST(LaunchString, PdfBatchSegments)
{
    // Each segment runs from behind its marker to the next one: "a.rep" lies between @1@ and @2@,
    // "o.pdf" between @2@ and @3@, and the keywords take the rest. The leading "x" belongs to no
    // segment.
    const PdfBatchRequest request = CLaunchString(QStringLiteral("x@1@a.rep@2@o.pdf@3@2024-05-31")).PdfRequest();
    EXPECT_TRUE(request.active);
    EXPECT_EQ(request.reportFile, QStringLiteral("a.rep"));
    EXPECT_EQ(request.pdfFile, QStringLiteral("o.pdf"));
    EXPECT_EQ(request.keywords, QStringLiteral("2024-05-31"));

    // Markers in the wrong order give empty segments; the request still stands.
    const PdfBatchRequest swapped = CLaunchString(QStringLiteral("x@2@o.pdf@1@a.rep@3@k")).PdfRequest();
    EXPECT_TRUE(swapped.active);
    EXPECT_TRUE(swapped.reportFile.isEmpty());
    // The PDF name ends at @3@ and not at the next marker of whatever number, so the misplaced @1@
    // stays in it as plain text.
    EXPECT_EQ(swapped.pdfFile, QStringLiteral("o.pdf@1@a.rep"));
    // Without @3@ there is no request, although the first two segments are complete.
    EXPECT_FALSE(CLaunchString(QStringLiteral("x@1@a.rep@2@o.pdf and more")).PdfRequest().active);
}

TEST(LaunchString, MrEndingIsDroppedBeforeTheLanguageIsTaken)
{
    CLaunchString launch(QStringLiteral("-L{ds\t2024\tu1\tpw\t2024-05-31\tsrv\tzh-cn\tmr}"));
    // DropMrEnding changes the object itself. Left in place, "mr" would stand as field 7, where
    // the file to open belongs.
    EXPECT_TRUE(launch.DropMrEnding());
    EXPECT_EQ(launch.Text(), QStringLiteral("-L{ds\t2024\tu1\tpw\t2024-05-31\tsrv\tzh-cn}"));
    EXPECT_EQ(launch.LanguageCode(), QStringLiteral("ZH-CN"));
    // The ending is already gone, so a second call finds nothing to drop and leaves the text as it
    // is.
    EXPECT_FALSE(launch.DropMrEnding());
}

TEST(LaunchString, LanguageCode)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* language;
    };
    // Fields count from 0 at the text behind "-L{", so "ds" is field 0 and "srv" field 5. The code
    // comes back in capitals. A field 6 that looks like a path gives no language, and neither does
    // a launch with "gdp" in its head, even though its field 6 holds "en".
    const Case cases[] = {
        {u"-L{ds\t2024\tu1\tpw\td\tsrv\ten-us}", u"EN-US"},
        // With the file as field 7, the language is field 6, not the last field.
        {u"-L{ds\t2024\tu1\tpw\td\tsrv\tzh-tw\tx.rep}", u"ZH-TW"},
        {u"-L{ds\t2024\tu1\tpw\td\tsrv\t\tx.rep}", u""}, // an empty field 6 is no language
        {u"-L{ds\t2024\tu1\tpw\td\tsrv\t..\\..\\evil}", u""},
        {u"-L{gdp\t2024\tu1\tpw\td\tsrv\ten}", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CLaunchString(QString::fromUtf16(c.text)).LanguageCode(), QString::fromUtf16(c.language))
            << QString::fromUtf16(c.text).toStdString();
    }
    // The marker counts anywhere in the text and in any mix of capitals and small letters.
    EXPECT_TRUE(CLaunchString(QStringLiteral("aaGdPbbbbbb")).IsGdpLaunch());
    // The head is the text before the first TAB; a string without a TAB has an empty head, not the
    // whole text.
    EXPECT_EQ(CLaunchString(QStringLiteral("-L{ds\tx}")).Head(), QStringLiteral("-L{ds"));
    EXPECT_TRUE(CLaunchString(QStringLiteral("-L{ds}")).Head().isEmpty());
}

TEST(LaunchFields, PlainFormGivesTheEightFields)
{
    const CLaunchFields fields = CLaunchFields::Parse(QStringLiteral("|GL|a|b|c|d|e|f|ZH-CN|x.rep"));
    // The loop below indexes this table up to kMaxFields, so it needs an entry for each field,
    // including the empty one behind the file name.
    const char* expected[] = {"a", "b", "c", "d", "e", "f", "ZH-CN", "x.rep", ""};
    for (int i = 0; i < CLaunchFields::kMaxFields; ++i)
        EXPECT_EQ(fields.At(CLaunchFields::Field(i)), QString::fromLatin1(expected[i])) << i;
    // The three forms differ in what they do to the GDP mode: the plain form clears it, the "gdp"
    // form sets it, and the portal form leaves it unchanged.
    EXPECT_EQ(fields.Gdp(), CLaunchFields::GdpMode::Cleared);
}

TEST(LaunchFields, GdpFormSkipsTheMarkerAndOneCharacter)
{
    // The marker is found behind the "x"; the ":" is the one character skipped, so the first field
    // starts at "a".
    const CLaunchFields fields = CLaunchFields::Parse(QStringLiteral("xgdp:a|b|c|d|e|f|en|r.rep"));
    EXPECT_EQ(fields.Gdp(), CLaunchFields::GdpMode::Set);
    EXPECT_EQ(fields.At(CLaunchFields::DataSource), QStringLiteral("a"));
    EXPECT_EQ(fields.LanguageCode(), QStringLiteral("EN"));
    EXPECT_EQ(fields.At(CLaunchFields::FileToOpen), QStringLiteral("r.rep"));
}

TEST(LaunchFields, PortalFormCountsItsTabs)
{
    // Three TABs make four fields. The password is field 3 and ends at the "}"; the login date
    // would be field 4 and stays empty.
    const CLaunchFields four = CLaunchFields::Parse(QStringLiteral("-L{a\tb\tc\td}"));
    EXPECT_EQ(four.FieldCount(), 4);
    EXPECT_EQ(four.At(CLaunchFields::Password), QStringLiteral("d"));
    EXPECT_TRUE(four.At(CLaunchFields::LoginDate).isEmpty());
    EXPECT_EQ(four.Gdp(), CLaunchFields::GdpMode::Unchanged);

    // Not beginning with "-": no fields at all.
    EXPECT_TRUE(CLaunchFields::Parse(QStringLiteral("L{a\tb\tc\td}")).At(CLaunchFields::DataSource).isEmpty());
    // A "}" before the last TAB: the last field has no end and stays empty.
    const CLaunchFields early = CLaunchFields::Parse(QStringLiteral("-L{a}\tb"));
    EXPECT_TRUE(early.At(CLaunchFields::Year).isEmpty());
    // The first field ends at its TAB, so a "}" in front of that TAB is part of the value.
    EXPECT_EQ(CLaunchFields::Parse(QStringLiteral("-L{a}\tb")).At(CLaunchFields::DataSource), QStringLiteral("a}"));

    // Twelve fields: the ninth ends at its TAB, nothing past it is taken.
    const CLaunchFields many = CLaunchFields::Parse(QStringLiteral("-L{0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11}"));
    // Each value equals its own index, so a shift by one field would show at once. Values 9 to 11
    // are dropped.
    EXPECT_EQ(many.At(CLaunchFields::FileToOpen), QStringLiteral("7"));
    EXPECT_EQ(many.At(CLaunchFields::Unused), QStringLiteral("8"));
}

TEST(LaunchCommandLine, TaskStart)
{
    const CLaunchCommandLine task(QStringLiteral("-\\月末\\recalculation.shl"));
    EXPECT_TRUE(task.NeedsLaunchHandOver());
    EXPECT_TRUE(task.IsTaskStart());
    // The task name is the text between the first two backslashes.
    EXPECT_EQ(task.TaskName(), QStringLiteral("月末"));
    EXPECT_EQ(task.TaskBatchPath(QStringLiteral("/w")), QStringLiteral("/w/task/月末/recalculation.shl"));
    // Backslashes after the second stay in the one batch file name.
    EXPECT_EQ(CLaunchCommandLine(QStringLiteral("-\\t\\a\\b.shl")).TaskBatchPath(QStringLiteral("/w")),
              QStringLiteral("/w/task/t/a\\b.shl"));

    const CLaunchCommandLine portal(QStringLiteral("-L{a\\b\\c}"));
    // Backslashes inside a portal string do not make it a task start: it opens with "-L{" and not
    // with "-\".
    EXPECT_FALSE(portal.NeedsLaunchHandOver());
    EXPECT_FALSE(portal.IsTaskStart());
    EXPECT_TRUE(portal.TaskBatchPath(QStringLiteral("/w")).isEmpty());
}

TEST(LaunchCommandLine, TaskNameIsOnePlainFolderName)
{
    // The refused forms are a parent folder as name, a "/" in the name, an empty name, a missing
    // second backslash, and a file part that climbs out. Joined as it stands, the last one would
    // give /w/task/t/../../x.shl, which is /w/x.shl and lies outside the task folder. A refusal
    // shows as an empty path.
    for (const char* text : {"-\\..\\x.shl", "-\\a/b\\x.shl", "-\\\\x.shl", "-\\only-one", "-\\t\\../../x.shl"})
        EXPECT_TRUE(CLaunchCommandLine(QString::fromUtf8(text)).TaskBatchPath(QStringLiteral("/w")).isEmpty()) << text;
}

} // namespace

#include "app/startup/LoginForm.h"

namespace {

TEST(LoginForm, ComposesALaunchStringTheStartUpReadsBack)
{
    CLoginForm form;
    form.accountSet = QStringLiteral("001");
    form.year = 2024;
    form.user = QStringLiteral("张三");
    form.password = QStringLiteral("p w");
    form.date = QDate(2024, 5, 31);
    form.server = QStringLiteral("srv");
    form.language = QStringLiteral("zh-cn");
    form.fileToOpen = QStringLiteral("/r/a.rep");
    ASSERT_TRUE(form.Problem().isEmpty());
    // Composing follows a form without a problem. TABs part the fields, so the space in the
    // password survives the way through Parse.
    const QString launch = form.ComposeLaunchString();
    const CLaunchFields fields = CLaunchFields::Parse(launch);
    EXPECT_EQ(fields.At(CLaunchFields::UserId), QStringLiteral("张三"));
    EXPECT_EQ(fields.At(CLaunchFields::Password), QStringLiteral("p w"));
    EXPECT_EQ(fields.At(CLaunchFields::LoginDate), QStringLiteral("2024-05-31"));
    EXPECT_EQ(fields.At(CLaunchFields::FileToOpen), QStringLiteral("/r/a.rep"));
    EXPECT_EQ(CLaunchString(launch).LanguageCode(), QStringLiteral("ZH-CN"));
    EXPECT_FALSE(CLaunchCommandLine(launch).NeedsLaunchHandOver());

    // A "}" closes the launch string, so a password holding one is refused before anything is
    // composed.
    form.password = QStringLiteral("a}b");
    EXPECT_FALSE(form.Problem().isEmpty());
    // Clearing removes the "}" again, so the next refusal cannot come from it.
    form.password.clear();
    form.user = QStringLiteral("  ");
    EXPECT_FALSE(form.Problem().isEmpty());
}

} // namespace
