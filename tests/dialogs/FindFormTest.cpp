// The find dialog's form: the commands it composes and runs.
#include "FakeDialogControls.h"

#include "dialogs/forms/FindForm.h"

#include <gtest/gtest.h>

namespace {

using Form = CFindForm;

// The flags leave out the fourth and sixth keyword, so the field lists offer 单位名称, 单位编号, 年 and 月
// but neither 季 nor 日.
FindFields ReportKeywords()
{
    FindFields fields;
    fields.keywords.keywords = {true, true, true, false, true, false};
    // The entry "错误" ends the names offered: "after" stands behind it, and the value list holds
    // just ABC and XYZ.
    fields.keywords.unitNames = {QStringLiteral("ABC"), QStringLiteral("XYZ"), QStringLiteral("错误"),
                                 QStringLiteral("after")};
    // A "0" entry is no value to choose, so the list shows 2004 and 2005. The months and the
    // custom values follow the same rule.
    fields.keywords.years = {QStringLiteral("2004"), QStringLiteral("2005"), QStringLiteral("0"),
                             QStringLiteral("0")};
    fields.keywords.months = {QStringLiteral("3"), QStringLiteral("0")};
    fields.varAreaKind = 1;
    fields.varFieldCount = 3;
    return fields;
}

class FindFormTest : public ::testing::Test
{
protected:
    void Start(const FindFields& fields)
    {
        // The form hands its finished command to this callback. Here it is recorded in m_run, so a
        // test can compare both the text and the order of the commands.
        m_form.emplace(fields, [this](const QString& command) { m_run << command; });
        m_form->Start(m_controls);
    }
    // The field is typed through the form, which refills the value list of that line. Relation and
    // value are written straight into the controls without notifying the form, and come after the
    // field so that its reaction cannot disturb them.
    void Condition(int fieldId, int relationId, int valueId, const char* field, const char* relation,
                   const char* value)
    {
        m_controls.Type(*m_form, fieldId, QString::fromUtf8(field));
        m_controls.m_controls[relationId].text = QString::fromUtf8(relation);
        m_controls.m_controls[valueId].text = QString::fromUtf8(value);
    }
    void First(const char* field, const char* relation, const char* value)
    {
        Condition(Form::kField1Id, Form::kRelation1Id, Form::kValue1Id, field, relation, value);
    }
    void Second(const char* field, const char* relation, const char* value)
    {
        Condition(Form::kField2Id, Form::kRelation2Id, Form::kValue2Id, field, relation, value);
    }
    // Ok gives no result whether the command ran or was refused, so tests must tell the two apart
    // by m_run and the messages.
    void Find() { EXPECT_FALSE(m_form->Ok(m_controls)); } // the dialog stays open

