// The program's file dialog: the name checks of the modes over a fake file system, the type change that puts
// the type's extension on the name, the composed collecting command, and the Qt dialog's controls that the
// modes relabel and hide (this test fails loudly when Qt renames them).
#include "app/FileFolderDialog.h"
#include "app/FileNameCheck.h"
#include "app/MyFileDlg.h"
#include "model/UiHost.h"
#include "tests/dialogs/WidgetTestSupport.h"
#include "tests/app/ScriptedUi.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Stands in for the disk with sets of paths. Existing files, reports open in this program and
// files held by others are kept apart, so a test can set up each refusal by itself. Paths are
// compared exactly, including upper and lower case.
class CFakeFiles : public IFileNameSystem
{
public:
    bool Exists(const QString& path) const override { return files.contains(path); }
    bool IsReportOpen(const QString& path) const override { return open.contains(path); }
    // An empty optional means that nobody holds the file. Otherwise the result is the holder's
    // name, which the refusal message shows.
    std::optional<QString> LockHolder(const QString& path) const override
    {
        if (holders.contains(path))
            return holders.value(path);
        return std::nullopt;
    }
    // A successful rename moves the path within the set, so a test can look for both names
    // afterwards. A refused one changes nothing.
    bool Rename(const QString& path, const QString& hiddenPath) override
    {
        if (refuseRename)
            return false;
        files.remove(path);
        files.insert(hiddenPath);
        return true;
    }

    QSet<QString> files;
    QSet<QString> open;
    QHash<QString, QString> holders;
    bool refuseRename = false;
};

// Joins the name check to the fake files, scripted answers and a command runner that records what
// it is given. `check` is declared last because it is built from the members above it.
class FileNameCheckTest : public ::testing::Test
{
protected:
    CFakeFiles files;
    CScriptedUi ui;
    QStringList commands;
    // Commands are recorded before the result is decided, so a failing one is listed too. -1
    // stands for a command that failed, which any text containing BAD brings about.
    CFileNameCheck check{files, ui, [this](const QString& command) {
                             commands.push_back(command);
                             return command.contains(u"BAD"_qs) ? -1 : 0;
                         }};
};

} // namespace

TEST_F(FileNameCheckTest, SaveAsAddsTheReportExtensionAndAsksBeforeOverwriting)
{
    const CFileNameCheck::Result plain = check.Check(CFileNameCheck::SaveAs, u"/d/abc"_qs);
    EXPECT_TRUE(plain.accepted);
    // The name had no extension, so .REP is added in capitals; the existing /d/old.rep below keeps
    // its own.
    EXPECT_EQ(plain.path, u"/d/abc.REP"_qs);
    EXPECT_TRUE(ui.messages.isEmpty());
    // The folder of an accepted name is remembered with its closing slash. It is read through the
    // class, not through this `check` object.
    EXPECT_EQ(CFileNameCheck::RememberedFolder(), u"/d/"_qs);

    files.files = {u"/d/old.rep"_qs};
    ui.answer = IUiHost::Answer::No;
    EXPECT_FALSE(check.Check(CFileNameCheck::SaveAs, u"/d/old.rep"_qs).accepted);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages.at(0), u"/d/old.rep\r\n文件已经存在！\r\n\r\n是否覆盖？"_qs);
    ui.answer = IUiHost::Answer::Yes;
    EXPECT_TRUE(check.Check(CFileNameCheck::SaveAs, u"/d/old.rep"_qs).accepted);

    // A report open here, or in use elsewhere, is refused without the overwrite question.
    ui.messages.clear();
    // The file is still in `files` and the answer is still Yes, so the refusal comes from the open
    // report. The single message shows that the overwrite question was not asked as well.
    files.open = {u"/d/old.rep"_qs};
    EXPECT_FALSE(check.Check(CFileNameCheck::SaveAs, u"/d/old.rep"_qs).accepted);
    EXPECT_EQ(ui.messages, QStringList{u"/d/old.rep文件已打开，请保存为另一文件！"_qs});
    ui.messages.clear();
    // The open set is emptied first, so that the holder PC7 is the one remaining reason to refuse.
    files.open.clear();
    files.holders.insert(u"/d/old.rep"_qs, u"PC7"_qs);
    EXPECT_FALSE(check.Check(CFileNameCheck::SaveAs, u"/d/old.rep"_qs).accepted);
    EXPECT_EQ(ui.messages,
              QStringList{u"/d/old.rep\r\n本表已经被 PC7 使用！ 不能覆盖！\r\n\r\n请输入一个不同的文件名！"_qs});
}

