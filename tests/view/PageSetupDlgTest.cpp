// The page setup dialog over its form: OK closes only on values the form accepts.
#include "model/GlobalServices.h"
#include "view/PageSetupDlg.h"

#include <QLineEdit>
#include <QStringList>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class CMessages : public IUiHost
{
public:
    explicit CMessages(QStringList& messages) : m_messages(messages) {}
    bool HasMainWindow() const override { return true; }
    QString GetStatusText() const override { return {}; }
    void SetStatusText(const QString&) override {}
    void ShowMessage(const QString& text) override { m_messages.append(text); }
    Answer AskYesNo(const QString&, Answer unattendedAnswer) override { return unattendedAnswer; }
    bool PollEscape() override { return false; }

private:
    QStringList& m_messages;
};

TEST(PageSetupDlgTest, OkReturnsTheValuesShownAndRefusesRangesPastTheTable)
{
    QStringList messages;
    GlobalServices().SetUiHost(std::make_unique<CMessages>(messages));
    PageSetupRequest request;
    request.values.headOn = 1;
    request.values.headFirst = 0;
    request.values.headLast = 1;
    request.values.orientation = 0;
    request.values.marginLeft = 9;
    request.values.scale = 1.5f;
    request.lastRow = 49;
    request.lastColumn = 6;

    CPageSetupDlg unchanged(request);
    EXPECT_TRUE(unchanged.TryAccept());
    EXPECT_EQ(unchanged.Values(), request.values);

    CPageSetupDlg tooLong(request);
    QList<QLineEdit*> edits = tooLong.findChildren<QLineEdit*>();
    ASSERT_GE(edits.size(), 2);
    edits[1]->setText(QStringLiteral("60")); // the head's last row
    EXPECT_FALSE(tooLong.TryAccept());
    EXPECT_EQ(messages, QStringList{QStringLiteral("页首尾的范围输入有错误,超过最大行:50！")});
    GlobalServices().SetUiHost(nullptr);
}

} // namespace
