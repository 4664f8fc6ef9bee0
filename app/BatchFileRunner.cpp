#include "app/BatchFileRunner.h"

#include "app/FileNameCheck.h"
#include "model/UiHost.h"

#include <QFile>

#include <exception>

namespace {

const QString kCannotOpen = QStringLiteral("不能打开指定的文件! 批命令执行将终止。");
const QString kBatchDone = QStringLiteral("批命令执行完毕");
const QString kBadPath = QStringLiteral("无效的路径或文件名!");

} // namespace

std::optional<QString> CBatchFileRunner::DoCommand(const QString& path)
{
    if (!CFileNameCheck::IsCommandSafePath(path))
        return std::nullopt;
    return QStringLiteral("do \"%1\"").arg(path);
}

bool CBatchFileRunner::Run(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_ui.ShowMessage(kCannotOpen);
        return false;
    }
    const bool empty = file.size() == 0;
    file.close();
    if (empty)
        return false;
    const std::optional<QString> command = DoCommand(path);
    if (!command) {
        m_ui.ShowMessage(kBadPath);
        return false;
    }
    try {
        if (m_run(*command, kBatchModeBit) == -1)
            return false; // the interpreter's error text stays in the status bar
    } catch (const std::exception&) {
        m_ui.ShowMessage(kCannotOpen);
        return false;
    }
    m_ui.SetStatusText(kBatchDone);
    return true;
}