TEST_F(FileNameCheckTest, SaveMovesTheOldFileAsideWithoutAQuestion)
{
    files.files = {u"/d/out.xls"_qs};
    const CFileNameCheck::Result saved = check.Check(CFileNameCheck::Save, u"/d/out.xls"_qs);
    EXPECT_TRUE(saved.accepted);
    EXPECT_TRUE(ui.messages.isEmpty());
    // movedAside is the caller's way back to the old contents: PutBack needs it if the write
    // fails.
    EXPECT_FALSE(saved.movedAside.isEmpty());
    EXPECT_TRUE(saved.movedAside.startsWith(u"/d/."_qs)) << "hidden, in the same folder";
    EXPECT_TRUE(files.files.contains(saved.movedAside));
    EXPECT_FALSE(files.files.contains(u"/d/out.xls"_qs));

    // Cannot move it: Yes refuses, No accepts.
    files.files = {u"/d/out.xls"_qs};
    files.refuseRename = true;
    ui.answer = IUiHost::Answer::Yes;
    EXPECT_FALSE(check.Check(CFileNameCheck::Save, u"/d/out.xls"_qs).accepted);
    ui.answer = IUiHost::Answer::No;
    EXPECT_TRUE(check.Check(CFileNameCheck::Save, u"/d/out.xls"_qs).accepted);
}

// Follows the whole path on a real disk: Save moves the old file aside, a write breaks off, and
// PutBack restores the old contents over what was written.
TEST(FileNameCheckRealFiles, AFailedWritePutsTheMovedFileBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"book.xls"_qs);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old contents");
    // Closing writes the contents out and frees the file before the check renames it.
    file.close();
    CProgramFileSystem files;
    CScriptedUi ui;
    CFileNameCheck check(files, ui);
    const CFileNameCheck::Result result = check.Check(CFileNameCheck::Save, path);
    ASSERT_TRUE(result.accepted);
    EXPECT_FALSE(QFile::exists(path));
    // The export writes a part of a file, then fails.
    QFile partial(path);
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    partial.write("half");
    partial.close();
    // The target exists at this point with the text "half", so PutBack has to replace it and not
    // just rename onto a free name.
    ASSERT_TRUE(CFileNameCheck::PutBack(result.movedAside, path));
    QFile back(path);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray("old contents"));
    EXPECT_FALSE(QFile::exists(result.movedAside));
}

