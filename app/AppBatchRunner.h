#pragma once
// Runs a batch file for the application: a file that cannot be read says so, an empty one is passed over in
// silence, any other runs as the command `do "<path>"` with the interpreter in batch mode for the run. The
// interpreter comes through a runner, messages and the status text through the message seam.
#include "model/IShlInterpreter.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class IUiHost;

class CAppBatchRunner
{
public:
    static constexpr quint8 kBatchModeBit = IShlInterpreter::kModeBatch;

    // Runs `command` with `modeBit` set in the interpreter's mode and the mode put back afterwards; -1 when it
    // failed.
    using CommandRun = std::function<int(const QString& command, quint8 modeBit)>;

    CAppBatchRunner(IUiHost& ui, CommandRun run) : m_ui(ui), m_run(std::move(run)) {}

    // True when the file ran to its end: "批命令执行完毕" in the status bar. A file that cannot be opened or a
    // run that throws: "不能打开指定的文件! 批命令执行将终止。". A path that would break the command:
    // "无效的路径或文件名!". An empty file: false, no message.
    bool Run(const QString& path) const;

    // `do "<path>"`; none when the path holds a quotation mark or a line end.
    static std::optional<QString> DoCommand(const QString& path);

private:
    IUiHost& m_ui;
    CommandRun m_run;
};
