/*
 * Runs the SQL wizard and its condition wizard as real widgets over a small dictionary in an
 * SQLite file. The fixture writes the tables through a connection of its own, closes it, and
 * reopens the file read-only for the dictionary. From there a test loads the tree with Reload,
 * opens a table to list its fields, moves them to the selection and presses OK, which fills the
 * result or leaves a message. Controls are reached by number, and messages go to a scripted list
 * instead of message boxes.
 */
#include "FakeDialogControls.h"
#include "WidgetTestSupport.h"

#include "dialogs/forms/ZaqDictionary.h"
#include "dialogs/formula/CondExprWizardDlg.h"
#include "dialogs/formula/SqlWizardDlg.h"
#include "dialogs/formula/TableFieldTreeCtrl.h"
#include "exchange/AdoConnection.h"
#include "exchange/ConnectionText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// Finds a control by its object name, "ctl" and the number, and by its widget type. The result is
// null when either does not fit, and most callers use it unchecked.
template <class Widget>
Widget* Control(QWidget& dialog, int id)
{
    return dialog.findChild<Widget*>(u"ctl%1"_qs.arg(id));
}

// A report dictionary in an SQLite file: GL with two tables, AR without any, AP with one.
class SqlWizardDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        const QString path = m_folder.filePath(u"TKSystem.db"_qs);
        {
            // The inner block ends the lives of the database handle and the query before
            // removeDatabase is called; Qt warns about a connection that is still in use when it
            // is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"dictionary-setup"_qs);
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            for (const QString& statement :
                 {u"create table rpt_grpdef (systemid text, systemname text, tablename text, tabledefine text)"_qs,
                  u"create table rpt_itmdef (tablename text, fieldname text, fielddef text, fieldid integer)"_qs,
                  u"insert into rpt_grpdef values ('GL','总账','gl_voucher','凭证')"_qs,
                  u"insert into rpt_grpdef values ('GL','总账','gl_code','科目表')"_qs,
                  u"insert into rpt_grpdef values ('AR','应收',null,null)"_qs,
                  u"insert into rpt_grpdef values ('AP','应付','ap_bill','应付单')"_qs,
                  u"insert into rpt_itmdef values ('gl_voucher','ccode','科目',1)"_qs,
                  u"insert into rpt_itmdef values ('gl_voucher','md','金额',2)"_qs})
                ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(u"dictionary-setup"_qs);
        // The file is complete and the writing connection is gone by now, so read-only access is
        // enough.
        m_connection.Open(u"Driver=QSQLITE;Database=%1"_qs.arg(path), CConnectionText::Access::ReadOnly);
        ASSERT_TRUE(m_connection.IsOpen());
    }

    QTreeWidgetItem* Group(CTableFieldTreeCtrl& tree, const QString& name)
    {
        // Without the recursive flag this searches top-level items only, so a table with the same
        // text is not returned.
        const QList<QTreeWidgetItem*> found = tree.findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }
    void DoubleClick(CTableFieldTreeCtrl& tree, QTreeWidgetItem* item)
    {
        // The item's rectangle is relative to the visible area, so the item is scrolled into view
        // first, and the clicks go to the viewport, where that rectangle applies.
        tree.scrollToItem(item);
        // A user's double-click starts with a click: the tree acts on the item pressed first.
        const QPoint centre = tree.visualItemRect(item).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, centre);
    }

    QTemporaryDir m_folder;
    CAdoConnection m_connection;
    // The dictionary gets its connection through a function, which must not outlive the fixture it
    // captures.
    CZaqDictionary m_dictionary{[this] { return &m_connection; }};
    CScriptedMessages m_messages;
    SqlWizardResult m_result;
};

