/*
 * Checks the form's round trip: stored values become edit texts, the texts and switches are
 * changed, and Accept either fills a PageSetupValues or returns a message. HeadRows supplies a
 * valid start, so a refusal comes from what the test changed. Stored lines count from 0, while the
 * texts show row numbers from 1 or column letters.
 */
#include "view/PageSetupForm.h"

#include <gtest/gtest.h>

namespace {

// A 50 x 20 report with head rows 1-2 shown, default margins in millimetres (25/30 points).
PageSetupValues HeadRows()
{
    PageSetupValues values;
    values.headOn = 1;
    values.orientation = 0;
    values.headFirst = 0;
    values.headLast = 1;
    values.marginLeft = values.marginRight = 9;
    values.marginTop = values.marginBottom = 11;
    values.scale = 1.25f;
    return values;
}

TEST(PageSetupFormTest, UnchangedOkReturnsWhatItShowed)
{
    for (int orientation : {0, 1}) {
        PageSetupValues values = HeadRows();
        values.orientation = orientation;
        values.footOn = 0; // the foot's edits stay empty and its range is kept
        // 7 to 3 runs backwards and would be refused if the foot were on. The comparison of all
        // values below shows that a switched-off range is neither checked nor altered.
        values.footFirst = 7;
        values.footLast = 3;
        const CPageSetupForm form(values, 49, 19);
        EXPECT_EQ(form.HeadFirstText(), orientation == 0 ? QStringLiteral("1") : QStringLiteral("A"));
        EXPECT_EQ(form.HeadLastText(), orientation == 0 ? QStringLiteral("2") : QStringLiteral("B"));
        EXPECT_TRUE(form.FootFirstText().isEmpty());
        PageSetupValues out;
        EXPECT_EQ(form.Accept(out), QString());
        EXPECT_EQ(out, values) << orientation;
    }
}

TEST(PageSetupFormTest, RangesPastTheTableOrBackwardsAreRefused)
{
    struct Case
    {
        int orientation;
        const char* first;
        const char* last;
        const char* message;
    };
    // The last indexes 49 and 19 mean 50 rows and 20 columns, the twentieth being T. AZ is column
    // 52 and gets the message with the limit; backwards, zero or non-numeric input gets the
    // general one.
    for (const Case& c : {Case{0, "1", "60", "页首尾的范围输入有错误,超过最大行:50！"},
                          Case{0, "3", "2", "页首尾的范围输入有错误！"},
                          Case{0, "0", "2", "页首尾的范围输入有错误！"},
                          Case{0, "x", "2", "页首尾的范围输入有错误！"},
                          Case{1, "B", "AZ", "页首尾的范围输入有错误,超过最大列:T！"},
                          Case{1, "C", "B", "页首尾的范围输入有错误！"},
                          Case{1, "B", "T", ""}}) {
        PageSetupValues values = HeadRows();
        values.orientation = c.orientation;
        CPageSetupForm form(values, 49, 19);
        form.SetHeadTexts(QString::fromUtf8(c.first), QString::fromUtf8(c.last));
        PageSetupValues out;
        EXPECT_EQ(form.Accept(out), QString::fromUtf8(c.message)) << c.first << "-" << c.last;
    }
    // With the head switched off its texts play no part.
    CPageSetupForm off(HeadRows(), 49, 19);
    // The same backwards pair is refused above while the head is on.
    off.SetHeadTexts(QStringLiteral("3"), QStringLiteral("2"));
    off.ToggleHead();
    PageSetupValues out;
    EXPECT_EQ(off.Accept(out), QString());
    EXPECT_EQ(out.headOn, 0);
}

TEST(PageSetupFormTest, ScaleSpinStopsAtThreeAndPointFourAndFieldsAreRangeChecked)
{
    CPageSetupForm form(HeadRows(), 49, 19);
    form.SetScaleText(QStringLiteral("2.9"));
    // The sign is reversed: -1 raises the scale and 1 lowers it, by 0.1. A step at 3.0 or 0.4
    // leaves the text as it is.
    form.SpinScale(-1);
    EXPECT_EQ(form.ScaleText(), QStringLiteral("3.0"));
    form.SpinScale(-1);
    EXPECT_EQ(form.ScaleText(), QStringLiteral("3.0"));
    form.SetScaleText(QStringLiteral("0.5"));
    form.SpinScale(1);
    EXPECT_EQ(form.ScaleText(), QStringLiteral("0.4"));
    form.SpinScale(1);
    EXPECT_EQ(form.ScaleText(), QStringLiteral("0.4"));

    PageSetupValues out;
    // Typed scales may go lower than the spin does: 0.3 is accepted although spinning stops at
    // 0.4.
    form.SetScaleText(QStringLiteral("0.3"));
    EXPECT_EQ(form.Accept(out), QString());
    EXPECT_FLOAT_EQ(out.scale, 0.3f);
    form.SetScaleText(QStringLiteral("0.2"));
    EXPECT_FALSE(form.Accept(out).isEmpty());
    // A valid scale again, so that the margin is the only reason left for a refusal.
    form.SetScaleText(QStringLiteral("1"));
    form.SetMargin(0, 101);
    EXPECT_FALSE(form.Accept(out).isEmpty());
    form.SetMargin(0, 100);
    EXPECT_EQ(form.Accept(out), QString());
    EXPECT_EQ(out.marginLeft, 100);
}

} // namespace
