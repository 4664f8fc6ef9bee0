// The Qt side of the dialogs, off screen: form dialogs, spin edits, property sheets, the attribute painter.
#include "FakeDialogControls.h"
#include "WidgetTestSupport.h"

#include "dialogs/base/AttributePainter.h"
#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/FormDialog.h"
#include "dialogs/base/PropertySheet.h"
#include "dialogs/base/SpinEdit.h"
#include "dialogs/base/SwatchCombo.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A form of one number 0-7 whose spin steps by 5 and stops at 30 and 900 (the zoom rule), and which counts
// the user's edits.
class PercentForm : public CDialogForm
{
public:
    void Exchange(CFieldExchange& exchange) override
    {
        if (exchange.Saving())
            ++m_nSaves;
        // The same call loads the number into the control and, when saving, reads it back and
        // checks it against 30 and 900.
        exchange.Integer(1000, m_nPercent, 30, 900);
    }
    void OnControl(IDialogControls&, int id, ControlEvent event) override
    {
        if (id == 1000 && event == ControlEvent::Changed)
            ++m_nEdits;
    }
    void OnSpin(IDialogControls& controls, int id, int step) override
    {
        const std::optional<int> value = CFieldExchange::ReadInteger(controls.Text(id));
        // A text that is no number has nothing to step from and is left as it is.
        if (!value)
            return;
        // The limit is tested on the value before the step, so a step can pass it by up to 4: 898
        // goes up to 903 and stops there, 31 goes down to 26. Such a value stays in the edit until
        // the check at OK.
        if ((step > 0 && *value < 900) || (step < 0 && *value > 30))
            controls.SetText(id, QString::number(*value + 5 * step));
    }
    int m_nPercent = 100;
    int m_nEdits = 0;
    int m_nSaves = 0;
};

class PercentDialog : public CFormDialog
{
public:
    PercentDialog(PercentForm& form, IMessageSeam& messages) : CFormDialog(form, messages)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Ctl::Spin(1000));
        layout->addWidget(Ctl::Radio(1006, QStringLiteral("a")));
        layout->addWidget(Ctl::Radio(1007, QStringLiteral("b")));
        layout->addLayout(OkCancelRow());
        // Comes last because it loads the form's values into the controls, which have to exist by
        // then.
        StartForm();
    }
};

class DialogBaseTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureApplication(); }
    // Collects the messages a dialog would show, so no message box blocks a test and the texts can
    // be compared.
    CScriptedMessages m_messages;
};

TEST_F(DialogBaseTest, TheSpinFollowsTheFormsRuleForButtonsKeysAndWheel)
{
    PercentForm form;
    PercentDialog dialog(form, m_messages);
    dialog.show();
    auto* spin = dialog.findChild<CSpinEdit*>(QStringLiteral("ctl1000"));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->text(), QStringLiteral("100"));
    EXPECT_EQ(form.m_nEdits, 0); // the form's own loading is no user edit

    spin->SetText(QStringLiteral("898"));
    spin->stepUp();
    EXPECT_EQ(spin->text(), QStringLiteral("903"));
    spin->stepUp();
    EXPECT_EQ(spin->text(), QStringLiteral("903")); // the rule stops above 900; QSpinBox would have clamped
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->text(), QStringLiteral("898"));
    // An angle delta of 120 is one notch of a wheel turned away from the user, so it must act as
    // one step up.
    QWheelEvent wheel(QPointF(5, 5), spin->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin, &wheel);
    EXPECT_EQ(spin->text(), QStringLiteral("903"));

    // Free text: anything can be typed; the check comes at OK. The rule's own steps were no user edits.
    spin->SetText(QString());
    // Reset after the edit was emptied, so that just the two typed characters are counted.
    form.m_nEdits = 0;
    QTest::keyClicks(spin, QStringLiteral("9x"));
    EXPECT_EQ(spin->text(), QStringLiteral("9x"));
    EXPECT_EQ(form.m_nEdits, 2);
}

