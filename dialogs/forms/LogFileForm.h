#pragma once
// The formula and command log (dialog 600 "公式与命令的日志文件"): edit 601 shows the error log, "清除" (602)
// deletes it, "保存" (1104) copies it to a text file the user chooses. A log that begins with FF FE is
// UTF-16LE; an older one without the mark is shown as code page 936 text and left as it is. A file that cannot
// be read shows 62340.
#include "dialogs/forms/DialogForm.h"
#include "dialogs/forms/FileChoiceSeam.h"

#include <functional>

class CLogFileForm : public CDialogForm
{
public:
    static constexpr int kTextId = 601;
    static constexpr int kClearId = 602;
    static constexpr int kSaveId = 1104;
    static constexpr int kReadFailedText = 62340; // "读日志文件<zaqerr.log>错误！"
    static constexpr int kSaveFailedText = 62629; // "保存文件失败！"
    static constexpr int kNewFileText = 62132;    // "新文件"
    static constexpr int kTextFilterText = 62087; // "文本文件(*.txt)|*.txt||"
    static constexpr int kSaveAsTitleText = 62134; // "保存为"

    // `logCleared` tells the log writer that its next entry starts a new file; `files` answers "保存" (none:
    // every choice is cancelled).
    CLogFileForm(const QString& logPath, std::function<void()> logCleared, IFileChoiceSeam* files = nullptr);

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

    // The text of the log at `path`: empty when there is none, nullopt when it cannot be read.
    static std::optional<QString> ReadLog(const QString& path);
    // Copies the log at `logPath` to `target` through a temporary file and a rename. Nothing to copy (no log)
    // or the log itself as the target count as done; false when the copy could not be written.
    static bool CopyLog(const QString& logPath, const QString& target);

    const QString& LogPath() const { return m_logPath; }

private:
    void Clear(IDialogControls& controls);
    void Save(IDialogControls& controls);

    QString m_logPath;
    std::function<void()> m_logCleared;
    IFileChoiceSeam* m_pFiles;
};
