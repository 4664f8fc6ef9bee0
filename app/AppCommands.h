#pragma once
// The application's own menu commands, without a window: the tool programs, the secondary-development editor,
// the maker's home page, the tip of the day and the log of formulas and commands. A tool's command text comes
// from the system profile's section "Tools" under the tool's entry (the entry's name when the profile has
// none), the home page's address from its entry "HomePage". Programs start through CProgramStarter, the
// dialogs through the dialog seam, boxes (captioned with the program's name) through `showBox`.
#include "app/ProgramStarter.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

class CConfigProfile;
class IAppDialogs;

class CAppCommands
{
public:
    static constexpr int kHomePage = 33272;
    static constexpr int kDailyTip = 33231;
    static constexpr int kEditor = 33209;
    static constexpr int kLog = 33297;

    struct Environment
    {
        CProgramStarter starter;
        IAppDialogs& dialogs;
        CConfigProfile* profile = nullptr;
        QString programDir;
        QString workDir;
        QString languageCode;
        QString errorLogPath;
        std::function<void(const QString& text)> showBox;
        std::function<void(const QUrl& address)> openUrl;
    };

    static const QString kToolsSection;
    static const QString kHomePageEntry;
    static const QString kEditorName;

    explicit CAppCommands(Environment environment) : m_env(std::move(environment)) {}

    // The commands that start a tool program, in menu order.
    static std::vector<int> ToolCommands();
    // The command text of `command`'s tool; none for a command that starts no tool.
    std::optional<QString> ToolCommandText(int command) const;

    // Each false when nothing started or opened (the box has told why).
    bool StartTool(int command) const;
    // The editor beside the program, with the interface language as its argument.
    bool StartEditor() const;
    bool OpenHomePage() const;
    // The tip of the day; what the dialog leaves is kept in the profile.
    void ShowDailyTip() const;
    void ShowLog() const;

private:
    Environment m_env;
};
