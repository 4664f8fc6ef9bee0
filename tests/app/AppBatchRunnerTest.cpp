// Running a batch file for the application: what an unreadable, empty, runnable, failing or throwing file
// leaves in the message boxes and the status bar, and the command and mode bit the interpreter is given.
#include "app/AppBatchRunner.h"
#include "tests/app/ScriptedUi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const QString kCannotOpen = u"不能打开指定的文件! 批命令执行将终止。"_qs;
const QString kBatchDone = u"批命令执行完毕"_qs;

enum class Interpreter { Succeeds, Fails, Throws };

struct RunCase
{
    const char* what;
    QByteArray content; // none: no file
    Interpreter interpreter;
    bool ran;
    bool commandGiven;
    QString message;
    QString status;
};

} // namespace

TEST(AppBatchRunnerTest, FilesRunAsDoCommandsInBatchMode)
{
    QTemporaryDir folder;
    const RunCase cases[] = {
        {"a missing file", QByteArray(), Interpreter::Succeeds, false, false, kCannotOpen, u"前"_qs},
        {"an empty file", QByteArray(""), Interpreter::Succeeds, false, false, QString(), u"前"_qs},
        {"a file that runs", QByteArray("display 1\n"), Interpreter::Succeeds, true, true, QString(), kBatchDone},
        {"a run that fails", QByteArray("x\n"), Interpreter::Fails, false, true, QString(), u"前"_qs},
        {"a run that throws", QByteArray("x\n"), Interpreter::Throws, false, true, kCannotOpen, u"前"_qs},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(u"run.shl"_qs);
        QFile::remove(path);
        if (!c.content.isNull()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        CScriptedUi ui;
        ui.status = u"前"_qs;
        QStringList commands;
        quint8 modeBit = 0;
        const CAppBatchRunner runner(ui, [&](const QString& command, quint8 bit) {
            commands.push_back(command);
            modeBit = bit;
            if (c.interpreter == Interpreter::Throws)
                throw std::runtime_error("interpreter stopped");
            return c.interpreter == Interpreter::Fails ? -1 : 1;
        });
        EXPECT_EQ(runner.Run(path), c.ran);
        EXPECT_EQ(commands, c.commandGiven ? QStringList{u"do \""_qs + path + u"\""_qs} : QStringList());
        if (c.commandGiven) {
            EXPECT_EQ(modeBit, IShlInterpreter::kModeBatch);
        }
        EXPECT_EQ(ui.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(ui.status, c.status);
    }
}

TEST(AppBatchRunnerTest, TheComposedCommandTakesNoPathThatWouldAddCommands)
{
    EXPECT_EQ(CAppBatchRunner::DoCommand(u"/w/月报 1.shl"_qs), u"do \"/w/月报 1.shl\""_qs);
    for (const QString& path : {u"/w/a\".shl"_qs, u"/w/a\r.shl"_qs, u"/w/a\nclose all.shl"_qs})
        EXPECT_FALSE(CAppBatchRunner::DoCommand(path).has_value());
}