TEST_F(DialogBaseTest, OkKeepsTheDialogOpenOnTheFailingFieldAndEndsWithTheFormsResult)
{
    PercentForm form;
    PercentDialog dialog(form, m_messages);
    dialog.show();
    // Without an active window focusWidget would be null, and the check of the focused field below
    // could not hold.
    QApplication::setActiveWindow(&dialog);
    auto* spin = dialog.findChild<CSpinEdit*>(QStringLiteral("ctl1000"));
    // 905 is above the limit of 900. The failed save must leave the form's number at 100, since
    // the dialog stays open and can still be cancelled.
    spin->SetText(QStringLiteral("905"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("ctl1"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("确定"));
    ok->click();
    EXPECT_EQ(m_messages.Texts(), QStringList{QStringLiteral("“请填入一个在30和900之间的整数。”")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), spin);
    EXPECT_EQ(form.m_nPercent, 100);

    // 30 is the lower limit itself and is accepted.
    spin->SetText(QStringLiteral("30"));
    ok->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(form.m_nPercent, 30);

    PercentDialog cancelled(form, m_messages);
    cancelled.show();
    cancelled.findChild<QPushButton*>(QStringLiteral("ctl2"))->click();
    EXPECT_EQ(cancelled.result(), 2);
}

TEST_F(DialogBaseTest, ARadioGroupCanShowNoChoice)
{
    PercentForm form;
    PercentDialog dialog(form, m_messages);
    CWidgetControls& controls = dialog.Controls();
    controls.SetValue(1006, 1);
    EXPECT_EQ(controls.Value(1006), 1);
    // Qt does not let the checked button of an exclusive group be unchecked by a plain
    // setChecked(false). The controls have to get around this, so that a form can show that
    // nothing is chosen.
    controls.SetValue(1006, 0);
    EXPECT_EQ(controls.Value(1006) + controls.Value(1007), 0);
    controls.SetValue(1007, 1);
    EXPECT_EQ(controls.Value(1006), 0);
    EXPECT_EQ(controls.Value(1007), 1);
}

// A form of one editable choice that counts the events reaching it once its dialog has begun to go.
class ChoiceForm : public CDialogForm
{
public:
    void Exchange(CFieldExchange&) override {}
    void OnControl(IDialogControls&, int, ControlEvent) override
    {
        // Events before the flag is set belong to normal use and are not counted.
        if (m_bDialogGoing)
            ++m_nLateEvents;
    }
    bool m_bDialogGoing = false;
    int m_nLateEvents = 0;
};

class ChoiceDialog : public CFormDialog
{
public:
    ChoiceDialog(ChoiceForm& form, IMessageSeam& messages) : CFormDialog(form, messages), m_form(form)
    {
        auto* layout = new QVBoxLayout(this);
        QComboBox* years = Ctl::Combo(1001, true);
        years->addItems({QStringLiteral("2025"), QStringLiteral("2026")});
        layout->addWidget(years);
        layout->addLayout(OkCancelRow());
        StartForm();
    }
    // This body runs before the destructors of the base classes, so the flag is already set when
    // they hide the dialog. Every event that arrives from then on counts as late.
    ~ChoiceDialog() override { m_form.m_bDialogGoing = true; }

private:
    // A reference that the destructor still uses, so the form must outlive its dialog. The test
    // declares the form first for this reason.
    ChoiceForm& m_form;
};

// A dialog destroyed while it shows hides itself on the way: the edit that loses the focus then must not reach
// a form through a dialog that is half gone.
TEST_F(DialogBaseTest, ADialogThatGoesWhileShownPassesNoEventsToItsForm)
{
    ChoiceForm form;
    auto dialog = std::make_unique<ChoiceDialog>(form, m_messages);
    dialog->show();
    dialog->activateWindow();
    // The edit can gain the focus, and later lose it, only while its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("ctl1001"));
    ASSERT_NE(combo, nullptr);
    // Typing the text of another item makes the combo choose that item when the edit loses the focus.
    combo->lineEdit()->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("2026"));
    // The typed 2026 has not been taken over as the chosen item yet. The focus loss during
    // destruction would do that and raise the event this test forbids.
    dialog.reset();
    EXPECT_EQ(form.m_nLateEvents, 0);
}

// A sheet page of one number within 0-7 that counts its starts and saves.
class DigitPage : public CDialogForm
{
public:
    // Called when the sheet first shows the page, not when the page is added, so the count tells
    // which pages were opened.
    void Init(IDialogControls&) override { ++m_nStarts; }
    void Exchange(CFieldExchange& exchange) override
    {
        // A save is attempted on leaving the page or at OK. The flag is therefore set even when
        // the number turns out to be invalid.
        if (exchange.Saving())
            m_bVisited = true;
        exchange.Integer(2010, m_nDigit, 0, 7);
    }
    int m_nDigit = 2;
    int m_nStarts = 0;
    bool m_bVisited = false;
};

class DigitPageWidget : public CPropertyPage
{
public:
    // Unlike the dialogs above, the page does not start its form here. The sheet does that on the
    // first visit.
    DigitPageWidget(DigitPage& form, IMessageSeam& messages, int id) : CPropertyPage(form, messages)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Ctl::Edit(id));
    }
};