TEST_F(FileNameCheckTest, MenuFilesAndCollectingConditions)
{
    // The first name has the wrong extension. The second has none, so .MNU is added, but no such
    // file exists yet. The two messages below come in that order.
    EXPECT_FALSE(check.Check(CFileNameCheck::MenuFile, u"/d/menu.txt"_qs).accepted);
    EXPECT_FALSE(check.Check(CFileNameCheck::MenuFile, u"/d/menu"_qs).accepted);
    EXPECT_EQ(ui.messages, (QStringList{u"请选择菜单文件<mnu>！"_qs, u"此菜单文件不存在，请重新选择！"_qs}));
    files.files = {u"/d/menu.MNU"_qs};
    EXPECT_EQ(check.Check(CFileNameCheck::MenuFile, u"/d/menu"_qs).path, u"/d/menu.MNU"_qs);

    // A blank condition runs nothing; a condition appends from the file through one command.
    EXPECT_TRUE(check.Check(CFileNameCheck::CollectWithCondition, u"/d/a.rep"_qs, u"   "_qs).accepted);
    EXPECT_TRUE(commands.isEmpty());
    EXPECT_TRUE(check.Check(CFileNameCheck::CollectWithCondition, u"/d/a.rep"_qs, u" A1>0 "_qs).accepted);
    // The condition loses its outer spaces, the path is put in quotes and the command ends with a
    // carriage return and line feed.
    EXPECT_EQ(commands, QStringList{u"APPEND FROM \"/d/a.rep\" FOR A1>0\r\n"_qs});
    ui.messages.clear();
    // The runner answers -1 for this condition, which turns an otherwise good file into a refusal
    // with a message.
    EXPECT_FALSE(check.Check(CFileNameCheck::CollectWithCondition, u"/d/a.rep"_qs, u"BAD"_qs).accepted);
    EXPECT_EQ(ui.messages, QStringList{u"采集条件错误"_qs});

    // A path that would break out of the command's quotes is refused before anything runs.
    commands.clear();
    ui.messages.clear();
    // The path is placed between quotes on a single command line, so a quote would end it early
    // and a carriage return or line feed would split the command. Each of the three gives one
    // message and sends nothing.
    for (const QString& path : {u"/d/a\".rep"_qs, u"/d/a\r.rep"_qs, u"/d/a\n.rep"_qs})
        EXPECT_FALSE(check.Check(CFileNameCheck::CollectWithCondition, path, u"A1>0"_qs).accepted);
    EXPECT_TRUE(commands.isEmpty());
    EXPECT_EQ(ui.messages.size(), 3);
    EXPECT_EQ(ui.messages.value(0), u"无效的路径或文件名!"_qs);
}

TEST(FileNameForTypeTest, TheTypesExtensionReplacesTheNames)
{
    // The extension is taken from the pattern in the type's brackets. *.* leaves the name alone,
    // an empty name stays empty, and the leading dot of .profile does not start an extension, so
    // .txt is added after it.
    const struct
    {
        QString name, type, expected;
    } cases[] = {
        {u"book.rep"_qs, u"Excel文件(*.xlsx)"_qs, u"book.xlsx"_qs},
        {u"book.rep"_qs, u"Excel文件(*.xls)"_qs, u"book.xls"_qs},
        {u"book"_qs, u"报表文件(*.rep)"_qs, u"book.rep"_qs},
        {u"book.rep"_qs, u"所有文件(*.*)"_qs, u"book.rep"_qs},
        {u".profile"_qs, u"文本文件(*.txt)"_qs, u".profile.txt"_qs},
        {QString(), u"报表文件(*.rep)"_qs, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileNameCheck::NameForType(c.name, c.type), c.expected) << c.type.toStdString();
}

TEST(MyFileDlgTest, TheModesFindTheQtControlsTheyChange)
{
    EnsureApplication();
    // The filter string holds pairs of text and pattern separated by bars and closed by two bars.
    // Three pairs give the three name filters counted below.
    CMyFileDlg dialog(false, u"*.rep"_qs, QString(), u"报表文件(*.rep)|*.rep|Excel文件(*.xlsx)|*.xlsx|所有文件(*.*)|*.*||"_qs);
    for (const QString& name : CMyFileDlg::ControlNames())
        EXPECT_NE(dialog.findChild<QWidget*>(name), nullptr) << "Qt renamed " << name.toStdString();
    EXPECT_EQ(dialog.nameFilters().size(), 3);
    // A name that matches no control makes the call return false, so a control renamed by Qt does
    // not go unnoticed.
    EXPECT_FALSE(CMyFileDlg::HideControls(dialog, {u"noSuchControl"_qs}));

    // Choosing a type changes the typed name's extension.
    dialog.FileNameEdit()->setText(u"book.rep"_qs);
    dialog.selectNameFilter(u"Excel文件(*.xlsx)"_qs);
    // Selecting a filter from code does not send the signal that a user's choice sends, so the
    // test sends it by hand.
    Q_EMIT dialog.filterSelected(u"Excel文件(*.xlsx)"_qs);
    EXPECT_EQ(dialog.FileNameEdit()->text(), u"book.xlsx"_qs);
    Q_EMIT dialog.filterSelected(u"所有文件(*.*)"_qs);
    EXPECT_EQ(dialog.FileNameEdit()->text(), u"book.xlsx"_qs);

    dialog.SetMode(CFileNameCheck::SaveAs);
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept), u"另存为"_qs);
    EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), u"保存在"_qs);

    CMyFileDlg collect(true, u"*.rep"_qs, QString(), u"报表文件(*.rep)|*.rep||"_qs);
    // The condition is set before the mode, and the edit found after SetMode already shows it.
    collect.SetCondition(u"A1>0"_qs);
    collect.SetMode(CFileNameCheck::CollectWithCondition);
    ASSERT_NE(collect.ConditionEdit(), nullptr);
    EXPECT_EQ(collect.ConditionEdit()->text(), u"A1>0"_qs);
    EXPECT_EQ(collect.labelText(QFileDialog::Accept), u"采集"_qs);

    CMyFileDlg folder(true, QString(), QString(), QString());
    folder.SetFolder(QDir::tempPath());
    folder.SetMode(CFileNameCheck::SetFolder);
    ASSERT_NE(folder.FolderEdit(), nullptr);
    EXPECT_FALSE(folder.FolderEdit()->isEnabled());
    // The dialog is never shown, so isVisible would be false for every control. isHidden tells
    // whether this one was hidden explicitly.
    EXPECT_TRUE(folder.FileNameEdit()->isHidden());
    EXPECT_EQ(folder.labelText(QFileDialog::Accept), u"设置路径"_qs);
}

