// Custom menus: the menu file reader in both layouts, the keys and ids of the entries, the menu bar built from
// the example file, an entry run as a temporary batch file, and the return to the standard menu.
#include "app/MainFrame.h"
#include "app/UserMenuTable.h"
#include "model/CodePageConverter.h"
#include "model/GlobalServices.h"
#include "tests/fakes/FakeDialogs.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes menu files field by field.
class CMenuFileWriter
{
public:
    // A wide file starts with the bytes FF FE, the mark of little-endian UTF-16; the code page
    // layout has no mark. The command width is a parameter because the two layouts of the file
    // differ in it.
    CMenuFileWriter(bool wide, int commandWidth) : m_wide(wide), m_commandWidth(commandWidth)
    {
        if (wide)
            m_bytes.append("\xFF\xFE", 2);
    }
    // Appends one field of fixed width, filled up with zeros. The width counts UTF-16 units in a
    // wide file and bytes otherwise, so a header of 20 takes 40 bytes or 20. resize() also cuts
    // longer text without notice, so test texts must fit their fields.
    void Field(const QString& text, int width)
    {
        QByteArray field;
        if (m_wide) {
            for (QChar unit : text) {
                field.append(char(unit.unicode() & 0xFF));
                field.append(char(unit.unicode() >> 8));
            }
            field.resize(width * 2, '\0');
        } else {
            // Converted before it is padded, because a Chinese character takes two bytes in code
            // page 936: "表页汇总" fills 8 of the 20 bytes of a caption.
            field = CCodePageConverter::WideToAnsi(text);
            field.resize(width, '\0');
        }
        m_bytes.append(field);
    }
    // The closing "END" is written with this too, so the trailer is as wide as the header.
    void Header(const QString& text) { Field(text, 20); }
    // The records are flat; the children count alone makes the tree. A record with 2 children
    // claims the next two records at its level below, so parents must be written before their
    // children and the counts must agree with what follows.
    void Record(const QString& caption, const QString& command, const QString& prompt, int children)
    {
        Field(caption, 20);
        Field(u"01"_qs, 2);
        Field(command, m_commandWidth);
        Field(prompt, 100);
        Field(QString::number(children), 3);
    }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    bool m_wide;
    int m_commandWidth;
    QByteArray m_bytes;
};

// The example: menu "报表" with "打开" and "计算", then the plain command "退出".
QByteArray ExampleFile()
{
    CMenuFileWriter file(true, 4096);
    // The 2 counts the top-level entries "报表" and "退出", not the four records in the file.
    file.Header(u"MENU2"_qs);
    file.Record(u"报表"_qs, QString(), QString(), 2);
    file.Record(u"打开"_qs, u"open \"/d/月报.rep\"\r\n"_qs, u"打开月报"_qs, 0);
    file.Record(u"计算"_qs, u"recal\r\n"_qs, u"整表重算"_qs, 0);
    file.Record(u"退出"_qs, u"exit\r\n"_qs, u"退出系统"_qs, 0);
    file.Header(u"END"_qs);
    return file.Bytes();
}

} // namespace

// Each level adds a letter, and -1 marks a level that is not used. The ids checked here follow
// base 26 above 40000, with the first letter counted from 1 once the key has more than one letter:
// "AA" is 26, "AAA" is 676, and "LLL" is 12 * 676 + 11 * 26 + 11 = 8409, hence 48409. This keeps
// keys of different length from sharing an id.
TEST(UserMenuTableTest, KeysAndIdsOfTheEntries)
{
    EXPECT_EQ(CUserMenuTable::MakeCustomMenuKey(0, -1, -1), u"A"_qs);
    EXPECT_EQ(CUserMenuTable::MakeCustomMenuKey(0, 0, -1), u"AA"_qs);
    EXPECT_EQ(CUserMenuTable::MakeCustomMenuKey(0, 0, 0), u"AAA"_qs);
    EXPECT_EQ(CUserMenuTable::MakeCustomMenuKey(11, 11, 11), u"LLL"_qs);
    EXPECT_TRUE(CUserMenuTable::MakeCustomMenuKey(-1, 0, 0).isEmpty());
    // A sub-item without an item above it has no key, and neither has index 12, since "L" for
    // index 11 is the last letter.
    EXPECT_TRUE(CUserMenuTable::MakeCustomMenuKey(0, -1, 2).isEmpty());
    EXPECT_TRUE(CUserMenuTable::MakeCustomMenuKey(12, -1, -1).isEmpty());
    EXPECT_EQ(CUserMenuTable::IdOfKey(u"B"_qs), 40001);
    EXPECT_EQ(CUserMenuTable::IdOfKey(u"AA"_qs), 40026);
    EXPECT_EQ(CUserMenuTable::IdOfKey(u"AAA"_qs), 40676);
    EXPECT_EQ(CUserMenuTable::IdOfKey(u"LLL"_qs), 48409);
    for (const QString& key : {u"C"_qs, u"AB"_qs, u"LK"_qs, u"ABC"_qs, u"LLL"_qs})
        EXPECT_EQ(CUserMenuTable::KeyOfId(CUserMenuTable::IdOfKey(key)), key);
    EXPECT_EQ(CUserMenuTable::CustomMenuKeyLevel(u"ABCD"_qs), -1);
    EXPECT_EQ(CUserMenuTable::CustomMenuKeyLevel(u"AB"_qs), 2);
}

