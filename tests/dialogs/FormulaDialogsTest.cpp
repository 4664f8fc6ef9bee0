/*
 * Drives the define-formula dialog and the dialogs it opens, over a fake function provider and
 * scripted files and messages. Open installs a runner that records a dialog's title and hands it
 * to m_play in place of a modal loop. PlayWizard builds an m_play that acts inside the wizard and
 * returns queued answers for other dialogs. Tests that go on to further dialogs first call Open,
 * then set the play, then click in the main dialog, and read the outcome from titles, formula
 * text, messages or result.
 */
#include "FakeDialogControls.h"
#include "WidgetTestSupport.h"

#include "dialogs/formula/DefineFormulaDlg.h"
#include "dialogs/formula/FuncWizardDlg.h"
#include "tests/fakes/FakeFunctionProvider.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
template <class Widget>
Widget* Control(QWidget& dialog, int id)
{
    // Id 1000 is looked up as "ctl1000". findChild gives null unless both name and widget type
    // match, and callers use the pointer directly, so id and Widget must belong to a child of this
    // dialog.
    return dialog.findChild<Widget*>(u"ctl%1"_qs.arg(id));
}

// The define-formula dialog over a fake provider; the runner plays the user in each dialog it runs.
class FormulaDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureApplication(); }

    void Open(const QString& formula)
    {
        m_fields.formula = formula;
        FormulaDialogServices services;
        services.provider = &m_provider;
        services.files = &m_files;
        services.accountSetNumber = [] { return u"001"_qs; };
        m_dialog = std::make_unique<CDefineFormulaDlg>(m_fields, services, m_messages);
        m_dialog->SetRunner([this](QDialog& dialog) {
            m_shown.push_back(dialog.windowTitle());
            // With no play set, a dialog answers 2, the same number the tests use for cancelling.
            return m_play ? m_play(dialog) : 2;
        });
    }
    QString Formula() { return Control<QLineEdit>(*m_dialog, 1000)->text(); }
    void Click(QWidget& dialog, int id) { Control<QPushButton>(dialog, id)->click(); }
    // Inside the wizard: the ids of its argument dialogs that ran and their answers.
    void PlayWizard(std::function<void(QDialog&)> inWizard, std::vector<int> answers)
    {
        m_answers = std::move(answers);
        m_play = [this, inWizard](QDialog& dialog) {
            // Step dialog 207 is the wizard: the play clicks in it, and what those clicks left as
            // its result is returned. Another dialog is not touched and just takes the next queued
            // answer, or 2 once the queue is empty.
            if (&dialog == &m_dialog->StepDialog(207)) {
                inWizard(dialog);
                return dialog.result();
            }
            const int answer = m_answers.empty() ? 2 : m_answers.front();
            if (!m_answers.empty())
                m_answers.erase(m_answers.begin());
            return answer;
        };
    }

    CellFormulaFields m_fields;
    CFakeFunctionProvider m_provider;
    CScriptedFileChoices m_files;
    CScriptedMessages m_messages;
    // Declared after the fields, provider, files and messages it is built from, so it is destroyed
    // before them.
    std::unique_ptr<CDefineFormulaDlg> m_dialog;
    std::function<int(QDialog&)> m_play;
    std::vector<int> m_answers;
    QStringList m_shown;
};

TEST_F(FormulaDialogsTest, NextOpensTheStatisticsDialogsAndDayAppendsItsCall)
{
    Open(u"A1"_qs);
    PlayWizard(
        [this](QDialog& wizard) {
            EXPECT_EQ(Control<QListWidget>(wizard, 1002)->count(), 9);
            EXPECT_EQ(Control<QListWidget>(wizard, 1003)->currentItem()->text(), u"PTOTAL"_qs);
            Click(wizard, 1029);
        },
        {1});
    // The area is typed before the run because the queued answer 1 is returned without touching
    // dialog 212 while it is shown.
    m_dialog->Wizard().ArgumentDialog(212)->findChild<QLineEdit*>(u"ctl1000"_qs)->setText(u"A1:B5"_qs);
    m_dialog->Wizard().findChild<QListWidget*>(); // the wizard exists before it runs
    Click(*m_dialog, 1030);
    EXPECT_EQ(m_shown, (QStringList{u"函数向导"_qs, u"固定区统计函数"_qs}));

    m_shown.clear();
    PlayWizard(
        [this](QDialog& wizard) {
            // This choice leads to DAY, which opens no argument dialog: the answer queue is empty
            // and only the wizard's title is expected.
            Control<QListWidget>(wizard, 1002)->setCurrentRow(3);
            Control<QListWidget>(wizard, 1003)->setCurrentRow(0);
            Click(wizard, 1029);
        },
        {});
    Click(*m_dialog, 1030);
    EXPECT_EQ(m_shown, QStringList{u"函数向导"_qs});
    EXPECT_TRUE(Formula().endsWith(u" DAY()"_qs)) << Formula().toStdString();
}