    // Optional because the form takes its fields at construction, and each test prepares its own
    // before calling Start.
    std::optional<CFindForm> m_form;
    CFakeDialogControls m_controls;
    QStringList m_run;
};

TEST_F(FindFormTest, OpensOnThePagesWithTheKeywordsAndTheirValues)
{
    FindFields fields = ReportKeywords();
    fields.customKeywordName = QStringLiteral("部门");
    fields.customValues = {QStringLiteral("财务"), QStringLiteral("0")};
    Start(fields);
    const QStringList keywords = {QStringLiteral("单位名称"), QStringLiteral("单位编号"), QStringLiteral("年"),
                                  QStringLiteral("月"), QStringLiteral("部门")};
    EXPECT_EQ(m_controls.Items(Form::kField1Id), keywords);
    EXPECT_EQ(m_controls.Items(Form::kField2Id), keywords);
    EXPECT_EQ(m_controls.Items(Form::kRelation1Id).join(u' '), QStringLiteral("< <= <> = > >="));
    EXPECT_EQ(m_controls.Value(Form::kPagesId), 1);
    EXPECT_TRUE(m_controls.IsEnabled(Form::kVarAreaId));
    // There is nothing to continue until a find has run.
    EXPECT_FALSE(m_controls.IsEnabled(Form::kNextId));

    // Each condition line has its own value list, filled from the field typed in that same line.
    m_controls.Type(*m_form, Form::kField1Id, QStringLiteral("单位名称"));
    EXPECT_EQ(m_controls.Items(Form::kValue1Id), (QStringList{QStringLiteral("ABC"), QStringLiteral("XYZ")}));
    m_controls.Type(*m_form, Form::kField2Id, QStringLiteral("年"));
    EXPECT_EQ(m_controls.Items(Form::kValue2Id), (QStringList{QStringLiteral("2004"), QStringLiteral("2005")}));
    m_controls.Type(*m_form, Form::kField1Id, QStringLiteral("部门"));
    EXPECT_EQ(m_controls.Items(Form::kValue1Id), QStringList{QStringLiteral("财务")});
}

TEST_F(FindFormTest, RunsFindForPagesThenContinue)
{
    Start(ReportKeywords());
    First("单位名称", "=", "ABC");
    Find();
    EXPECT_TRUE(m_controls.IsEnabled(Form::kNextId));
    m_controls.Click(*m_form, Form::kNextId);

    m_controls.Click(*m_form, Form::kAndId);
    // Changing the join makes the last find stale, so Next is disabled until another one runs.
    EXPECT_FALSE(m_controls.IsEnabled(Form::kNextId));
    First("年", "=", "2004");
    Second("月", "=", "3");
    Find();
    // OR takes over from AND, and the typed conditions stay, so the next find differs from the
    // previous one just in the joining word.
    m_controls.Click(*m_form, Form::kOrId);
    EXPECT_EQ(m_controls.Value(Form::kAndId), 0);
    EXPECT_EQ(m_controls.Value(Form::kOrId), 1);
    Find();
    // The unit name is text and gets quotes, while year and month are written bare. CONTINUE comes
    // from the Next button.
    EXPECT_EQ(m_run, (QStringList{QStringLiteral("FIND FOR 单位名称=\"ABC\""), QStringLiteral("CONTINUE"),
                                  QStringLiteral("FIND FOR 年=2004 AND 月=3"), QStringLiteral("FIND FOR 年=2004 OR 月=3")}));
}

TEST_F(FindFormTest, SearchesTheVariableAreaByItsFields)
{
    Start(ReportKeywords());
    // Changing the search range swaps the field list: three variable fields of kind 1 are named by
    // letter, V_A to V_C.
    m_controls.ClickRadio(*m_form, {Form::kPagesId, Form::kVarAreaId}, Form::kVarAreaId);
    EXPECT_EQ(m_controls.Items(Form::kField1Id),
              (QStringList{QStringLiteral("V_A"), QStringLiteral("V_B"), QStringLiteral("V_C")}));
    First("V_B", ">", "100");
    m_controls.Type(*m_form, Form::kField1Id, QStringLiteral("V_B"));
    // Variable fields have no known values to offer. The value is therefore set once more below,
    // after the field was typed.
    EXPECT_TRUE(m_controls.Items(Form::kValue1Id).isEmpty());
    m_controls.m_controls[Form::kValue1Id].text = QStringLiteral("100");
    Find();
    EXPECT_EQ(m_run, QStringList{QStringLiteral("GFIND FOR ;V_B>100")});

    FindFields columns = ReportKeywords();
    // Kind 2 names the fields by number instead of by letter.
    columns.varAreaKind = 2;
    CFindForm form(columns, [](const QString&) {});
    CFakeDialogControls controls;
    form.Start(controls);
    controls.ClickRadio(form, {Form::kPagesId, Form::kVarAreaId}, Form::kVarAreaId);
    EXPECT_EQ(controls.Items(Form::kField1Id),
              (QStringList{QStringLiteral("V_1"), QStringLiteral("V_2"), QStringLiteral("V_3")}));
}

TEST_F(FindFormTest, IncompleteOrUnquotableConditionsRunNothing)
{
    FindFields fields = ReportKeywords();
    // Without a variable area its radio button cannot be chosen.
    fields.varAreaKind = 0;
    Start(fields);
    EXPECT_FALSE(m_controls.IsEnabled(Form::kVarAreaId));
    // The value would stand between quotes in the command, so a quote inside it is refused with a
    // message.
    First("单位名称", "=", "a\"b");
    Find();
    EXPECT_EQ(m_controls.m_messages.Last(), QStringLiteral("条件值不能含有引号或换行！"));
    First("年", "=", "2004");
    m_controls.Click(*m_form, Form::kAndId);
    // Once AND is pressed the second condition is required. Its missing value stops the find
    // silently, as does the missing first field below.
    Second("月", "=", "");
    Find();
    First("", "=", "2004");
    Find();
    m_controls.Click(*m_form, Form::kAndId); // pressed twice: one condition again
    First("年", "=", "2004");
    Find();
    EXPECT_EQ(m_run, QStringList{QStringLiteral("FIND FOR 年=2004")});
    // The single message is the one for the quote; incomplete conditions add none.
    EXPECT_EQ(m_controls.m_messages.Texts().size(), 1);
}

TEST_F(FindFormTest, ATextCustomKeywordIsQuoted)
{
    FindFields fields = ReportKeywords();
    fields.customKeywordName = QStringLiteral("部门");
    // The flag makes the custom keyword's value quoted like a unit name. It has no effect on 年,
    // which stays bare.
    fields.customKeywordIsText = 1;
    Start(fields);
    First("部门", "=", "财务");
    Find();
    First("年", "=", "2004");
    Find();
    EXPECT_EQ(m_run, (QStringList{QStringLiteral("FIND FOR 部门=\"财务\""), QStringLiteral("FIND FOR 年=2004")}));
}

} // namespace