TEST(MyFileDlgTest, TypedNameIsCheckedBeforeTheDialogCloses)
{
    EnsureApplication();
    QTemporaryDir folder;
    CMyFileDlg dialog(false, u"*.rep"_qs, QString(), u"报表文件(*.rep)|*.rep||"_qs);
    dialog.setDirectory(folder.path());
    dialog.SetMode(CFileNameCheck::SaveAs);
    dialog.FileNameEdit()->setText(u"abc"_qs);
    // accept is called directly, without running the dialog. The typed abc passes the SaveAs
    // check, becomes abc.REP and is joined to the dialog's folder; the file does not have to
    // exist.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Chosen().path, QDir(folder.path()).filePath(u"abc.REP"_qs));
}

TEST(FileFolderDialogTest, EveryChosenReportComesBackWithItsFullPath)
{
    EnsureApplication();
    QTemporaryDir folder;
    QStringList names;
    for (int i = 0; i < 300; ++i) {
        // Numbers are padded to three digits, so the names run from r000.rep to r299.rep.
        const QString name = QStringLiteral("r%1.rep").arg(i, 3, 10, QLatin1Char('0'));
        QFile file(folder.filePath(name));
        // The files are really created, since the dialog is in the mode for existing files. Each
        // stays empty and is closed at the end of its turn.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        names.push_back(name);
    }
    CFileFolderDialog dialog(u"(*.rep)|*.rep||"_qs);
    dialog.setDirectory(folder.path());
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
    // Several names are typed into Qt's name field as quoted strings with spaces between them, as
    // in "r000.rep" "r001.rep".
    QStringList quoted;
    for (const QString& name : names)
        quoted.push_back(u'"' + name + u'"');
    dialog.findChild<QLineEdit*>(u"fileNameEdit"_qs)->setText(quoted.join(u' '));
    const QStringList paths = dialog.PathNames();
    // The count must hold before front and back are read, as neither may be called on an empty
    // list. The paths come back in the order typed.
    ASSERT_EQ(paths.size(), 300);
    EXPECT_EQ(paths.front(), QDir(folder.path()).filePath(u"r000.rep"_qs));
    EXPECT_EQ(paths.back(), QDir(folder.path()).filePath(u"r299.rep"_qs));
}