TEST_F(DialogBaseTest, ASheetKeepsAPageThatDoesNotSaveAndExchangesOnlyVisitedPages)
{
    DigitPage first, second, third;
    CPropertySheet sheet(QStringLiteral("单元格属性"), m_messages);
    sheet.AddPage(new DigitPageWidget(first, m_messages, 2010), QStringLiteral("一"));
    sheet.AddPage(new DigitPageWidget(second, m_messages, 2010), QStringLiteral("二"));
    sheet.AddPage(new DigitPageWidget(third, m_messages, 2010), QStringLiteral("三"));
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    EXPECT_EQ(first.m_nStarts, 1);
    EXPECT_EQ(second.m_nStarts, 0);

    // All three pages use the id 2010, so the edit is looked up within its own page and not in the
    // whole sheet.
    auto* edit = sheet.Page(0)->findChild<QLineEdit*>(QStringLiteral("ctl2010"));
    // 8 is just above the range 0 to 7. The page refuses to save, so the sheet must also set the
    // tab bar back to 0, or the tab and the page shown would disagree.
    edit->setText(QStringLiteral("8"));
    sheet.TabBar()->setCurrentIndex(1);
    EXPECT_EQ(m_messages.Texts(), QStringList{QStringLiteral("“请填入一个在0和7之间的整数。”")});
    EXPECT_EQ(sheet.CurrentPage(), 0);
    EXPECT_EQ(sheet.TabBar()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), edit);

    // With a valid number the change goes through: the first page has stored 5 and the second one
    // is started now.
    edit->setText(QStringLiteral("5"));
    sheet.TabBar()->setCurrentIndex(1);
    EXPECT_EQ(sheet.CurrentPage(), 1);
    EXPECT_EQ(first.m_nDigit, 5);
    EXPECT_TRUE(first.m_bVisited);
    EXPECT_EQ(second.m_nStarts, 1);

    // OK saves the page now open. The third page was never opened, so it is neither started nor
    // saved and keeps its number.
    sheet.findChild<QPushButton*>(QStringLiteral("ctl1"))->click();
    EXPECT_EQ(sheet.result(), 1);
    EXPECT_TRUE(second.m_bVisited);
    EXPECT_FALSE(third.m_bVisited);
    EXPECT_EQ(third.m_nStarts, 0);
}

TEST_F(DialogBaseTest, SheetButtonsComeFromTheStringTable)
{
    CPropertySheet sheet(QStringLiteral("单元格属性"), m_messages);
    sheet.HideApplyButton();
    sheet.show();
    QStringList shown;
    // All four buttons exist, including the hidden one, which is why the pointer is asserted
    // before visibility is asked. isVisible needs the sheet to be shown first.
    for (int id : {1, 2, 12321, 9}) {
        auto* button = sheet.findChild<QPushButton*>(CWidgetControls::ObjectName(id));
        ASSERT_NE(button, nullptr) << id;
        if (button->isVisible())
            shown << button->text();
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("确定"), QStringLiteral("取消"), QStringLiteral("帮助")}));
}

TEST_F(DialogBaseTest, ThePainterKnowsTheLineCodesPalettesAndPatterns)
{
    // Cells and grid lines have palettes with their own numbering: 12 is blue as a cell colour, as
    // the drawing below shows, but dark red as a grid colour.
    EXPECT_EQ(AttributePainter::CellColor(14), QColor(255, 0, 0));
    EXPECT_EQ(AttributePainter::CellColor(15), QColor(192, 192, 192));
    EXPECT_EQ(AttributePainter::GridColor(1), QColor(0, 0, 255));
    EXPECT_EQ(AttributePainter::GridColor(12), QColor(128, 0, 0));
    // Line code 0 draws nothing. The codes differ in style, such as 3 for dots, or in width, as
    // with 7, which is three pixels wide.
    EXPECT_EQ(AttributePainter::LinePen(0).style(), Qt::NoPen);
    EXPECT_EQ(AttributePainter::LinePen(3).style(), Qt::DotLine);
    EXPECT_EQ(AttributePainter::LinePen(5).style(), Qt::DashDotDotLine);
    EXPECT_EQ(AttributePainter::LinePen(7).width(), 3);
    EXPECT_EQ(AttributePainter::PatternBrush(1).style(), Qt::FDiagPattern);
    EXPECT_EQ(AttributePainter::PatternBrush(2).style(), Qt::BDiagPattern);
    EXPECT_EQ(AttributePainter::PatternBrush(3).style(), Qt::DiagCrossPattern);

    QImage image(40, 20, QImage::Format_RGB32);
    // The grey ground shows up any pixel the painter leaves out, since the item is expected to be
    // white at its edge and coloured in the middle.
    image.fill(Qt::gray);
    QPainter painter(&image);
    AttributePainter::DrawColorItem(painter, QRect(0, 0, 40, 20), AttributePainter::CellColor(12), false);
    // The painter has to end before the pixels of its image are read.
    painter.end();
    EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 10), QColor(0, 0, 255));
}

TEST_F(DialogBaseTest, SwatchCombosShowTheirCurrentItem)
{
    CSwatchCombo combo(SwatchKind::CellColors);
    EXPECT_EQ(combo.count(), 16);
    // A new combo has no choice, although it is filled, so a form can show that an attribute is
    // not set.
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.resize(120, 24);
    combo.setCurrentIndex(14);
    // grab renders the combo without showing it. Entry 14 gives the same red as CellColor(14), so
    // the entries follow the palette index.
    const QImage image = combo.grab().toImage();
    EXPECT_EQ(image.pixelColor(20, image.height() / 2), QColor(255, 0, 0));
    EXPECT_EQ(CSwatchCombo(SwatchKind::Patterns).count(), 4);
    // Eight entries cover the line codes 0 to 7.
    EXPECT_EQ(CSwatchCombo(SwatchKind::LineCodes).count(), 8);
}

} // namespace