TEST_F(SqlWizardDlgTest, EachTableHangsUnderItsSystemAndGroupsShowTheirState)
{
    CSqlWizardDlg dialog(m_result, &m_dictionary, m_messages);
    dialog.Reload();
    // The dialog has to be shown so that the tree is laid out and its items have rectangles to
    // click on.
    dialog.show();
    auto& tree = *Control<CTableFieldTreeCtrl>(dialog, 1235);
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    QTreeWidgetItem* payables = Group(tree, u"应付"_qs);
    ASSERT_NE(payables, nullptr);
    ASSERT_EQ(payables->childCount(), 1);
    EXPECT_EQ(payables->child(0)->text(0), u"应付单"_qs);
    EXPECT_EQ(Group(tree, u"应收"_qs)->childCount(), 0);
    // The flag is 1 before any double-click. A double-click on a group sets it to 0, and one on a
    // table leaves it at 1.
    EXPECT_EQ(tree.DoubleClickFlag(), 1);

    QTreeWidgetItem* ledger = Group(tree, u"总账"_qs);
    EXPECT_EQ(CTableFieldTreeCtrl::ImageOf(ledger), CTableFieldTreeCtrl::kGroupClosed);
    // A double-click on a group changes the image and the expansion together, so the second one
    // brings both back.
    DoubleClick(tree, ledger);
    EXPECT_EQ(tree.DoubleClickFlag(), 0);
    EXPECT_EQ(CTableFieldTreeCtrl::ImageOf(ledger), CTableFieldTreeCtrl::kGroupOpen);
    EXPECT_TRUE(ledger->isExpanded());
    DoubleClick(tree, ledger);
    EXPECT_EQ(CTableFieldTreeCtrl::ImageOf(ledger), CTableFieldTreeCtrl::kGroupClosed);
    EXPECT_FALSE(ledger->isExpanded());

    // the keyboard expands without touching the image
    tree.setCurrentItem(ledger);
    // The image follows double-clicks, not the expansion itself: after this key the group is open
    // and still shows the closed image.
    QTest::keyClick(&tree, Qt::Key_Plus);
    EXPECT_TRUE(ledger->isExpanded());
    EXPECT_EQ(CTableFieldTreeCtrl::ImageOf(ledger), CTableFieldTreeCtrl::kGroupClosed);
}

TEST_F(SqlWizardDlgTest, TheSelectedFieldsComposeTheStatement)
{
    CSqlWizardDlg dialog(m_result, &m_dictionary, m_messages);
    dialog.Reload();
    dialog.show();
    auto& tree = *Control<CTableFieldTreeCtrl>(dialog, 1235);
    QTreeWidgetItem* ledger = Group(tree, u"总账"_qs);
    // Children of a closed group have no rectangle to click, so the group is opened before the
    // table is double-clicked.
    ledger->setExpanded(true);
    // The table is picked by its text because the order of the two tables is not part of this
    // test.
    QTreeWidgetItem* vouchers = ledger->child(1)->text(0) == u"凭证"_qs ? ledger->child(1) : ledger->child(0);
    DoubleClick(tree, vouchers);
    EXPECT_EQ(tree.DoubleClickFlag(), 1);
    auto& fields = *Control<QTreeWidget>(dialog, 1239);
    ASSERT_EQ(fields.topLevelItemCount(), 2);
    // The fields come in fieldid order here, 科目 with 1 before 金额 with 2.
    EXPECT_EQ(fields.topLevelItem(0)->text(0), u"科目"_qs);

    Control<QPushButton>(dialog, 1266)->click(); // ">>"
    auto& selected = *Control<QTreeWidget>(dialog, 1240);
    ASSERT_EQ(selected.topLevelItemCount(), 2);
    EXPECT_EQ(selected.topLevelItem(0)->text(0), u"凭证"_qs);
    // Column 2 holds the field's database name, while column 0 has the table's readable one.
    // Columns 3 and 4 hold the sort order and the summary that the choosers below change.
    EXPECT_EQ(selected.topLevelItem(0)->text(2), u"ccode"_qs);
    EXPECT_EQ(selected.topLevelItem(0)->text(4), u"不汇总"_qs);

    // the summary chooser over column 4, committed when it loses the focus
    const auto choose = [&](int row, int column, int chooserId, const QString& choice) {
        selected.setCurrentItem(selected.topLevelItem(row));
        selected.editItem(selected.topLevelItem(row), column);
        // The chooser exists as a child of the dialog only through the edit started above. The
        // assertion after it leaves just this lambda when it fails, and the test itself goes on.
        auto* chooser = Control<QComboBox>(dialog, chooserId);
        ASSERT_NE(chooser, nullptr);
        chooser->setCurrentIndex(chooser->findText(choice));
        QApplication::processEvents();
        // Moving the focus to another edit field is what commits the choice. Events are processed
        // before and after, so that the editor has the focus to lose and the commit is done before
        // the cell is read.
        Control<QLineEdit>(dialog, 1264)->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(selected.topLevelItem(row)->text(column), choice);
    };
    // Focus changes reach the widgets only in an active window, and the choosers depend on them.
    dialog.activateWindow();
    choose(0, 3, 1241, u"正序"_qs);
    choose(0, 4, 1269, u"汇总"_qs);
    choose(1, 4, 1269, u"计算合计"_qs);

    // OK closes the dialog, but the object lives on with its rows, so the steps below change them
    // and press OK again.
    Control<QPushButton>(dialog, 1236)->click();
    EXPECT_EQ(dialog.result(), 1) << m_messages.Last().toStdString();
    EXPECT_EQ(m_result.sql, u"Select [凭证].[科目],Sum([凭证].[金额]) From [凭证]  Group by [凭证].[科目] Order by "
                            u"[凭证].[科目]"_qs);
    EXPECT_EQ(m_result.recordLimit, u"255"_qs);

    // Written straight into the row, without the chooser, to get a grouped field beside an
    // unsummarised one.
    selected.topLevelItem(1)->setText(4, u"不汇总"_qs);
    Control<QPushButton>(dialog, 1236)->click();
    EXPECT_EQ(m_messages.Last(), u"汇总与不汇总的字段不能同时存在"_qs);
    // Empties the selection; otherwise the mixed summaries would be refused again and the record
    // limit never reported.
    Control<QPushButton>(dialog, 1268)->click(); // "<<"
    auto* format = Control<QComboBox>(dialog, 1265);
    format->setCurrentIndex(format->findText(u"纵向显示"_qs));
    // One more than the 9999 allowed for vertical display; below, 256 is one more than the 255 for
    // horizontal display.
    Control<QLineEdit>(dialog, 1263)->setText(u"10000"_qs);
    Control<QPushButton>(dialog, 1236)->click();
    EXPECT_EQ(m_messages.Last(), u"请输入小于等于9999的记录数"_qs);
    format->setCurrentIndex(format->findText(u"横向显示"_qs));
    Control<QLineEdit>(dialog, 1263)->setText(u"256"_qs);
    Control<QPushButton>(dialog, 1236)->click();
    EXPECT_EQ(m_messages.Last(), u"请输入小于等于255的记录数"_qs);
}

