// The forms of the formula tools: prompts, the batch-file list and its entry, the formula list, the report
// template choice, the custom-template wizard's pages and entries, the multi-area pivot.
#include "FakeDialogControls.h"

#include "dialogs/forms/CommonShlForm.h"
#include "dialogs/forms/FormulaListForm.h"
#include "dialogs/forms/InputPromptForm.h"
#include "dialogs/forms/Model2DlgForm.h"
#include "dialogs/forms/ModelDlgForm.h"
#include "dialogs/forms/MultiAreaPivotForm.h"
#include "dialogs/forms/ReportTemplateForm.h"
#include "dialogs/forms/TemplateEntryForms.h"
#include "model/CodePageConverter.h"
#include "model/ConfigProfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file dialog that answers several paths.
class CScriptedPaths : public IFileChoiceSeam
{
public:
    // The request is recorded before the answer is decided, so a test can check the filter and
    // mode even of a cancelled choice. Empty m_paths plays the cancelled dialog. The paths are not
    // used up: every further call gets the same answer until the test assigns others.
    std::optional<FileChoice> ChooseFile(const FileChoiceRequest& request) override
    {
        m_requests.push_back(request);
        if (m_paths.isEmpty())
            return std::nullopt;
        FileChoice choice;
        choice.paths = m_paths;
        return choice;
    }
    QStringList m_paths;
    std::vector<FileChoiceRequest> m_requests;
};

// QFile does not create folders, so the parent folder is made first. The ASSERT leaves this helper
// only, not the calling test, which then runs on without the file. The bytes reach the disk when
// the local QFile is destroyed on return.
void WriteFile(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class CFakeFormulaSource : public IFormulaListSource
{
public:
    int GetFormulaListText(short kind, QString& text) const override
    {
        // In a const method the map's operator[] yields a default value for an unknown key and
        // inserts nothing, so a kind without a scripted text reads as an empty list, still with
        // result 1.
        text = m_texts[kind];
        return 1;
    }
    void ImportFormulas(const QString& path) override { m_imported << path; }

    QMap<int, QString> m_texts;
    QStringList m_imported;
};

} // namespace

TEST(InputPromptForm, CaptionsAndEntriesAreChecked)
{
    struct Case
    {
        bool number;
        QString typed;
        QString refusal; // empty: accepted
    };
    const Case cases[] = {
        {true, QStringLiteral(" 2.5 "), QString()},
        {true, QStringLiteral("abc"), QStringLiteral("请键入一个数字。")},
        {true, QStringLiteral("0x1A"), QStringLiteral("请键入一个数字。")},
        {false, QStringLiteral("月报"), QString()},
        {false, QStringLiteral("a\"b"), QStringLiteral("输入内容不能含有引号或换行！")},
    };
    // Every row gets its own form and controls, so a message left by a refused row cannot satisfy
    // the check of the next one.
    for (const Case& c : cases) {
        PromptRequest request{QStringLiteral("数量"), c.number};
        QString entry;
        CInputPromptForm form(request, entry);
        CFakeDialogControls controls;
        form.Start(controls);
        EXPECT_EQ(controls.m_caption, QStringLiteral("数量"));
        // The text is set after Start, because Start may fill the controls itself. Control 1000
        // holds the entry that Ok reads.
        controls.m_controls[1000].text = c.typed;
        const std::optional<int> result = form.Ok(controls);
        EXPECT_EQ(result.has_value(), c.refusal.isEmpty()) << c.typed.toStdString();
        // For an accepted row the expected refusal is the empty string, so this line also proves
        // that no message was shown.
        EXPECT_EQ(controls.m_messages.Last(), c.refusal);
        // The number comes back without its surrounding blanks: " 2.5 " is typed and "2.5" is
        // stored.
        if (result && c.number) {
            EXPECT_EQ(entry, QStringLiteral("2.5"));
        }
    }
    // A request without a caption falls back to a fixed title instead of leaving the window
    // unnamed.
    PromptRequest untitled;
    QString entry;
    CInputPromptForm form(untitled, entry);
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_EQ(controls.m_caption, QStringLiteral("Tarvik软件"));
}

