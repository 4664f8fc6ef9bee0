/*
 * Drives the recalculation list form through fake controls, with a scripted file chooser and a
 * real script file in a temporary folder. The fixture saves a script holding /r/a.rep before it
 * starts the form, so both tests begin with one listed path. One test adds chosen files and checks
 * where adding stops. The other deletes the entry and checks that the file on disk changes only at
 * OK.
 */
#include "FakeDialogControls.h"

#include "dialogs/forms/RecalcListForm.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ChosenReports : public IFileChoiceSeam
{
public:
    QStringList paths;
    std::vector<FileChoiceRequest> requests;
    std::optional<FileChoice> ChooseFile(const FileChoiceRequest& request) override
    {
        requests.push_back(request);
        // The answer is always a choice, never a cancel; with paths left empty it is a choice of
        // no files.
        return FileChoice{paths, {}, {}};
    }
};

class RecalcListFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CRecalcScript script;
        script.Add(QStringLiteral("/r/a.rep"));
        // The form is constructed before SetUp runs, when the file does not exist yet, so the
        // script must be saved before Start for the list to show its path.
        ASSERT_TRUE(script.Save(m_path));
        m_form.Start(m_controls);
    }
    QByteArray Saved() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    // Members are initialised in declaration order: the path needs the folder, and the form needs
    // the path and the chooser.
    QString m_path = m_dir.filePath(QStringLiteral("recalculation.shl"));
    ChosenReports m_files;
    int m_handOvers = 0;
    CRecalcListForm m_form{m_path, &m_files, [this](QString*) {
                               ++m_handOvers;
                               return true;
                           }};
    CFakeDialogControls m_controls;
};

} // namespace

TEST_F(RecalcListFormTest, AddStopsAtTheFirstListedOrUnscriptablePath)
{
    struct Case
    {
        QStringList chosen;
        QString message;
        QStringList listAfter;
    } cases[] = {
        {{QStringLiteral("/r/b.rep"), QStringLiteral("/r/c.rep")}, {},
         {QStringLiteral("/r/a.rep"), QStringLiteral("/r/b.rep"), QStringLiteral("/r/c.rep")}},
        {{QStringLiteral("/r/d.rep"), QStringLiteral("/r/d.rep"), QStringLiteral("/r/e.rep")},
         CRecalcListForm::kAlreadyListed,
         {QStringLiteral("/r/a.rep"), QStringLiteral("/r/b.rep"), QStringLiteral("/r/c.rep"), QStringLiteral("/r/d.rep")}},
        {{QStringLiteral("/r/x\".rep"), QStringLiteral("/r/f.rep")}, CRecalcListForm::kBadPath,
         {QStringLiteral("/r/a.rep"), QStringLiteral("/r/b.rep"), QStringLiteral("/r/c.rep"), QStringLiteral("/r/d.rep")}},
    };
    // The cases share one form, so the list grows from case to case. In the second, the first
    // d.rep is added, its repeat is refused and e.rep is never reached.
    for (const Case& c : cases) {
        m_controls.m_messages.Clear();
        m_files.paths = c.chosen;
        m_controls.Click(m_form, CRecalcListForm::kAddId);
        EXPECT_EQ(m_controls.m_messages.Last(), c.message);
        EXPECT_EQ(m_controls.Items(CRecalcListForm::kListId), c.listAfter);
    }
    EXPECT_EQ(m_files.requests.front().filter, QStringLiteral("文件类型(*.rep)|*.rep||"));
    EXPECT_TRUE(m_files.requests.front().multipleFiles);
}

TEST_F(RecalcListFormTest, DeleteAsksWithThePathAndOkSavesCancelDoesNot)
{
    const QByteArray before = Saved();
    m_controls.Click(m_form, CRecalcListForm::kDeleteId);
    EXPECT_EQ(m_controls.m_messages.Last(), CRecalcListForm::kNoSelection);

    // The answer has to be queued before the click that asks the question.
    m_controls.m_messages.m_answers.push_back(MessageAnswer::No);
    m_controls.Choose(m_form, CRecalcListForm::kListId, 0);
    m_controls.Click(m_form, CRecalcListForm::kDeleteId);
    EXPECT_EQ(m_controls.m_messages.m_shown.back().text, QStringLiteral("/r/a.rep"));
    EXPECT_EQ(m_controls.m_messages.m_shown.back().caption, CRecalcListForm::kDeleteCaption);
    EXPECT_EQ(m_form.Script().GetCount(), 1);

    m_controls.m_messages.m_answers.push_back(MessageAnswer::Yes);
    m_controls.Choose(m_form, CRecalcListForm::kListId, 0);
    m_controls.Click(m_form, CRecalcListForm::kDeleteId);
    EXPECT_TRUE(m_controls.Items(CRecalcListForm::kListId).isEmpty());
    EXPECT_EQ(Saved(), before); // nothing is written before OK

    EXPECT_EQ(m_form.Ok(m_controls), DialogResult::kOk);
    EXPECT_EQ(m_handOvers, 1);
    // An emptied list is still written, as the bytes of a script without entries.
    EXPECT_EQ(Saved(), CRecalcScript().ScriptBytes());
}
