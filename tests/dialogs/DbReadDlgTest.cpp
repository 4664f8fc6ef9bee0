#include "FakeDialogControls.h"
#include "WidgetTestSupport.h"

#include "dialogs/formula/DbReadDlg.h"
#include "tests/fakes/FakeDataFiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {
TEST(DbReadDlgTest, LeavingTheFileAndTheTableListsTheirContents)
{
    EnsureApplication();
    DbReadFields fields;
    CFakeDataFiles files;
    CScriptedFileChoices choices;
    CScriptedMessages messages;
    CDbReadDlg dialog(fields, &files, choices, messages);
    dialog.show();
    dialog.activateWindow();
    auto* path = dialog.findChild<QLineEdit*>(u"ctl1000"_qs);
    auto* tables = dialog.findChild<QComboBox*>(u"ctl1022"_qs);
    auto* fieldList = dialog.findChild<QComboBox*>(u"ctl1012"_qs);
    path->setFocus();
    QApplication::processEvents();
    path->setText(u"/d/a.dbf"_qs);
    EXPECT_EQ(tables->count(), 0); // typing alone lists nothing
    tables->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(tables->count(), 2);
    EXPECT_EQ(files.m_opened, QStringList{u"/d/a.dbf"_qs});
    tables->setCurrentIndex(0);
    dialog.findChild<QLineEdit*>(u"ctl1051"_qs)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(fieldList->count(), 2);
    EXPECT_EQ(fieldList->itemText(1), u"科目"_qs);
}
} // namespace