TEST(CommonShlForm, FilesAreAddedOnceAndRunByPath)
{
    QTemporaryDir dir;
    // The list keeps its entries in this profile, which lives in the temporary folder, so runs do
    // not see each other's entries.
    CConfigProfile profile(dir.filePath(QStringLiteral("zaqSystem.config")));
    CShlFileList list(profile);
    CScriptedPaths files;
    QString result;
    std::optional<ShlEntryFields> editorAnswer;
    // The editor callback captures editorAnswer by reference, so assigning the variable later
    // changes what the next edit returns. While it is empty, an edit counts as cancelled.
    CCommonShlForm form(list, result, files, [&](const ShlEntryFields&) { return editorAnswer; });
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_TRUE(controls.m_controls[1002].items.isEmpty());
    // With no entry to choose, Ok returns no result and the dialog stays open.
    EXPECT_FALSE(form.Ok(controls).has_value());

    files.m_paths = {QStringLiteral("/d/jobs/月报.shl")};
    controls.Click(form, 1191);
    EXPECT_EQ(list.Name(0), QStringLiteral("月报"));
    EXPECT_EQ(list.Path(0), QStringLiteral("/d/jobs/月报.shl"));
    EXPECT_EQ(files.m_requests.back().filter, QStringLiteral("批命令文件(*.shl)|*.shl||"));
    // The entry's name is the file name without folder and extension. This path differs from the
    // first, but it yields 月报 again, so it is refused for the name alone.
    files.m_paths = {QStringLiteral("/e/other/月报.shl")};
    controls.Click(form, 1191);
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("\"月报\"名称重复!"));
    // A quotation mark makes the path unusable. The count of 1 below shows that neither refused
    // file was stored.
    files.m_paths = {QStringLiteral("/e/a\"b.shl")};
    controls.Click(form, 1191);
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("无效的路径或文件名!"));
    EXPECT_EQ(list.Count(), 1);

    files.m_paths = {QStringLiteral("/p/B.shl")};
    controls.Click(form, 1191);
    // A newly added entry becomes the selected one: 月报 sits at 0, so B is selected at 1.
    EXPECT_EQ(controls.m_controls[1002].value, 1);
    controls.m_controls[1002].value = 0;
    // The edit applies to the selected index 0. A changed entry is removed and appended, so the
    // order 月报, B becomes B, 月报2 rather than 月报2, B.
    editorAnswer = ShlEntryFields{QStringLiteral("月报2"), QStringLiteral("/d/jobs/月报.shl"), {}};
    controls.Click(form, 1193);
    EXPECT_EQ(controls.m_controls[1002].items, (QStringList{QStringLiteral("B"), QStringLiteral("月报2")}));

    // The renamed entry now sits at 1. The result handed to the caller is its path, which kept the
    // old file name, and not the displayed name.
    controls.m_controls[1002].value = 1;
    ASSERT_EQ(form.Ok(controls), DialogResult::kOk);
    EXPECT_EQ(result, QStringLiteral("/d/jobs/月报.shl"));

    // The deletion asks first, so the answer has to be scripted before the click. Index 0 is B at
    // this point, which leaves 月报2.
    controls.m_messages.m_answers = {MessageAnswer::Yes};
    controls.m_controls[1002].value = 0;
    controls.Click(form, 1192);
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("确定要删除此项?"));
    EXPECT_EQ(list.Names(), QStringList{QStringLiteral("月报2")});
}

