// The report document's audit-office commands: the data correspondence only for a saved report and only in a
// Chinese (PRC) system, and the number of lists.
#include "document/CommandIds.h"
#include "document/CommandRoute.h"
#include "document/DocumentEnvironment.h"
#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"
#include "model/UiHost.h"
#include "tests/fakes/FakeDialogs.h"
#include "tests/model/ServiceScope.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Collects messages and questions in one list, in the order they appear. A question gets its
// unattended answer, so no test blocks on input.
class CShownMessages : public IUiHost
{
public:
    explicit CShownMessages(QStringList& shown) : m_shown(shown) {}
    bool HasMainWindow() const override { return true; }
    QString GetStatusText() const override { return QString(); }
    void SetStatusText(const QString&) override {}
    void ShowMessage(const QString& text) override { m_shown.append(text); }
    Answer AskYesNo(const QString& text, Answer unattendedAnswer) override
    {
        m_shown.append(text);
        return unattendedAnswer;
    }
    bool PollEscape() override { return false; }

private:
    // Only a reference: the list belongs to the fixture and must outlive this host, which the
    // service scope owns.
    QStringList& m_shown;
};

class AuditDocCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // LC_ALL and LC_MESSAGES take precedence over LANG, so both are cleared; otherwise the
        // settings of the machine running the tests would decide whether the command is enabled.
        // LANG is kept for TearDown.
        m_savedLang = qgetenv("LANG");
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "zh_CN.UTF-8");
        qputenv("ZAQ_CONFIG_DIR", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
        m_services.UseUiHost(std::make_unique<CShownMessages>(m_shown));
        CDocumentEnvironment::Instance().SetDialogs(&m_dialogs);
        ASSERT_TRUE(m_doc.OnNewDocument());
    }
    void TearDown() override
    {
        // The environment is a singleton that outlives the fixture, so it must not keep a pointer
        // to m_dialogs.
        CDocumentEnvironment::Instance().SetDialogs(nullptr);
        qunsetenv("ZAQ_CONFIG_DIR");
        qputenv("LANG", m_savedLang);
    }
    // Asks through the command route, the way a menu would, so the document's own update handler
    // decides the result.
    bool Enabled(int id) const
    {
        CCmdUI ui(id, false);
        CCommandRoute({&m_doc}).Update(ui);
        return ui.IsEnabled();
    }

    QByteArray m_savedLang;
    QTemporaryDir m_dir;
    QStringList m_shown;
    CFakeDocDialogs m_dialogs;
    ServiceScope m_services; // gives the host back before the texts it writes into go
    CZaqsDoc m_doc;
};

TEST_F(AuditDocCommandsTest, TheCorrespondenceNeedsASavedReport)
{
    // Execute returns true although no dialog opens: the command was handled, and its outcome was
    // the message.
    EXPECT_TRUE(CCommandRoute({&m_doc}).Execute(CommandId::AuditSettings));
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("请给表保存一个文件名后,再执此功能.")});
    EXPECT_TRUE(m_dialogs.Calls().empty());

    // A path name is enough to count as saved here; no report is written to that path by the test.
    m_doc.SetPathName(m_dir.filePath(QStringLiteral("利润表.rep")), false);
    EXPECT_TRUE(CCommandRoute({&m_doc}).Execute(CommandId::AuditSettings));
    ASSERT_EQ(m_dialogs.CallNames(), QStringList{QStringLiteral("ShowDataMap")});
    EXPECT_EQ(m_dialogs.RequestOf<DataMapRequest>(0).table, m_doc.GetTable());
}

TEST_F(AuditDocCommandsTest, TheCorrespondenceIsOfferedInAChinesePrcSystemOnly)
{
    // The rows build on each other, because the loop sets variables and does not clear them. In
    // the last row LC_ALL=zh_CN enables the command while LC_MESSAGES is still de_DE.UTF-8 and
    // LANG is en_US.UTF-8, so reordering the rows changes what they test.
    const struct
    {
        const char* variable;
        const char* value;
        bool enabled;
    } cases[] = {
        {"LANG", "zh_CN.UTF-8", true},
        {"LANG", "zh_CN.GB18030@stroke", true},
        {"LANG", "zh_TW.UTF-8", false},
        {"LANG", "en_US.UTF-8", false},
        {"LC_MESSAGES", "de_DE.UTF-8", false}, // over LANG zh_CN
        {"LC_ALL", "zh_CN", true},             // over LC_MESSAGES de_DE
    };
    for (const auto& c : cases) {
        qputenv(c.variable, c.value);
        EXPECT_EQ(Enabled(CommandId::AuditSettings), c.enabled) << c.variable << "=" << c.value;
    }
    // TearDown restores LANG only, so the two variables set by the table are removed here, before
    // later tests in the same process.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
}

TEST_F(AuditDocCommandsTest, TheListCountShowsTheNumberOfLists)
{
    EXPECT_TRUE(CCommandRoute({&m_doc}).Execute(CommandId::AuditListCount));
    // The count arrives as text through ShowMessage, which is why a string list is compared and no
    // dialog call is expected.
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("19")});
}

} // namespace
