// The formula dialogs behind the document's dialog seam, run off screen by a scripted runner: OK hands back
// the formula, the audit text and the rounding-balance fields; a wrong area keeps the dialog open.
#include "app/QtDialogs.h"
#include "tests/app/ScriptedQtDialogsTest.h"
#include "tests/dialogs/FakeDialogControls.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {
class FormulaQtDialogsTest : public ScriptedQtDialogsTest
{
protected:
    static void Click(QDialog& dialog, int id) { Button(dialog, id)->click(); }
};

TEST_F(FormulaQtDialogsTest, TheFormulaAuditAndRoundingDialogsHandBackTheirTexts)
{
    IDocDialogs& doc = m_dialogs;
    m_script = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(u"ctl1004"_qs)->setText(u"B2:A1"_qs);
        Click(dialog, 1);
    };
    CellFormulaFields formula;
    formula.formula = u"A1+B1"_qs;
    const std::optional<CellFormulaFields> defined = doc.AskCellFormula(formula);
    ASSERT_TRUE(defined);
    EXPECT_EQ(defined->formula, u"A1+B1"_qs);
    EXPECT_EQ(defined->areaName, u"A1:B2"_qs);

    m_script = [](QDialog& dialog) { Click(dialog, 1); };
    EXPECT_EQ(doc.AskAuditFormulas(AuditFormulaFields{u"A1=B1"_qs})->text, u"A1=B1"_qs);
    RoundingFormulaFields rounding{u"/d/r.rep"_qs, u"A1:B2"_qs, 3, u"B2=B1"_qs};
    EXPECT_EQ(doc.AskRoundingFormulas(rounding), rounding);
    EXPECT_TRUE(m_messages.m_shown.empty()) << m_messages.Last().toStdString();

    m_script = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(u"ctl1004"_qs)->setText(u"A1:"_qs);
        Click(dialog, 1);
    };
    EXPECT_FALSE(doc.AskCellFormula(formula));
    EXPECT_EQ(m_messages.Last(), u"区域输入错误！"_qs);
}
} // namespace
