// The server files dialog on an SQLite account database: it lists, sorts by a heading, uploads, reads and
// deletes through its buttons.
#include "WidgetTestSupport.h"

#include "dialogs/services/ServerFilesDlg.h"
#include "tests/model/ServicesTestSupport.h"
#include "tests/services/ServerFileFixture.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// The dialog with its questions answered by the test.
class AnsweredServerFilesDlg : public CServerFilesDlg
{
public:
    using CServerFilesDlg::CServerFilesDlg;
    // What the overridden questions answer: the path to upload, and whether a delete goes ahead.
    // Without the overrides, a question would wait for a user.
    QString chosen;
    bool confirm = true;

private:
    QString ChooseReportToUpload() override { return chosen; }
    // An upload over an existing name would be declined, so a test that expects its upload to
    // arrive must use a new name.
    Overwrite AskOverwrite(const QString&) override { return Overwrite::No; }
    bool ConfirmDelete(const QString&) override { return confirm; }
};

class ServerFilesDlgTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first widget is created.
        EnsureApplication();
        ServicesTest::SetUp();
        // The sort state outlives a dialog, so a heading clicked in one test would otherwise
        // change the first order seen in the next.
        CServerFilesSession::ResetSortState();
        const QString database = TempPath(u"TKSystem.db"_qs);
        // SQLite opens a zero-length file as an empty database, so this is enough for the store to
        // be set up in.
        WriteFile(database, QByteArray());
        login.connectionText = u"Driver=QSQLITE;Database="_qs + database;
        MakeServerFileStore(login);
    }
    QTreeWidget* List(QDialog& dialog) const
    {
        return dialog.findChild<QTreeWidget*>(QStringLiteral("ctl%1").arg(CServerFilesDlg::kListId));
    }
    static void Click(QDialog& dialog, int id)
    {
        // The button is looked up by its object name and used without a check, so the id must
        // belong to a button of the dialog.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ctl%1").arg(id)), Qt::LeftButton);
    }
    static QStringList Names(QTreeWidget* list)
    {
        QStringList names;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            names << list->topLevelItem(i)->text(0);
        return names;
    }

    FakeServerFileLogin login;
    QStringList opened;
};

} // namespace

TEST_F(ServerFilesDlgTest, ListsSortsUploadsReadsAndDeletes)
{
    AnsweredServerFilesDlg dialog(login, [](const QString&) { return true; },
                                  [this](const QString& path) { opened << QFileInfo(path).fileName(); });
    ASSERT_TRUE(dialog.OnInitDialog());
    QTreeWidget* list = List(dialog);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->headerItem()->text(0), u"文件名称"_qs);
    EXPECT_TRUE(list->isColumnHidden(4));

    for (const char16_t* name : {u"资产负债表.rep", u"利润表.rep"}) {
        dialog.chosen = TempPath(QString::fromUtf16(name));
        WriteFile(dialog.chosen, "bytes");
        Click(dialog, CServerFilesDlg::kUploadId);
    }
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // Taken from the list instead of written out, so the test does not depend on how the two
    // Chinese names compare.
    const QStringList ascending = Names(list);
    // Emits the header's own signal, which spares the test from finding the heading's place on the
    // screen.
    list->header()->sectionClicked(0);  // the sorted column again: descending
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(Names(list), descending);

    list->topLevelItem(0)->setSelected(true);
    Click(dialog, CServerFilesDlg::kDownloadId);
    EXPECT_EQ(opened, QStringList({descending[0]}));

    list->topLevelItem(0)->setSelected(true);
    // The confirm flag is true by default, so the selected first row goes and the other name
    // remains.
    Click(dialog, CServerFilesDlg::kDeleteId);
    EXPECT_EQ(Names(list), QStringList({descending[1]}));
}

TEST_F(ServerFilesDlgTest, WithoutAFileServerTheDialogDoesNotOpen)
{
    login.info = std::nullopt;
    AnsweredServerFilesDlg dialog(login, [](const QString&) { return true; }, {});
    // Nothing in the test would close the dialog, so exec has to return by itself when there is no
    // file server.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(m_pHost->m_messages, QStringList({u"请在服务器上配置正确的文件服务器！"_qs}));
}
