/*
 * Drives the data-file dialog with real focus changes and checks the tables and fields it then
 * lists. The same steps run once over a dBASE file on disk and once over the in-memory fake, and
 * both must give the same fields, so a fake that drifts from the real service fails here. A
 * separate test pins down the moment of reading: the file is opened when the path loses the focus,
 * not while it is typed.
 */
#include "FakeDialogControls.h"
#include "WidgetTestSupport.h"

#include "dialogs/formula/DbReadDlg.h"
#include "exchange/DataImportService.h"
#include "model/CodePageConverter.h"
#include "tests/exchange/ExchangeTestSupport.h"
#include "tests/fakes/FakeDataFiles.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The dialog's steps: the path is typed and left, then the first table is chosen and left. The table list and
// the field list as they are then.
std::pair<QStringList, QStringList> ListsAfterLeaving(IDataImportService& files, const QString& file)
{
    EnsureApplication();
    DbReadFields fields;
    CScriptedFileChoices choices;
    CScriptedMessages messages;
    CDbReadDlg dialog(fields, &files, choices, messages);
    dialog.show();
    // Focus events reach the controls of an active window, and the dialog lists its contents on
    // those events.
    dialog.activateWindow();
    auto* path = dialog.findChild<QLineEdit*>(u"ctl1000"_qs);
    auto* tables = dialog.findChild<QComboBox*>(u"ctl1022"_qs);
    auto* fieldList = dialog.findChild<QComboBox*>(u"ctl1012"_qs);
    // The path must hold the focus first. Otherwise moving to the tables would not count as
    // leaving it.
    path->setFocus();
    QApplication::processEvents();
    path->setText(file);
    tables->setFocus();
    QApplication::processEvents();
    tables->setCurrentIndex(0);
    // Moving on to the record edit leaves the table list, which makes the dialog read the fields
    // of the chosen table.
    dialog.findChild<QLineEdit*>(u"ctl1051"_qs)->setFocus();
    QApplication::processEvents();
    // The texts are copied out because the combo boxes go with the dialog at the end of this
    // function.
    std::pair<QStringList, QStringList> lists;
    for (int index = 0; index < tables->count(); ++index)
        lists.first << tables->itemText(index);
    for (int index = 0; index < fieldList->count(); ++index)
        lists.second << fieldList->itemText(index);
    return lists;
}

TEST(DbReadDlgTest, ARealDbaseFileIsListedAsTheInMemoryFilesAre)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"a.dbf"_qs);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Names are written in the ANSI code page, and each value fills its field's width exactly:
    // eight spaces and "1.50" make 12, "1001" and six spaces make 10.
    file.write(MakeDbfBytes({{CCodePageConverter::WideToAnsi(u"金额"_qs), 'N', 12, 2},
                             {CCodePageConverter::WideToAnsi(u"科目"_qs), 'C', 10, 0}},
                            {{"        1.50", "1001      "}}));
    // Closing writes out the buffered bytes before the service opens the file.
    file.close();
    CDataImportService service;
    CFakeDataFiles fake;
    const auto real = ListsAfterLeaving(service, path);
    const auto held = ListsAfterLeaving(fake, u"/d/a.dbf"_qs);
    EXPECT_EQ(real.first, QStringList{u"a"_qs}) << "a dBASE file holds one table, named after the file";
    // The table lists are not compared, since the fake file holds two tables and the real one a
    // single table.
    EXPECT_EQ(real.second, held.second);
}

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
    // The count is asserted because the steps below choose the first entry.
    ASSERT_EQ(tables->count(), 2);
    EXPECT_EQ(files.m_opened, QStringList{u"/d/a.dbf"_qs});
    tables->setCurrentIndex(0);
    dialog.findChild<QLineEdit*>(u"ctl1051"_qs)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(fieldList->count(), 2);
    EXPECT_EQ(fieldList->itemText(1), u"科目"_qs);
}
} // namespace
