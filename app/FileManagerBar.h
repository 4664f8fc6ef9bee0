#pragma once
// The main frame's file-manager bar (103, "文件管理器"): a dock that hosts the file-manager control, made on first
// use. Every call on the control is skipped while it does not exist; closing runs its close command and
// destroys it.
#include "app/IFileManagerControl.h"

#include <QDockWidget>

#include <functional>
#include <memory>

class CFileManagerBar : public QDockWidget
{
    Q_OBJECT

public:
    static constexpr int kBarId = 103;
    // The control's command that shows the user's own paths (personal profile "FileManager"/"PathUser").
    static constexpr int kUserPathsCommand = 11;

    using ControlFactory = std::function<std::unique_ptr<IFileManagerControl>()>;
    // The default factory makes the program's own control (CFileManagerView).
    explicit CFileManagerBar(QWidget* parent = nullptr, ControlFactory factory = {});
    ~CFileManagerBar() override;

    bool IsCreated() const { return m_pControl != nullptr; }
    IFileManagerControl* Control() const { return m_pControl.get(); }

    // Makes and initialises the control over the work folder; nothing when it exists. `handOver` is how it
    // hands files to the main window.
    void CreateControl(const QString& workDir, bool userPaths, IFileManagerControl::HandOver handOver);
    void RefreshControl();
    // The context command `number` (1..10) chosen from the file manager's menu.
    void RunContextCommand(int number);
    void AddFavourite(const QString& activeReport, const QString& path);
    void CloseControl();

private:
    ControlFactory m_makeControl;
    std::unique_ptr<IFileManagerControl> m_pControl;
    QWidget* m_pEmpty = nullptr;
};
