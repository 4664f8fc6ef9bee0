// The field exchange of the forms, without any window.
#include "FakeDialogControls.h"

#include "dialogs/forms/FieldExchange.h"

#include <gtest/gtest.h>

namespace {

using Direction = CFieldExchange::Direction;

TEST(FieldExchange, ReadsIntegersStrictly)
{
    struct Case
    {
        const char* text;
        std::optional<int> value;
    };
    // Spaces and tabs around the number and one sign are accepted. Inner spaces, decimals,
    // hexadecimal, full-width digits and values outside 32 bits give no value. The smallest int is
    // written as -2147483647 - 1 because 2147483648 alone does not fit an int before the minus is
    // applied.
    const Case cases[] = {
        {"12", 12},   {"  12\t", 12}, {"-7", -7},       {"+7", 7},        {"0", 0},       {"", std::nullopt},
        {" ", std::nullopt}, {"3x", std::nullopt}, {"1 2", std::nullopt}, {"- 1", std::nullopt},
        {"1.0", std::nullopt}, {"0x1A", std::nullopt}, {"１２", std::nullopt}, {"2147483647", 2147483647},
        {"2147483648", std::nullopt}, {"-2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFieldExchange::ReadInteger(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(FieldExchange, RangesAndMessagesFromTheStringTable)
{
    CFakeDialogControls controls;
    int member = 5;
    controls.m_controls[1000].text = QStringLiteral("161");
    // Each attempt gets its own exchange, since a failure stays with the object that met it.
    CFieldExchange save(controls, Direction::Save);
    save.Integer(1000, member, 0, 160);
    ASSERT_TRUE(save.Failed());
    EXPECT_EQ(save.Failure()->controlId, 1000);
    EXPECT_EQ(save.Failure()->message, QStringLiteral("“请填入一个在0和160之间的整数。”"));
    // A refused value must not reach the member, which keeps its 5.
    EXPECT_EQ(member, 5);

    controls.m_controls[1000].text = QStringLiteral("abc");
    // Text that is no number gets another message than 161, which is a number but lies outside the
    // range.
    CFieldExchange notNumber(controls, Direction::Save);
    notNumber.Integer(1000, member, 0, 160);
    EXPECT_EQ(notNumber.Failure()->message, QStringLiteral("请键入一个整数。"));

    // Digits past 32 bits are still a number outside the range.
    controls.m_controls[1000].text = QStringLiteral("99999999999999999999999");
    CFieldExchange huge(controls, Direction::Save);
    huge.Integer(1000, member, 0, 160);
    EXPECT_EQ(huge.Failure()->message, QStringLiteral("“请填入一个在0和160之间的整数。”"));

    // Both ends of the range belong to it, and the spaces around the number do not count.
    controls.m_controls[1000].text = QStringLiteral(" 160 ");
    CFieldExchange good(controls, Direction::Save);
    good.Integer(1000, member, 0, 160);
    EXPECT_FALSE(good.Failed());
    EXPECT_EQ(member, 160);
}

TEST(FieldExchange, AUsersTextIsNeverAFormat)
{
    EXPECT_EQ(CFieldExchange::LengthMessage(9), QStringLiteral("“请填入不多于9个的字符”"));
    CFakeDialogControls controls;
    QString member;
    // The typed text holds place markers itself. If it were put through arg() with the limit, they
    // would be replaced too. The message carries the limit 5 and nothing of the text.
    controls.m_controls[1000].text = QStringLiteral("%1%2%1 is long");
    CFieldExchange save(controls, Direction::Save);
    save.Text(1000, member, 5);
    EXPECT_EQ(save.Failure()->message, QStringLiteral("“请填入不多于5个的字符”"));
}

TEST(FieldExchange, TheFirstFailureStopsTheSave)
{
    CFakeDialogControls controls;
    controls.m_controls[1000].text = QStringLiteral("x");
    controls.m_controls[1004].text = QStringLiteral("y");
    int first = 1, second = 2;
    CFieldExchange save(controls, Direction::Save);
    save.Integer(1000, first, 1, 9);
    // This field is wrong as well, but the failure must still name 1000, so the user is sent to
    // the first bad field.
    save.Integer(1004, second, 1, 9);
    EXPECT_EQ(save.Failure()->controlId, 1000);
}

TEST(FieldExchange, ADisabledFieldIsNotCheckedAndKeepsTheCallersValue)
{
    CFakeDialogControls controls;
    // Would fail as a number if it were checked. Being disabled, the field is skipped and the
    // member keeps 42.
    controls.m_controls[1000].text = QStringLiteral("damaged");
    controls.m_controls[1000].enabled = false;
    int member = 42;
    CFieldExchange save(controls, Direction::Save);
    save.Integer(1000, member, 1, 9999);
    EXPECT_FALSE(save.Failed());
    EXPECT_EQ(member, 42);
}

TEST(FieldExchange, OnlyAnEmptyFieldGetsALengthLimit)
{
    CFakeDialogControls controls;
    QString empty;
    // 16 characters, one more than the limit of 15 used below. Setting that limit on loading could
    // cut the text, so a field that already has text gets none and shows the area whole.
    QString area = QStringLiteral("AB1000:AZ2000@12");
    CFieldExchange load(controls, Direction::Load);
    load.Text(1070, empty, 255);
    load.Text(1000, area, 15);
    EXPECT_EQ(controls.m_controls[1070].maxLength, 255);
    EXPECT_EQ(controls.m_controls[1000].maxLength, 0);
    EXPECT_EQ(controls.m_controls[1000].text, area);
    // A field that is shown but not edited passes OK with its long text when it is disabled.
    controls.m_controls[1000].enabled = false;
    CFieldExchange save(controls, Direction::Save);
    save.Text(1000, area, 15);
    EXPECT_FALSE(save.Failed());
}

TEST(FieldExchange, ChecksRadiosAndSelections)
{
    CFakeDialogControls controls;
    // -1 stands for "no common value" in each kind: the check box loads it as its third state 2,
    // and the radio group leaves all its buttons clear.
    int wrap = -1, align = 2, none = -1, list = 3;
    CFieldExchange load(controls, Direction::Load);
    load.Check(2081, wrap);
    // The member is a position in this list, not an id: 2 selects 2078, the third entry. The ids
    // are not in numeric order, so loading and saving must pass the same order.
    load.Radio({2082, 2079, 2078, 2080}, align);
    load.Radio({1006, 1007}, none);
    load.Selection(2007, list);
    EXPECT_EQ(controls.m_controls[2081].value, 2);
    EXPECT_EQ(controls.m_controls[2078].value, 1);
    EXPECT_EQ(controls.m_controls[2082].value, 0);
    // A sum of 0 shows that neither button was checked.
    EXPECT_EQ(controls.m_controls[1006].value + controls.m_controls[1007].value, 0);
    EXPECT_EQ(controls.m_controls[2007].value, 3);

    // Changes the records as a user would: the button at position 3 is now the checked one, so
    // align must come back as 3, and the list without a choice as -1.
    controls.m_controls[2081].value = 1;
    controls.m_controls[2078].value = 0;
    controls.m_controls[2080].value = 1;
    controls.m_controls[2007].value = -1;
    CFieldExchange save(controls, Direction::Save);
    save.Check(2081, wrap);
    save.Radio({2082, 2079, 2078, 2080}, align);
    save.Radio({1006, 1007}, none);
    save.Selection(2007, list);
    EXPECT_EQ(wrap, 1);
    EXPECT_EQ(align, 3);
    EXPECT_EQ(none, -1);
    EXPECT_EQ(list, -1);
}

class TwoFieldForm : public CDialogForm
{
public:
    // One method serves both directions: Start loads the members into the controls through it, and
    // Ok saves them back. The order of the calls decides which bad field is reported first.
    void Exchange(CFieldExchange& exchange) override
    {
        exchange.Integer(1000, m_nRows, 1, 9999);
        exchange.Integer(1004, m_nColumns, 1, 255);
    }
    int m_nRows = 1;
    int m_nColumns = 1;
};

TEST(DialogForm, AFailedOkShowsTheBoxFocusesTheFieldAndStays)
{
    TwoFieldForm form;
    CFakeDialogControls controls;
    form.Start(controls);
    EXPECT_EQ(controls.m_controls[1000].text, QStringLiteral("1"));
    // One above the upper limit, while the other field stays valid, so the box and the focus must
    // belong to 1004.
    controls.m_controls[1004].text = QStringLiteral("256");
    EXPECT_FALSE(form.Ok(controls).has_value());
    EXPECT_EQ(controls.m_messages.Texts(), QStringList{QStringLiteral("“请填入一个在1和255之间的整数。”")});
    EXPECT_EQ(controls.m_focus, 1004);
    // The same form accepts the corrected value: the failure of the first Ok is not carried over
    // into the second.
    controls.m_controls[1004].text = QStringLiteral("255");
    EXPECT_EQ(form.Ok(controls), DialogResult::kOk);
    EXPECT_EQ(form.m_nColumns, 255);
}

} // namespace
