/*
 * Runs the data-file, account-database and account-function forms over fake controls and fake
 * services, and looks up a help page on disk. A test starts a form on a set of controls, fills or
 * chooses controls by id and sends the event the form reacts to. It then reads the refilled lists,
 * the messages and the fields object, which receives the arguments once Ok accepts them. Writing a
 * control's text directly sends no event, so the focus loss has to be sent separately.
 */
#include "FakeDialogControls.h"

#include "dialogs/forms/AccountFuncForm.h"
#include "dialogs/forms/AccountHelpPage.h"
#include "dialogs/forms/DbReadForm.h"
#include "dialogs/forms/DbSqlForm.h"
#include "tests/fakes/FakeDataFiles.h"
#include "tests/fakes/FakeErpDictionary.h"
#include "tests/fakes/FakeFunctionProvider.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
TEST(DatabaseFormsTest, TheDataFileListsItsTablesAndTheTableItsFields)
{
    DbReadFields fields;
    CFakeDataFiles files;
    CScriptedFileChoices choices;
    CDbReadForm form(fields, &files, choices);
    CFakeDialogControls controls;
    form.Start(controls);
    // The scripted answer must be in place before the click, which asks for the file at once. The
    // tables are then listed without a focus loss.
    choices.m_answer = u"/d/a.dbf"_qs;
    controls.Click(form, 1029);
    EXPECT_EQ(controls.Text(1000), u"/d/a.dbf"_qs);
    EXPECT_EQ(controls.Items(1022), (QStringList{u"a"_qs, u"b"_qs}));
    EXPECT_TRUE(choices.m_requests.front().filter.startsWith(u"Access文件(*.mdb)|*.mdb|"_qs));
    controls.m_controls[1022].text = u"a"_qs;
    form.OnFocusLost(controls, 1022);
    EXPECT_EQ(controls.Items(1012), (QStringList{u"金额"_qs, u"科目"_qs}));

    // The lists still hold the contents of a.dbf here. A file that cannot be read must empty both,
    // or fields of the former file could be chosen.
    controls.m_controls[1000].text = u"/d/missing.dbf"_qs;
    form.OnFocusLost(controls, 1000);
    EXPECT_TRUE(controls.Items(1022).isEmpty());
    EXPECT_TRUE(controls.Items(1012).isEmpty());
}

TEST(DatabaseFormsTest, DataFileArgumentsAreCheckedInOrder)
{
    struct Case
    {
        const char16_t* file;
        const char16_t* field;
        const char16_t* record;
        const char16_t* message; // empty: accepted
        int focus;
    };
    // Each refused row has one bad argument, so message and focus show which check caught it. The
    // record "010" is refused for its leading zero, while "10" passes.
    const Case cases[] = {
        {u"", u"金额", u"1", u"文件名不能为空.", 1000},   {u"/d/a.dbf", u"", u"1", u"字段名不能为空.", 1012},
        {u"/d/a.dbf", u"金额", u"", u"记录号不能为空.", 1051}, {u"/d/a.dbf", u"金额", u"010", u"此处必须为一整数", 1051},
        {u"/d/a.dbf", u"金额", u"10", u"", 0},
    };
    for (const Case& c : cases) {
        DbReadFields fields;
        CScriptedFileChoices choices;
        // No data-file service is given: these checks need the typed texts alone.
        CDbReadForm form(fields, nullptr, choices);
        CFakeDialogControls controls;
        form.Start(controls);
        controls.m_controls[1000].text = QString::fromUtf16(c.file);
        controls.m_controls[1012].text = QString::fromUtf16(c.field);
        controls.m_controls[1051].text = QString::fromUtf16(c.record);
        const std::optional<int> result = form.Ok(controls);
        // An empty literal starts with the terminating zero, so this is the accepted row.
        if (!*c.message) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(fields.record, u"10"_qs);
            continue;
        }
        EXPECT_FALSE(result) << QString::fromUtf16(c.message).toStdString();
        EXPECT_EQ(controls.m_messages.Last(), QString::fromUtf16(c.message));
        EXPECT_EQ(controls.m_focus, c.focus);
        // Just the "010" row gets here: its message has a caption of its own, and the row with an
        // empty record is left out by the second condition.
        if (c.focus == 1051 && *c.record) {
            EXPECT_EQ(controls.m_messages.m_shown.back().caption, u"Tarvik软件"_qs);
        }
    }
}

