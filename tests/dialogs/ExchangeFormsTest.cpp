// The exchange dialogs with other financial software (456, 30728), the defined variables (454) and the custom
// menu choice (478), without a window.
#include "FakeDialogControls.h"

#include "dialogs/forms/CustomMenuForm.h"
#include "dialogs/forms/ExportForm.h"
#include "dialogs/forms/ImportForm.h"
#include "dialogs/forms/VariablesForm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE returns from this helper alone, so a failed open is recorded but the calling test
// runs on. WriteOnly truncates, so a second call with the same path replaces the old bytes, and
// the QFile destructor closes the file before the caller goes on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ExportForm, TheNameBecomesOnePlainTextFileThatDoesNotExistYet)
{
    QTemporaryDir folder;
    // Must exist before the loop: the last row types this name and expects the refusal for an
    // existing file.
    WriteFile(folder.filePath(QStringLiteral("old.txt")), "x");
    // Each row holds the typed name, the expected message (empty means accepted) and the text left
    // in the field. A name without a dot gains .txt even when it is then refused: a\b ends as
    // a\b.txt, while bs.doc and "bs." stay as typed.
    const struct { const char* typed; const char16_t* message; const char* name; } cases[] = {
        {"bs", u"", "bs.txt"},
        {"bs.TXT", u"", "bs.TXT"},
        {"", u"请输入文件名", ""},
        {"bs.doc", u"请输入Txt类型的文件名！", "bs.doc"},
        {"bs.", u"请输入Txt类型的文件名！", "bs."},
        {"a/b.txt", u"无效文件名，请更换文件名。", "a/b.txt"},
        {"a\\b", u"无效文件名，请更换文件名。", "a\\b.txt"},
        {"c:b.txt", u"无效文件名，请更换文件名。", "c:b.txt"},
        {"a\nb.txt", u"无效文件名，请更换文件名。", "a\nb.txt"},
        {"old.txt", u"文件已存在，请更换文件名。", "old.txt"},
    };
    for (const auto& c : cases) {
        // Fields, form and controls are new for each row. With shared controls, Last() would still
        // return the message of an earlier refusal when a later row is accepted.
        ExportFields fields{folder.path(), QString()};
        CExportForm form(fields);
        CFakeDialogControls controls;
        form.Start(controls);
        controls.SetText(CExportForm::kNameId, QString::fromUtf8(c.typed));
        EXPECT_EQ(form.Ok(controls).has_value(), c.message[0] == 0) << c.typed;
        EXPECT_EQ(controls.m_messages.Last(), QString::fromUtf16(c.message)) << c.typed;
        EXPECT_EQ(controls.Text(CExportForm::kNameId), QString::fromUtf8(c.name));
    }
    // A zero character cannot come from the table, because fromUtf8 on a char pointer stops at it.
    // The name is therefore built from QChar and given straight to the static check.
    EXPECT_EQ(CExportForm::NameRefusal(QString(QStringLiteral("a")) + QChar(u'\0') + QStringLiteral(".txt")), 62313);
}

TEST(ImportForm, ThePathFollowsTheChoiceAndImportChecksTheDefinitionsAndTheFile)
{
    QTemporaryDir folder;
    const QString index = folder.filePath(QStringLiteral("set.ini"));
    const QString present = folder.filePath(QStringLiteral("a.txt"));
    WriteFile(present, "\xFF\xFE");
    // The first definitions announce zero fields, so the import is refused although the chosen
    // text file exists.
    WriteFile(index, QStringLiteral("[报表]\n字段数=0\n").toUtf8());
    ImportFields fields;
    // Names and paths belong together by position: item 0 leads to the file written above, item 1
    // to a path that is never created.
    fields.names = {QStringLiteral("资产表"), QStringLiteral("利润表")};
    fields.paths = {present, folder.filePath(QStringLiteral("missing.txt"))};
    fields.indexPath = index;
    CImportForm form(fields);
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_EQ(controls.Items(CImportForm::kReportsId), fields.names);
    EXPECT_EQ(controls.Text(CImportForm::kPathId), present);
    EXPECT_EQ(controls.Text(CImportForm::kIndexFileId), index);

    // The import runs from the button event, not from Ok, so its outcome shows in the recorded
    // messages and in m_ended, which stays empty until the form calls EndDialog.
    controls.Click(form, CImportForm::kImportId);
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("字段错误。"));
    EXPECT_FALSE(controls.m_ended) << "the import stays open";

    // The definitions change while the same form is open. The next click must get past the field
    // error, so the form has to read them again at the import and not keep what it saw at Start.
    WriteFile(index, QStringLiteral("[报表]\n字段数=1\n字段1=值，6，字符\n").toUtf8());
    controls.Choose(form, CImportForm::kReportsId, 1);
    EXPECT_EQ(controls.Text(CImportForm::kPathId), fields.paths[1]);
    controls.Click(form, CImportForm::kImportId);
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("找不到导入文件"));
    EXPECT_FALSE(controls.m_ended);

    // Now both conditions hold, one defined field and an existing file, and the same click ends
    // the dialog.
    controls.Choose(form, CImportForm::kReportsId, 0);
    controls.Click(form, CImportForm::kImportId);
    EXPECT_EQ(controls.m_ended, DialogResult::kOk);
    EXPECT_EQ(fields.chosen, 0);
}