TEST(ShlEntryForm, NamesAreTrimmedAndChecked)
{
    CScriptedPaths files;
    struct Case
    {
        QString name;
        QString path;
        QString refusal;
    };
    // The refusals cover an empty name, an empty path, a name already taken, a quotation mark in
    // the path and a path that is too long. Blanks are trimmed before the test for emptiness, so
    // three blanks count as no name. 470 characters is the shortest length refused for being too
    // long.
    const Case cases[] = {
        {QStringLiteral("月报   "), QStringLiteral("/d/月报.shl"), QString()},
        {QStringLiteral("   "), QStringLiteral("/d/月报.shl"), QStringLiteral("名称不能为空")},
        {QStringLiteral("月报"), QString(), QStringLiteral("文件不能为空")},
        {QStringLiteral("A"), QStringLiteral("/d/月报.shl"), QStringLiteral("\"A\"名称重复!")},
        {QStringLiteral("月报"), QStringLiteral("/d/\"x.shl"), QStringLiteral("无效的路径或文件名!")},
        {QStringLiteral("月报"), QString(470, u'a'), QStringLiteral("无效的路径或文件名!")},
    };
    for (const Case& c : cases) {
        // The third member carries the names already in use. With "A" in it, the fourth row is
        // refused as a duplicate although its path is fine.
        ShlEntryFields fields{QString(), QString(), {QStringLiteral("A")}};
        CShlEntryForm form(fields, files);
        CFakeDialogControls controls;
        form.Start(controls);
        controls.m_controls[1000].text = c.name;
        controls.m_controls[1004].text = c.path;
        const std::optional<int> result = form.Ok(controls);
        EXPECT_EQ(result.has_value(), c.refusal.isEmpty()) << c.name.toStdString();
        EXPECT_EQ(controls.m_messages.Last(), c.refusal) << c.name.toStdString();
        if (result) {
            EXPECT_EQ(fields.name, QStringLiteral("月报"));
        }
    }
}

TEST(FormulaListForm, ListsExportsAndImports)
{
    QTemporaryDir dir;
    CFakeFormulaSource source;
    // The break after C1=1 ends the last line and does not open a new one, so the list shows two
    // items and no blank third.
    source.m_texts[0] = QStringLiteral("B5=A5*2\r\nC1=1\r\n");
    FormulaListRequest request{&source, true};
    CScriptedPaths files;
    CFormulaListForm form(request, files);
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_EQ(controls.m_controls[1002].items, (QStringList{QStringLiteral("B5=A5*2"), QStringLiteral("C1=1")}));
    EXPECT_TRUE(controls.IsEnabled(1029));
    EXPECT_TRUE(controls.IsEnabled(1028));

    // The extension of the chosen path decides the form of the export. With .shl each formula is
    // written as a batch command that begins with "let ".
    const QString batch = dir.filePath(QStringLiteral("x.shl"));
    files.m_paths = {batch};
    controls.Click(form, 1029);
    EXPECT_EQ(files.m_requests.back().filter, QStringLiteral("文本文件(*.txt)|*.txt|批命令文件(*.shl)|*.shl||"));
    EXPECT_EQ(files.m_requests.back().mode, 3);
    QFile written(batch);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The length 12 must be given because the literal contains zero bytes, at which a plain C
    // string would end. It counts the 2 bytes of the byte order mark and 5 UTF-16 units for "let
    // B", low byte first.
    EXPECT_TRUE(written.readAll().startsWith(QByteArray("\xFF\xFEl\0e\0t\0 \0B\0", 12)));

    // An unknown extension is refused before anything is written, so no empty file is left behind.
    const QString other = dir.filePath(QStringLiteral("x.dat"));
    files.m_paths = {other};
    controls.Click(form, 1029);
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("文件存储失败!"));
    EXPECT_FALSE(QFile::exists(other));

    // The import judges the path by its extension: f.txt was never created, and the message still
    // speaks of the file type.
    files.m_paths = {dir.filePath(QStringLiteral("f.txt"))};
    controls.Click(form, 1028);
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("只能导入shl文件"));
    // The batch file exported above serves as the import file. The form passes its path on to the
    // source, which records it.
    files.m_paths = {batch};
    controls.Click(form, 1028);
    EXPECT_EQ(source.m_imported, QStringList{batch});

    // This switches to a kind for which no text is scripted. The list then shows a notice in place
    // of formulas, and both buttons are disabled so that the notice cannot be exported as if it
    // were a formula.
    controls.Click(form, 1007);
    EXPECT_EQ(controls.m_controls[1002].items, QStringList{QStringLiteral("本表没有审核公式！")});
    EXPECT_FALSE(controls.IsEnabled(1029));
    EXPECT_FALSE(controls.IsEnabled(1028));
    // The text has to be in place before the click, since the click is what fetches it. For this
    // kind the export offers text files and no batch files, whatever extension the chosen path
    // has.
    source.m_texts[2] = QStringLiteral("ROUND");
    controls.Click(form, 1008);
    files.m_paths = {dir.filePath(QStringLiteral("r.shl"))};
    controls.Click(form, 1029);
    EXPECT_EQ(files.m_requests.back().filter, QStringLiteral("文本文件(*.txt)|*.txt||"));
    EXPECT_EQ(files.m_requests.back().defaultExtension, QStringLiteral("*.txt"));
}