TEST(DatabaseFormsTest, AccountSetsAreListedNewestFirstAndTablesAndFieldsBracketed)
{
    DbReadFields fields;
    CFakeErpDictionary dictionary = CFakeErpDictionary::Ledger();
    // The sets come in as A 2023, B 2024, C 2024. The list shows the later year first and, within
    // 2024, C before B.
    CDbSqlForm form(fields, &dictionary, [] {
        return std::vector<LoginAccountSet>{{u"A"_qs, 2023}, {u"B"_qs, 2024}, {u"C"_qs, 2024}};
    });
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_EQ(controls.Items(1023), (QStringList{u"C账套2024年度"_qs, u"B账套2024年度"_qs, u"A账套2023年度"_qs}));
    EXPECT_EQ(controls.Value(1023), 0);
    // Start has already chosen the first system, 应付, so its table is listed without any click.
    EXPECT_EQ(controls.Items(1024), (QStringList{u"应付"_qs, u"应收"_qs, u"总账"_qs}));
    EXPECT_EQ(controls.Items(1022), QStringList{u"应付单"_qs});

    controls.Choose(form, 1024, 2);
    EXPECT_EQ(controls.Items(1022), (QStringList{u"凭证"_qs, u"科目表"_qs}));
    controls.Choose(form, 1022, 0);
    EXPECT_EQ(controls.Items(1012), (QStringList{u"摘要"_qs, u"科目"_qs, u"金额"_qs}));
    // A table is chosen but no field, so Ok refuses and returns no result.
    EXPECT_EQ(form.Ok(controls), std::nullopt);
    EXPECT_EQ(controls.m_messages.Last(), u"请选择字段名"_qs);

    controls.Choose(form, 1012, 2);
    controls.m_controls[1233].text = u"2"_qs;
    EXPECT_EQ(form.Ok(controls), 1);
    EXPECT_EQ(fields.source, u"C账套2024年度"_qs);
    // The lists show bare names. The brackets are added when the names are stored, for the table
    // and the field but not for the account set.
    EXPECT_EQ(fields.table, u"[凭证]"_qs);
    EXPECT_EQ(fields.field, u"[金额]"_qs);
    EXPECT_EQ(fields.record, u"2"_qs);

    // a system is found by its id as by its name
    EXPECT_EQ(dictionary.TablesOfSystem(u"GL"_qs).size(), dictionary.TablesOfSystem(u"总账"_qs).size());

    dictionary.m_failing = true;
    // Fresh controls make sure that the empty system list comes from the failed start and not from
    // an earlier one.
    CFakeDialogControls failing;
    form.Start(failing);
    EXPECT_EQ(failing.m_messages.Last(), u"业务数据库问题，请与系统管理员或支持人员联系"_qs);
    EXPECT_TRUE(failing.Items(1024).isEmpty());
}

TEST(DatabaseFormsTest, TheAccountFunctionOffersTheLedgersReference)
{
    AccountFuncFields fields;
    fields.caption = u"Tarvik账务函数"_qs;
    fields.functionName = u"QM"_qs;
    fields.form = u"QM(科目,期间)"_qs;
    fields.kind = 5;
    // The index 3 identifies the function to the provider. It is checked below in the request the
    // provider received.
    fields.identity = {u"QM"_qs, u"qm"_qs, 3, 0};
    CFakeFunctionProvider provider;
    CAccountFuncForm form(fields, &provider);
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_EQ(controls.Caption(), u"Tarvik账务函数"_qs);
    EXPECT_EQ(controls.Text(1121), u"QM(科目,期间)"_qs);
    EXPECT_TRUE(controls.IsEnabled(1191));
    controls.Click(form, 1191);
    EXPECT_EQ(controls.Text(1000), u"1001,月"_qs);
    EXPECT_EQ(provider.m_referenced.itemIndex, 3);
    EXPECT_EQ(form.Ok(controls), 1);
    EXPECT_EQ(fields.argumentText, u"1001,月"_qs);

    // An exception from the provider must not leave the form. It turns into a message that begins
    // with the form's caption.
    provider.m_throwingCall = u"FunctionReference"_qs;
    controls.Click(form, 1191);
    EXPECT_EQ(controls.m_messages.Last(), u"Tarvik账务函数 不能初始化应用服务"_qs);

    // The form reads the fields again at each Start, so the changed kind takes effect on the same
    // form. Kind 1 has no reference to offer.
    fields.kind = 1;
    form.Start(controls);
    EXPECT_FALSE(controls.IsEnabled(1191));
    controls.Click(form, 1028);
    EXPECT_EQ(controls.m_ended, 1028);
}
TEST(DatabaseFormsTest, TheServersHelpPageIsFoundWithoutCase)
{
    QTemporaryDir install;
    // The folder is spelled zh-CN and the extension HTML, while the search asks for ZH-CN. Number
    // 12 belongs to 98000012.
    ASSERT_TRUE(QDir(install.path()).mkpath(u"Help/TkSvr_zh-CN"_qs));
    QFile page(install.filePath(u"Help/TkSvr_zh-CN/98000012.HTML"_qs));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    EXPECT_EQ(FindAccountHelpPage(install.path(), u"ZH-CN"_qs, 12), page.fileName());
    EXPECT_FALSE(FindAccountHelpPage(install.path(), u"ZH-CN"_qs, 13));
    // A language with path parts in it finds no page, although the folder it points at exists.
    EXPECT_FALSE(FindAccountHelpPage(install.path(), u"../TkSvr_zh-CN"_qs, 12));
}
} // namespace