TEST(VariablesForm, EachListedNameShowsTheKindAndValueOfItsOwnPosition)
{
    VariablesFields fields;
    // The blank second name is left out of the list, but types and values keep the original
    // positions. List item 1 is therefore "b" from position 2, with the value "x" and not
    // "skipped".
    fields.names = {QStringLiteral("  a"), QStringLiteral("   "), QStringLiteral("b"), QStringLiteral("c")};
    // One entry shorter than the names on purpose: "c" at position 3 has a value but no kind.
    fields.types = {QStringLiteral("数值型"), QStringLiteral("字符型"), QStringLiteral("字符型")};
    fields.values = {QStringLiteral("1.50"), QStringLiteral("skipped"), QStringLiteral("x"), QStringLiteral("y")};
    CVariablesForm form(fields);
    CFakeDialogControls controls;
    form.Start(controls);
    // Names are listed without their leading spaces, and Start selects the first one, so its kind
    // and value show before any choice is made.
    EXPECT_EQ(controls.Items(CVariablesForm::kNamesId), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(controls.Value(CVariablesForm::kNamesId), 0);
    EXPECT_EQ(controls.Text(CVariablesForm::kTypeId), QStringLiteral("数值型"));
    EXPECT_EQ(controls.Text(CVariablesForm::kValueId), QStringLiteral("1.50"));
    controls.Choose(form, CVariablesForm::kNamesId, 1);
    EXPECT_EQ(controls.Text(CVariablesForm::kTypeId), QStringLiteral("字符型"));
    EXPECT_EQ(controls.Text(CVariablesForm::kValueId), QStringLiteral("x"));
    controls.Choose(form, CVariablesForm::kNamesId, 2); // no kind at its position: nothing new
    EXPECT_EQ(controls.Text(CVariablesForm::kValueId), QStringLiteral("x"));
}

TEST(CustomMenuForm, TheCustomMenuNeedsAnExistingFileAndTheStandardOneNothing)
{
    QTemporaryDir folder;
    const QString menu = folder.filePath(QStringLiteral("my.mnu"));
    WriteFile(menu, "MENU");
    CustomMenuFields fields;
    int asked = 0;
    // Stands in for the file dialog. The counter tells whether the form asked at all, which the
    // returned path alone would not show.
    CCustomMenuForm form(fields, [&]() -> std::optional<QString> {
        ++asked;
        return menu;
    });
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_EQ(controls.Value(CCustomMenuForm::kCustomId), 1);
    EXPECT_EQ(controls.m_controls[CCustomMenuForm::kFileNameId].maxLength, 4096);

    // Ok returns an empty optional when it refuses, and the dialog stays open for the next
    // attempt.
    EXPECT_FALSE(form.Ok(controls));
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("文件名称不能为空！"));
    EXPECT_EQ(controls.m_focus, CCustomMenuForm::kFileNameId);
    const QString missing = folder.filePath(QStringLiteral("none.mnu"));
    controls.SetText(CCustomMenuForm::kFileNameId, missing);
    EXPECT_FALSE(form.Ok(controls));
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("文件%1不存在,\n请重新选择！").arg(missing));

    // Browsing replaces the missing path in the field with the answer of the callback, so the
    // following Ok finds an existing file.
    controls.Click(form, CCustomMenuForm::kBrowseId);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(controls.Text(CCustomMenuForm::kFileNameId), menu);
    EXPECT_EQ(form.Ok(controls), DialogResult::kOk);
    EXPECT_EQ(fields.fileName, menu);

    controls.ClickRadio(form, {CCustomMenuForm::kCustomId, CCustomMenuForm::kStandardId}, CCustomMenuForm::kStandardId);
    EXPECT_FALSE(controls.IsEnabled(CCustomMenuForm::kFileNameId));
    // The fake delivers a click whatever the enabled state of a control, so the form itself has to
    // ignore Browse while the standard menu is chosen.
    controls.Click(form, CCustomMenuForm::kBrowseId);
    EXPECT_EQ(asked, 1) << "the file dialog belongs to the custom menu";
    // The same empty name that was refused above passes now, since the standard menu uses no file.
    controls.SetText(CCustomMenuForm::kFileNameId, QString());
    EXPECT_EQ(form.Ok(controls), DialogResult::kOk);
    EXPECT_EQ(fields.choice, 1);
}

} // namespace