TEST(ReportTemplateForm, TemplatesOfTheChosenIndustry)
{
    QTemporaryDir work;
    const QString catalogue = work.filePath(QStringLiteral("ZH-CN/zaqmodel.cfg"));
    // The catalogue is written in the ANSI code page, so this also covers reading a file without a
    // byte order mark. A section that holds just "default=" is an industry without templates.
    WriteFile(catalogue, CCodePageConverter::WideToAnsi(QStringLiteral("[工业]\r\ndefault=\r\n[零售]\r\n月报=月报.rep\r\n")));
    QString result;
    CReportTemplateForm form(catalogue, result);
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_EQ(controls.m_controls[1022].items, (QStringList{QStringLiteral("工业"), QStringLiteral("零售")}));
    EXPECT_TRUE(controls.m_controls[1012].items.isEmpty());
    // The first industry is selected at the start and has no templates, so there is nothing to
    // accept and Ok explains why.
    EXPECT_FALSE(form.Ok(controls).has_value());
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("无模板定义，请先添加模板"));
    controls.Choose(form, 1022, 1);
    EXPECT_EQ(controls.m_controls[1012].items, QStringList{QStringLiteral("月报")});
    // No template is picked explicitly: choosing the industry has already selected its first one.
    ASSERT_EQ(form.Ok(controls), DialogResult::kOk);
    // A relative path in the catalogue counts from the folder of the catalogue file. 月报.rep
    // therefore resolves into ZH-CN and not into the folder above it.
    EXPECT_EQ(result, work.filePath(QStringLiteral("ZH-CN/月报.rep")));
}

TEST(TemplateEntryForms, IndustryAndTemplateEntriesAreChecked)
{
    // Returns the message of a refused entry and an empty string for an accepted one, so each case
    // below is a single comparison. The third field holds the names already taken.
    const auto industry = [](const QString& typed) {
        IndustryNameFields fields{QString(), QStringLiteral("行业名称"), {QStringLiteral("Retail")}};
        CIndustryNameForm form(fields);
        CFakeDialogControls controls;
        form.Start(controls);
        EXPECT_EQ(controls.m_controls[1148].text, QStringLiteral("行业名称"));
        controls.m_controls[1145].text = typed;
        return form.Ok(controls) ? QString() : controls.m_messages.Last();
    };
    // Names are compared without regard to case, so "retail" collides with the existing "Retail".
    EXPECT_EQ(industry(QStringLiteral("retail")), QStringLiteral("此行业已存在，请重新输入"));
    EXPECT_EQ(industry(QStringLiteral("Retail")), QStringLiteral("此行业已存在，请重新输入"));
    EXPECT_EQ(industry(QString()), QStringLiteral("请输入行业名称!"));
    // A closing bracket would end the [section] line of the catalogue too early, and the name
    // could not be read back.
    EXPECT_EQ(industry(QStringLiteral("a]b")), QStringLiteral("名称中含有不允许的字符！"));
    EXPECT_EQ(industry(QStringLiteral("工业")), QString());

    CScriptedPaths files;
    const auto entry = [&files](const QString& name, const QString& path) {
        TemplateEntryFields fields;
        CTemplateEntryForm form(fields, files);
        CFakeDialogControls controls;
        form.Start(controls);
        controls.m_controls[1000].text = name;
        controls.m_controls[1001].text = path;
        return form.Ok(controls) ? QString() : controls.m_messages.Last();
    };
    // With both fields empty the name is asked for first.
    EXPECT_EQ(entry(QString(), QString()), QStringLiteral("请输入模板名称!"));
    EXPECT_EQ(entry(QStringLiteral("a"), QString()), QStringLiteral("请输入模板路径!"));
    EXPECT_EQ(entry(QStringLiteral("a=b"), QStringLiteral("x.rep")), QStringLiteral("名称中含有不允许的字符！"));
    // An empty name is accepted as soon as there is a path, in contrast to the first case, where
    // both are missing.
    EXPECT_EQ(entry(QString(), QStringLiteral("x.rep")), QString());
}

