#pragma once
// The formula and command log (dialog 600 "公式与命令的日志文件"): edit 601 shows the error log, "清除" (602)
// deletes it. A log that begins with FF FE is UTF-16LE; an older one without the mark is shown as code page
// 936 text and left as it is. A file that cannot be read shows 62340.
#include "dialogs/forms/DialogForm.h"

#include <functional>

class CLogFileForm : public CDialogForm
{
public:
    static constexpr int kTextId = 601;
    static constexpr int kClearId = 602;
    static constexpr int kSaveId = 1104;
    static constexpr int kReadFailedText = 62340; // "读日志文件<zaqerr.log>错误！"

    // `logCleared` tells the log writer that its next entry starts a new file.
    CLogFileForm(const QString& logPath, std::function<void()> logCleared);

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

    // The text of the log at `path`: empty when there is none, nullopt when it cannot be read.
    static std::optional<QString> ReadLog(const QString& path);

    const QString& LogPath() const { return m_logPath; }

private:
    void Clear(IDialogControls& controls);

    QString m_logPath;
    std::function<void()> m_logCleared;
};
