/*
 * Bundles the pivot view with the message boxes and file dialog it works with, and registers the
 * bundle as the browser of CBrowseCommand. The installed object lives in a function-local static,
 * so it outlasts the call.
 */
#include "app/PivotBrowserInstall.h"

#include "app/QtFileChoices.h"
#include "dialogs/base/QtMessageBoxes.h"
#include "dialogs/formula/PivotBrowser.h"

#include <memory>

namespace {

class CWindowedPivotBrowser : public IAreaBrowser
{
public:
    explicit CWindowedPivotBrowser(QWidget* mainWindow)
        : m_messages(mainWindow), m_files(mainWindow), m_pivot(m_files, m_messages, mainWindow)
    {
    }
    void ShowAreas(CTable& table, const std::vector<std::optional<SheetRect>>& areas, const QStringList& titles) override
    {
        m_pivot.ShowAreas(table, areas, titles);
    }

private:
    CQtMessageBoxes m_messages;
    CQtFileChoices m_files;
    // Declared last because it is constructed from the two members above; it is also destroyed
    // before them.
    CPivotBrowser m_pivot;
};

} // namespace

void InstallPivotBrowser(QWidget* mainWindow)
{
    static std::unique_ptr<CWindowedPivotBrowser> browser;
    // Unregisters the old browser before the assignment below destroys it, so a repeated install
    // leaves no dangling pointer.
    CBrowseCommand::InstallBrowser(nullptr);
    browser = std::make_unique<CWindowedPivotBrowser>(mainWindow);
    CBrowseCommand::InstallBrowser(browser.get());
}