TEST(ModelWizardPages, IndustriesAndTemplatesAreEdited)
{
    QTemporaryDir work;
    // Both pages work on this one state: the first edits the industries, the second the templates
    // of the industry chosen there. The callbacks capture their answers by reference, so the test
    // changes an answer by assigning the variable.
    CModelWizardState state;
    state.cataloguePath = work.filePath(QStringLiteral("ZH-CN/zaqmodel.cfg"));
    state.workDir = work.path();
    WriteFile(state.cataloguePath, CCodePageConverter::WideToAnsi(QStringLiteral("[零售]\r\n月报=/r/月报.rep\r\n")));
    std::optional<IndustryNameFields> industryAnswer;
    state.editIndustry = [&](const IndustryNameFields&) { return industryAnswer; };
    std::optional<TemplateEntryFields> templateAnswer;
    state.editTemplate = [&](const TemplateEntryFields&) { return templateAnswer; };
    int modifications = 0;
    state.modifiedChanged = [&](bool modified) { modifications += modified ? 1 : 0; };

    CScriptedPaths files;
    CModelDlgForm industries(state);
    CModel2DlgForm templates(state, files);
    // Each page has its own set of controls, so messages and selections of one page are not
    // mistaken for the other's.
    CFakeDialogControls first, second;
    CWizardFlow flow;
    flow.AddPage(industries, first);
    flow.AddPage(templates, second);
    flow.Start();
    EXPECT_EQ(first.m_controls[1143].items, QStringList{QStringLiteral("零售")});
    EXPECT_FALSE(flow.Buttons().finish);

    // Deleting the last industry disables 删除 and 修改; adding one leaves them so.
    first.Click(industries, 1132);
    EXPECT_FALSE(first.IsEnabled(1132));
    EXPECT_FALSE(first.IsEnabled(1133));
    // With the list empty no industry is selected, so the flow refuses to leave the page and the
    // message names the reason.
    EXPECT_FALSE(flow.Next());
    EXPECT_EQ(first.m_messages.Last(), QStringLiteral("请选择一个行业名称!"));
    industryAnswer = IndustryNameFields{QStringLiteral("工业"), {}, {}};
    first.Click(industries, 1131);
    EXPECT_EQ(first.m_controls[1143].value, 0);
    EXPECT_FALSE(first.IsEnabled(1132));
    // A double-click on the entry modifies it as 修改 does.
    industryAnswer = IndustryNameFields{QStringLiteral("工业企业"), {}, {}};
    first.DoubleClick(industries, 1143);
    EXPECT_EQ(first.m_controls[1143].items, QStringList{QStringLiteral("工业企业")});
    industryAnswer = IndustryNameFields{QStringLiteral("工业"), {}, {}};
    first.Click(industries, 1133);
    EXPECT_EQ(first.m_controls[1143].items, QStringList{QStringLiteral("工业")});
    // The industry was added during this run and has no templates yet, so the second page opens
    // with an empty list.
    ASSERT_TRUE(flow.Next());
    EXPECT_TRUE(second.m_controls[1144].items.isEmpty());
    EXPECT_FALSE(second.IsEnabled(1139));

    // Three files, the first already a template (in another spelling): two are added, one reported.
    const QString a = work.filePath(QStringLiteral("t/A.rep"));
    const QString b = work.filePath(QStringLiteral("t/B.rep"));
    const QString c = work.filePath(QStringLiteral("t/C.rep"));
    for (const QString& path : {a, b, c})
        WriteFile(path);
    files.m_paths = {a};
    second.Click(templates, 1137);
    // u/a.rep is another file than t/A.rep, but templates are told apart by name without regard to
    // case, so "a" meets "A". The rest of the selection is still processed.
    files.m_paths = {work.filePath(QStringLiteral("u/a.rep")), b, c};
    WriteFile(files.m_paths.front());
    // Cleared so that Texts() holds just what the next click reports.
    second.m_messages.Clear();
    second.Click(templates, 1137);
    EXPECT_EQ(second.m_messages.Texts(), QStringList{QStringLiteral("a模板已存在，不能添加。")});
    EXPECT_EQ(second.m_controls[1144].items, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));

    // A changed entry with an empty name takes it from the path.
    second.Choose(templates, 1144, 1);
    EXPECT_EQ(second.m_controls[1150].text, b);
    // The path "abc" has neither folder nor extension. It is completed with the work folder and
    // .rep, and the empty name becomes "abc".
    templateAnswer = TemplateEntryFields{QString(), QStringLiteral("abc")};
    second.Click(templates, 1134);
    EXPECT_EQ(second.m_controls[1144].items[1], QStringLiteral("abc"));
    EXPECT_EQ(second.m_controls[1150].text, QDir(work.path()).filePath(QStringLiteral("abc.rep")));
    // The edited entry is abc at index 1, and "c" collides with C at index 2. The refused edit
    // must leave abc untouched, which the saved records confirm at the end.
    templateAnswer = TemplateEntryFields{QStringLiteral("c"), c};
    second.Click(templates, 1134);
    EXPECT_EQ(second.m_messages.Last(), QStringLiteral("c模板已存在，不能添加。"));
    second.m_messages.Clear();
    second.DoubleClick(templates, 1144); // the same question as 修改
    EXPECT_EQ(second.m_messages.Last(), QStringLiteral("c模板已存在，不能添加。"));

    ASSERT_TRUE(flow.Finish());
    EXPECT_GT(modifications, 0);
    // The catalogue began as an ANSI file. Finish rewrites it as UTF-16, recognisable by the byte
    // order mark.
    QFile saved(state.cataloguePath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("\xFF\xFE"));
    // Reading the file back checks what was really saved: the deleted 零售 is gone, and the
    // templates stand in list order with the accepted change only.
    const std::vector<CIndustryRecord> records = ReadCatalogueRecords(state.cataloguePath);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].m_strName, QStringLiteral("工业"));
    EXPECT_EQ(records[0].m_saNames, (QStringList{QStringLiteral("A"), QStringLiteral("abc"), QStringLiteral("C")}));
}

TEST(MultiAreaPivotForm, AreasArePartsInA1Notation)
{
    // The text is split at commas and empty parts are passed over, so the doubled comma does no
    // harm. "X" has a column but no row, so it is no area.
    EXPECT_TRUE(CMultiAreaPivotForm::AreAreasValid(QStringLiteral("A1:C3,,E5")));
    EXPECT_FALSE(CMultiAreaPivotForm::AreAreasValid(QStringLiteral("A1:C3,X")));
    MultiAreaPivotFields fields;
    CMultiAreaPivotForm form(fields);
    CFakeDialogControls controls;
    form.Start(controls);
    controls.m_controls[1000].text = QStringLiteral("A1:C3,X");
    EXPECT_FALSE(form.Ok(controls).has_value());
    EXPECT_EQ(controls.m_messages.Last(), QStringLiteral("区域输入错误！"));
    // After a refusal the focus returns to the faulty field, so the user can correct it at once.
    EXPECT_EQ(controls.m_focus, 1000);
}
