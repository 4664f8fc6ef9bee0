// The page setup dialog over its form: OK closes only on values the form accepts.
#include "tests/view/ViewTestSupport.h"
#include "view/PageSetupDlg.h"

#include <QLineEdit>
#include <QStringList>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Row limits are zero-based in the request and one-based in the edits and messages: lastRow 49
// means 50 rows, so "60" is refused with 50 as the maximum.
TEST(PageSetupDlgTest, OkReturnsTheValuesShownAndRefusesRangesPastTheTable)
{
    // Must be installed before a dialog reports anything. The list is compared whole at the end,
    // so a message from the accepted dialog would also fail the test.
    const CRecordedMessages messages;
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
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("页首尾的范围输入有错误,超过最大行:50！")});
}

} // namespace