TEST_F(SqlWizardDlgTest, AFailingDictionaryShowsTheDatabaseMessage)
{
    // This connection is never opened, so loading the dictionary fails. Reload must report that
    // and leave the tree empty.
    CAdoConnection closed;
    CZaqDictionary dictionary([&closed] { return &closed; });
    CSqlWizardDlg dialog(m_result, &dictionary, m_messages);
    dialog.Reload();
    EXPECT_EQ(m_messages.Last(), u"业务数据库问题，请与系统管理员或支持人员联系"_qs);
    EXPECT_EQ(Control<CTableFieldTreeCtrl>(dialog, 1235)->topLevelItemCount(), 0);
}

TEST_F(SqlWizardDlgTest, TheConditionWizardAppendsUndoesAndPrefixesWhere)
{
    QString working;
    QString result;
    CCondExprWizardDlg wizard(working, result, &m_dictionary, m_messages);
    auto* undo = Control<QPushButton>(wizard, 1245);
    EXPECT_FALSE(undo->isEnabled());
    Control<QPushButton>(wizard, 1254)->click(); // And
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(Control<QPlainTextEdit>(wizard, 1258)->toPlainText(), u" And "_qs);
    Control<QPushButton>(wizard, 1242)->click();
    // The button adds " And " with its own blanks, and OK puts "Where " in front, hence the two
    // blanks. The working text is kept without the prefix, so opening the wizard on it again would
    // not add a second one.
    EXPECT_EQ(result, u"Where  And "_qs);
    EXPECT_EQ(working, u" And "_qs);

    // Blanks alone count as no condition. The result still holds the text from before and has to
    // be cleared, not given a bare "Where".
    QString blank = u"  "_qs;
    CCondExprWizardDlg again(blank, result, &m_dictionary, m_messages);
    Control<QPushButton>(again, 1242)->click();
    EXPECT_EQ(result, QString());

    QString typed = u"a > 1"_qs;
    CCondExprWizardDlg third(typed, result, &m_dictionary, m_messages);
    Control<QPushButton>(third, 1251)->click(); // >
    // Undo takes back the added ">" and returns to the text the wizard was opened with, not to an
    // empty one.
    Control<QPushButton>(third, 1245)->click();
    EXPECT_EQ(Control<QPlainTextEdit>(third, 1258)->toPlainText(), u"a > 1"_qs);
    // With this box checked, the condition is handed over without the leading "Where".
    Control<QCheckBox>(third, 1262)->setChecked(true);
    Control<QPushButton>(third, 1242)->click();
    EXPECT_EQ(result, u"a > 1"_qs);
}
} // namespace
