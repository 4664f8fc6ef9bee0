/*
 * Checks how a command id travels along a chain of targets: view, document, frame, main frame,
 * application. Each target owns a table of handlers and update rules, and the route looks through
 * these tables in that order, both to run a command and to work out how its menu item looks. The
 * targets share one log, so a test sees which handler ran and that no second one did.
 */
#include "document/CommandIds.h"
#include "document/CommandRoute.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A target whose table the tests fill directly. It keeps a reference to the log, so the log must
// outlive it.
class CTarget : public ICommandTarget
{
public:
    explicit CTarget(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) {}
    const CCommandTable& GetCommandTable() const override { return table; }
    // Makes a handler that appends "name:what" to the log. It captures this, so it may run only
    // while the target exists.
    CCommandTable::Handler Logs(const QString& what)
    {
        return [this, what] { m_log << m_name + u':' + what; };
    }

    CCommandTable table;

private:
    QString m_name;
    QStringList& m_log;
};

// The log is declared before the targets because they take a reference to it when they are built.
struct RouteFixture : testing::Test
{
    QStringList log;
    CTarget view{QStringLiteral("view"), log};
    CTarget document{QStringLiteral("document"), log};
    CTarget frame{QStringLiteral("frame"), log};
    CTarget mainFrame{QStringLiteral("main"), log};
    CTarget application{QStringLiteral("app"), log};

    // Built anew on each call from the targets' addresses.
    CCommandRoute Route() const
    {
        return CCommandRoute::ForActiveWindow(&view, &document, &frame, &mainFrame, &application);
    }
};

TEST_F(RouteFixture, TheFirstTargetWithAHandlerRunsTheCommand)
{
    application.table.Add(CommandId::FileSave, application.Logs(QStringLiteral("save")));
    document.table.Add(CommandId::FileSave, document.Logs(QStringLiteral("save")));
    frame.table.Add(CommandId::FileSave, frame.Logs(QStringLiteral("save")));

    EXPECT_TRUE(Route().Execute(CommandId::FileSave));
    EXPECT_EQ(log, QStringList{QStringLiteral("document:save")});
}

// The view has a rule for the item's look but nothing to run, so Execute passes on to the main
// frame.
TEST_F(RouteFixture, AnUpdateOnlyEntryDoesNotStopTheCommandOnItsWay)
{
    view.table.AddUpdate({CommandId::RecalcTable}, [](CCmdUI& ui) { ui.Enable(true); });
    mainFrame.table.Add(CommandId::RecalcTable, mainFrame.Logs(QStringLiteral("recalc")));

    EXPECT_TRUE(Route().Execute(CommandId::RecalcTable));
    EXPECT_EQ(log, QStringList{QStringLiteral("main:recalc")});
}

// The item starts enabled, so the false result shows that Update itself disables it.
TEST_F(RouteFixture, ACommandNobodyHandlesIsDisabledAndNotRun)
{
    CCmdUI ui(CommandId::RecalcPage, true);
    Route().Update(ui);
    EXPECT_FALSE(ui.IsEnabled());
    EXPECT_FALSE(Route().Execute(CommandId::RecalcPage));
}

// Starts disabled: having a handler is enough to enable the item.
TEST_F(RouteFixture, AHandlerWithoutUpdateRuleIsEnabled)
{
    application.table.Add(CommandId::FileNew, application.Logs(QStringLiteral("new")));
    CCmdUI ui(CommandId::FileNew, false);
    Route().Update(ui);
    EXPECT_TRUE(ui.IsEnabled());
}

// The document's rule sets only the check and ends the search, so the main frame's Enable(true)
// does not run. The item keeps its disabled state even though the document has a handler.
TEST_F(RouteFixture, TheFirstUpdateRuleDecidesAndWhatItLeavesAloneStays)
{
    document.table.Add(CommandId::PageNoCalc, document.Logs(QStringLiteral("toggle")),
                       [](CCmdUI& ui) { ui.SetCheck(1); });
    mainFrame.table.AddUpdate({CommandId::PageNoCalc}, [](CCmdUI& ui) { ui.Enable(true); });

    CCmdUI ui(CommandId::PageNoCalc, false, 0);
    Route().Update(ui);
    EXPECT_EQ(ui.Check(), 1);
    EXPECT_FALSE(ui.EnableChanged());
    EXPECT_FALSE(ui.IsEnabled()) << "the document's rule left the enabled state as the item had it";
}

// Null targets are allowed in the route and passed over. FillLeft has no handler, so it returns
// false and adds nothing to the log.
TEST_F(RouteFixture, SeveralIdsShareOneHandlerAndMissingTargetsAreSkipped)
{
    frame.table.Add({CommandId::FillDown, CommandId::FillUp}, frame.Logs(QStringLiteral("fill")));
    const CCommandRoute route = CCommandRoute::ForActiveWindow(nullptr, nullptr, &frame, nullptr, nullptr);
    EXPECT_TRUE(route.Execute(CommandId::FillDown));
    EXPECT_TRUE(route.Execute(CommandId::FillUp));
    EXPECT_FALSE(route.Execute(CommandId::FillLeft));
    EXPECT_EQ(log.size(), 2);
}

} // namespace
