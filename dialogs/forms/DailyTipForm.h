#pragma once
// The tip of the day (dialog 107 "日积月累"): the tip (1004), the box "在开始时启动日积月累" (1001), "下一个"
// (1002) and "关闭" (OK). A tips file whose creation time differs from the stored one starts from its first
// tip. "关闭" stores whether the tips show at start-up; every end of the dialog stores the position.
#include "dialogs/forms/DialogForm.h"
#include "dialogs/forms/TipFileReader.h"
#include "model/EditDialogFields.h"

#include <QDateTime>

class CConfigProfile;

class CDailyTipForm : public CDialogForm
{
public:
    static constexpr int kStartUpId = 1001;
    static constexpr int kNextId = 1002;
    static constexpr int kTipId = 1004;
    static constexpr int kHeadingText = 110;     // "你知道吗..."
    static constexpr int kNoFileText = 111;      // "日积月累文件不存在或目录错误！"
    static constexpr int kReadFailedText = 112;  // "读取日积月累文件失败！"

    explicit CDailyTipForm(DailyTipFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;
    // The dialog ends (by "关闭" or Esc): keeps the position of the next tip.
    void Close();

    // The C library's 24-character text of a time in the C locale: "Thu Dec  5 09:03:07 2024".
    static QString CTimeText(const QDateTime& time);
    // The creation time of a file (its last change where the file system keeps no birth time), as CTimeText.
    static QString CreationText(const QString& path);
    // The tips file of a work directory and interface language.
    static QString TipsPath(const QString& workDir, const QString& language);
    // The settings of the section "Tip" of the system profile.
    static void LoadSettings(const CConfigProfile& profile, DailyTipFields& fields);
    static void StoreSettings(CConfigProfile& profile, const DailyTipFields& fields);

private:
    void ShowNextTip(IDialogControls& controls);

    DailyTipFields& m_fields;
    CTipFileReader m_reader;
    bool m_opened = false;
};