TEST_F(FormulaDialogsTest, BackReselectsAndEnterIsNext)
{
    Open(u"A1"_qs);
    // Next is used twice and the argument dialog takes the answers in turn: 1028 returns to the
    // wizard with row 4 still selected, then 2 cancels and ends the main dialog with 2 as well.
    PlayWizard(
        [this](QDialog& wizard) {
            auto* functions = Control<QListWidget>(wizard, 1003);
            functions->setCurrentRow(4); // GAVG
            Click(wizard, 1029);         // back from 213
            EXPECT_EQ(functions->currentRow(), 4);
            wizard.show(); // a hidden dialog has no default button
            QTest::keyClick(functions, Qt::Key_Return); // Enter: the same as "下一步"
        },
        {1028, 2});
    Click(*m_dialog, 1030);
    EXPECT_EQ(m_shown, (QStringList{u"函数向导"_qs, u"可变区统计函数"_qs, u"可变区统计函数"_qs}));
    EXPECT_EQ(m_dialog->result(), 2); // the argument dialog was cancelled: so is the formula
}

TEST_F(FormulaDialogsTest, AThrowingProviderShowsTheServiceMessage)
{
    m_provider.m_servers = {{{u"成本函数"_qs, 3, 1, 1}, {u"CB"_qs}, {u"成本"_qs}, u"成本"_qs}};
    m_provider.m_throwingCall = u"ServerDescription"_qs;
    Open(u"A1"_qs);
    // The play does nothing, so the message has to appear without any click in the wizard.
    PlayWizard([](QDialog&) {}, {});
    Click(*m_dialog, 1030);
    EXPECT_EQ(m_messages.Last(), u"成本函数 不能初始化应用服务"_qs);
}

TEST_F(FormulaDialogsTest, TheWizardHoldsEveryArgumentDialog)
{
    Open(u"A1"_qs);
    std::vector<int> ids = {212, 213, 214, 219, 221, 441, 347, 330, 523, 530, 543, 401, 400};
    for (int id = 331; id <= 345; ++id)
        ids.push_back(id);
    for (int id : ids)
        EXPECT_NE(m_dialog->Wizard().ArgumentDialog(id), nullptr) << id;
    // The id just past the run 331 to 345 has no dialog, and the lookup answers null for it.
    EXPECT_EQ(m_dialog->Wizard().ArgumentDialog(346), nullptr);
}

TEST_F(FormulaDialogsTest, TheFilterButtonReplacesTheClause)
{
    Open(u"A1+B1 For X>0 Relation 年 with \"f\"->年"_qs);
    // Set directly rather than through PlayWizard, because here the filter dialog is really
    // operated: the text is typed, its OK button clicked and its own result returned.
    m_play = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(u"ctl1000"_qs)->setText(u"Y<1"_qs);
        dialog.findChild<QPushButton*>(u"ctl1"_qs)->click();
        return dialog.result();
    };
    Click(*m_dialog, 1028);
    EXPECT_EQ(Formula(), u"A1+B1 For Y<1 Relation 年 with \"f\"->年"_qs);
    // The edit already shows the new clause; OK must also have put it into the caller's fields.
    Click(*m_dialog, 1);
    EXPECT_EQ(m_dialog->result(), 1);
    EXPECT_EQ(m_fields.formula, u"A1+B1 For Y<1 Relation 年 with \"f\"->年"_qs);
}
} // namespace
