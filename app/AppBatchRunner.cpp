#include "app/AppBatchRunner.h"

#include "app/FileNameCheck.h"
#include "model/StringTable.h"
#include "model/UiHost.h"

#include <QFile>

#include <exception>

namespace {

constexpr int kBadPathId = 63086;    // "无效的路径或文件名!"
constexpr int kCannotOpenId = 63088; // "不能打开指定的文件! 批命令执行将终止。"
constexpr int kBatchDoneId = 63089;  // "批命令执行完毕"

} // namespace

std::optional<QString> CAppBatchRunner::DoCommand(const QString& path)
{
    if (!CFileNameCheck::IsCommandSafePath(path))
        return std::nullopt;
    return QStringLiteral("do \"%1\"").arg(path);
}

bool CAppBatchRunner::Run(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_ui.ShowMessage(LoadResString(kCannotOpenId));
        return false;
    }
    const bool empty = file.size() == 0;
    file.close();
    if (empty)
        return false;
    const std::optional<QString> command = DoCommand(path);
    if (!command) {
        m_ui.ShowMessage(LoadResString(kBadPathId));
        return false;
    }
    try {
        if (m_run(*command, kBatchModeBit) == -1)
            return false; // the interpreter's error text stays in the status bar
    } catch (const std::exception&) {
        m_ui.ShowMessage(LoadResString(kCannotOpenId));
        return false;
    }
    m_ui.SetStatusText(LoadResString(kBatchDoneId));
    return true;
}