TEST(UserMenuTableTest, ReadsBothLayoutsAndStopsOnDamage)
{
    CUserMenuTable table;
    ASSERT_EQ(table.ParseMenuBytes(ExampleFile()), 0);
    ASSERT_EQ(table.Menus().size(), 2u);
    EXPECT_EQ(table.Menus()[0].entry.caption, u"报表"_qs);
    ASSERT_EQ(table.Menus()[0].items.size(), 2u);
    EXPECT_EQ(table.Menus()[0].items[1].entry.command, u"recal\r\n"_qs);
    EXPECT_EQ(table.FindByKey(u"B"_qs)->prompt, u"退出系统"_qs);

    // Code page 936 with long commands (header number above 100), a sub-item under an item.
    CMenuFileWriter ansi(false, 4096);
    // The header says 101 and one menu comes out, so the hundred marks the long commands and the
    // rest is the count. The same table is parsed again, and its size of 1 shows that the earlier
    // two menus were replaced.
    ansi.Header(u"MENU101"_qs);
    ansi.Record(u"数据"_qs, QString(), QString(), 1);
    ansi.Record(u"汇总"_qs, QString(), QString(), 1);
    ansi.Record(u"表页汇总"_qs, u"total\r\n"_qs, u"汇总表页"_qs, 0);
    ansi.Header(u"END"_qs);
    ASSERT_EQ(table.ParseMenuBytes(ansi.Bytes()), 0);
    ASSERT_EQ(table.Menus().size(), 1u);
    EXPECT_EQ(table.FindByKey(u"AAA"_qs)->caption, u"表页汇总"_qs);
    EXPECT_EQ(table.FindByKey(u"AAA"_qs)->command, u"total\r\n"_qs);

    // Damage: no "MENU", no "END", a huge count on a small file (at once, not a billion empty records).
    CMenuFileWriter notMenu(false, 512);
    notMenu.Header(u"HELLO"_qs);
    EXPECT_EQ(table.ParseMenuBytes(notMenu.Bytes()), CUserMenuTable::kNotMenuFile);
    // The trailer is 20 units of two bytes, so exactly 40 bytes are swapped for zeros. The length
    // stays the same, which makes the reader fail on the trailer's content and not on the end of
    // the file.
    QByteArray noEnd = ExampleFile();
    noEnd.chop(40);
    noEnd.append(QByteArray(40, '\0'));
    EXPECT_EQ(table.ParseMenuBytes(noEnd), CUserMenuTable::kBadTrailer);
    QByteArray huge("MENU999999999");
    huge.resize(100, '\0');
    EXPECT_EQ(table.ParseMenuBytes(huge), CUserMenuTable::kBadTrailer);
    // Three bytes cannot fill a header, so this ends as a short file before the "MENU" check
    // matters.
    EXPECT_EQ(table.ParseMenuBytes(QByteArray("MEN")), CUserMenuTable::kEndOfFile);
}

class CustomMenuFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        path = folder.filePath(u"example.mnu"_qs);
        // The file object is local, so its destructor closes the file and flushes the bytes before
        // the test body loads the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ExampleFile());
    }

    QTemporaryDir folder;
    QString path;
};

