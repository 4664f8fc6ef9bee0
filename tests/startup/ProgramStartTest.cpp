/*
 * Checks the decision taken from the program's arguments before anything else starts, and the
 * files that make the program known to the desktop. ProgramStart::Classify returns the kind of
 * start together with the launch string, the unattended flag and a warning, so one result carries
 * what the tests look at. CDesktopRegistration writes below a folder the caller names, here a
 * temporary one, and the test reads its files back as text.
 */
#include "app/startup/ProgramStart.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Input reaches Classify as a function, so a test hands over fixed bytes and the real standard
// input is not read.
ProgramStart Classify(const QStringList& arguments, const QByteArray& input = {})
{
    return ProgramStart::Classify(arguments, [input] { return input; });
}

TEST(ProgramStart, TheArgumentsSayWhatStarts)
{
    using Kind = ProgramStart::Kind;
    struct Case
    {
        QStringList arguments;
        Kind kind;
    };
    // The pairs lie close together on purpose: "gdp.rep" is a file for the desktop, "xGDP:a|b|c" a
    // launch. "-L{a TAB b}" has seven characters and is still a launch, so the ten-character limit
    // of CLaunchString plays no part here. An option with an argument too many or too few gives
    // BadArguments.
    const Case cases[] = {
        {{}, Kind::Desktop},
        {{QStringLiteral("a.rep")}, Kind::Desktop},
        {{QStringLiteral("gdp.rep")}, Kind::Desktop},
        {{QStringLiteral("-L{a\tb}")}, Kind::Launch},
        {{QStringLiteral("|gl|a|b|c")}, Kind::Launch},
        {{QStringLiteral("xGDP:a|b|c")}, Kind::Launch},
        {{QStringLiteral("-batch.shl")}, Kind::Headless},
        {{QStringLiteral("-\\t\\recalculation.shl")}, Kind::Headless},
        {{QStringLiteral("--add-user"), QStringLiteral("u")}, Kind::StoreCommand},
        {{QStringLiteral("--add-account-set")}, Kind::StoreCommand},
        {{QStringLiteral("--register-desktop")}, Kind::RegisterDesktop},
        {{QStringLiteral("--register-desktop"), QStringLiteral("x")}, Kind::BadArguments},
        {{QStringLiteral("--launch-file")}, Kind::BadArguments},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Classify(c.arguments).kind, c.kind) << c.arguments.join(u' ').toStdString();
}

TEST(ProgramStart, LaunchStringsFromInputAndPrivateFiles)
{
    // The line ending "\r\n" is not part of the launch string. The password brings no warning
    // here, because it came through the input and not as an argument.
    const ProgramStart piped = Classify({QStringLiteral("--launch-stdin"), QStringLiteral("--unattended")},
                                        QByteArray("-L{a\tb\tc\tpw}\r\n"));
    EXPECT_EQ(piped.kind, ProgramStart::Kind::Launch);
    EXPECT_EQ(piped.launchString, QStringLiteral("-L{a\tb\tc\tpw}"));
    EXPECT_TRUE(piped.unattended);
    EXPECT_TRUE(piped.warning.isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("launch"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("-L{a\tb}\n");
    // Closing writes the buffered text out, so Classify finds it when it opens the file by its
    // path.
    file.close();
    // Read permission for the group alone is enough to refuse the file. Both permission sets are
    // given in full, so the outcome does not depend on the umask.
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    EXPECT_EQ(Classify({QStringLiteral("--launch-file"), path}).kind, ProgramStart::Kind::BadArguments);
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const ProgramStart fromFile = Classify({QStringLiteral("--launch-file"), path});
    EXPECT_EQ(fromFile.kind, ProgramStart::Kind::Launch);
    EXPECT_EQ(fromFile.launchString, QStringLiteral("-L{a\tb}"));

    // A password on the command line is seen by every user of the computer.
    EXPECT_EQ(Classify({QStringLiteral("-L{a\tb\tc\tpw}")}).warning, ProgramStart::kPasswordWarning);
    // An empty fourth field holds no password, so there is nothing to warn about.
    EXPECT_TRUE(Classify({QStringLiteral("-L{a\tb\tc\t}")}).warning.isEmpty());
}

} // namespace

#include "app/startup/DesktopRegistration.h"

namespace {

TEST(DesktopRegistration, WritesTheEntryAndTheReportType)
{
    QTemporaryDir home;
    QString error;
    // The space in the program path makes quoting necessary in the Exec line.
    ASSERT_TRUE(CDesktopRegistration::Register(home.path(), QStringLiteral("/opt/zaq w/ZaqW"), &error)) << error.toStdString();
    QFile entry(home.filePath(QStringLiteral("applications/zaqw.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // "%f" stands outside the quotes, because the desktop entry format does not allow field codes
    // within a quoted argument.
    EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"/opt/zaq w/ZaqW\" %f\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("MimeType=application/x-zaq-report;")));
    QFile mime(home.filePath(QStringLiteral("mime/packages/zaqw-report.xml")));
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(mime.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("<comment>ZAQ-电子表</comment>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<glob pattern=\"*.rep\"/>")));
    // Quotes, "$" and "%" stay the program's own characters.
    EXPECT_EQ(CDesktopRegistration::QuotedExecArgument(QStringLiteral("/a\"$b%")), QStringLiteral("\"/a\\\\\"\\\\$b%%\""));
}

} // namespace