TEST_F(CustomMenuFrameTest, TheExampleFileBecomesTheMenuBarAndItsEntriesRun)
{
    CMainFrame frame;
    ASSERT_EQ(frame.LoadCustomMenu(path), 1);
    EXPECT_TRUE(frame.IsCustomMenu());
    const QList<QAction*> bar = frame.menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), u"报表"_qs);
    ASSERT_NE(bar[0]->menu(), nullptr);
    const QList<QAction*> items = bar[0]->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    // The ids are those of the keys: "AA" gives 40026, "AB" gives 40027, and the second top-level
    // entry "B" gives 40001.
    EXPECT_EQ(items[0]->data().toInt(), 40026);
    EXPECT_EQ(items[1]->data().toInt(), 40027);
    EXPECT_EQ(bar[1]->text(), u"退出"_qs);
    EXPECT_EQ(bar[1]->data().toInt(), 40001);

    // An entry runs its command text as a temporary batch file, gone afterwards.
    QString command;
    QByteArray written;
    // The runner has to read the batch file while it is being called, because the file is gone
    // once trigger() returns. It only records and returns 0, so no command is really carried out.
    frame.SetCommandRunner([&](const QString& text) {
        command = text;
        const QRegularExpressionMatch match = QRegularExpression(u"^do \"(.+)\"$"_qs).match(text);
        if (match.hasMatch()) {
            QFile file(match.captured(1));
            if (file.open(QIODevice::ReadOnly))
                written = file.readAll();
        }
        return 0;
    });
    items[1]->trigger();
    const QRegularExpressionMatch match = QRegularExpression(u"^do \"(.+/she[^/]*\\.shl)\"$"_qs).match(command);
    ASSERT_TRUE(match.hasMatch()) << command.toStdString();
    // The length is given because the text holds zero bytes and would otherwise end at the first
    // one. 16 is the two-byte mark plus seven characters of two bytes each, "recal" with its line
    // end.
    EXPECT_EQ(written, QByteArray("\xFF\xFEr\0e\0c\0a\0l\0\r\0\n\0", 16));
    EXPECT_FALSE(QFileInfo::exists(match.captured(1)));

    // 33326 returns to the standard menu.
    EXPECT_TRUE(frame.ExecuteCommand(33326));
    EXPECT_FALSE(frame.IsCustomMenu());
    EXPECT_EQ(frame.CurrentMenu(), CMenuTable::kNoReportMenu);
    EXPECT_EQ(frame.menuBar()->actions().first()->text(), u"文件(&F)"_qs);
}

// 33268 on the real frame: the dialog's file becomes the menu bar and the remembered file.
TEST_F(CustomMenuFrameTest, TheCustomMenuCommandLoadsTheChosenFile)
{
    CMainFrame frame;
    // The current folder belongs to the whole process, so it is saved here and put back after the
    // command, whatever the command did to it.
    const QString workingFolder = QDir::currentPath();
    auto dialogs = std::make_unique<CFakeAppDialogs>();
    // The answer has to be scripted before the fake is moved into the global services. It is taken
    // out again after the command so that later tests do not meet it.
    dialogs->Script("AskCustomMenu", CustomMenuFields{0, path});
    GlobalServices().SetAppDialogs(std::move(dialogs));
    EXPECT_TRUE(frame.ExecuteCommand(33268));
    GlobalServices().SetAppDialogs(nullptr);
    QDir::setCurrent(workingFolder);
    EXPECT_TRUE(frame.IsCustomMenu());
    EXPECT_EQ(frame.RememberedMenuFile(), path);
    EXPECT_EQ(frame.menuBar()->actions().first()->text(), u"报表"_qs);
}

TEST_F(CustomMenuFrameTest, ABadFileLeavesTheBarAsItWas)
{
    CMainFrame frame;
    const QString bad = folder.filePath(u"bad.mnu"_qs);
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A hundred bytes are more than a header needs, so the file is refused for its content and not
    // for being too short.
    file.write(QByteArray(100, 'x'));
    file.close();
    EXPECT_EQ(frame.LoadCustomMenu(bad), 0);
    EXPECT_FALSE(frame.IsCustomMenu());
    EXPECT_EQ(frame.menuBar()->actions().first()->text(), u"文件(&F)"_qs);
    EXPECT_TRUE(frame.PromptText().contains(u"此文件非菜单资源文件!"_qs)) << frame.PromptText().toStdString();
    EXPECT_EQ(frame.LoadCustomMenu(folder.filePath(u"missing"_qs)), 0);
    EXPECT_EQ(frame.PromptText(), u"此自定义菜单文件不存在！"_qs);
    // An empty path asks for the standard menu; with that menu already up the call still reports
    // success.
    EXPECT_EQ(frame.LoadCustomMenu(QString()), 1) << "nothing to return from";
}

TEST_F(CustomMenuFrameTest, MoreThanTwelveMenusAreRefusedWithTheBarKept)
{
    CMenuFileWriter wide(true, 4096);
    // The header's 13 agrees with the thirteen records and the trailer is in place, so the number
    // of menus is the only reason to refuse the file. Twelve is the limit that the key letters "A"
    // to "L" allow.
    wide.Header(u"MENU13"_qs);
    for (int i = 0; i < 13; ++i)
        wide.Record(QStringLiteral("菜单%1").arg(i), u"exit\r\n"_qs, QString(), 0);
    wide.Header(u"END"_qs);
    const QString many = folder.filePath(u"many.mnu"_qs);
    QFile file(many);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wide.Bytes());
    file.close();
    CMainFrame frame;
    EXPECT_EQ(frame.LoadCustomMenu(many), 0);
    EXPECT_FALSE(frame.IsCustomMenu());
    EXPECT_EQ(frame.menuBar()->actions().first()->text(), u"文件(&F)"_qs);
}
