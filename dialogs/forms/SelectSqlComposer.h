#pragma once
// The SELECT statement of the SQL wizard (dialog 530), composed from its selected fields with their sort and
// summary modes, the condition, the display format, the display area and the record limit.
#include "dialogs/forms/FunctionCallFields.h"

#include <QString>

#include <optional>
#include <vector>

// One row of the selected-field list: table and field definitions (written into the statement), the field's
// own name, and the texts of its sort and summary choosers.
struct SelectedSqlField
{
    QString tableDefinition;
    QString fieldDefinition;
    QString fieldName;
    QString sortMode;    // "正序", "倒序" or "不排序"
    QString summaryMode; // "汇总", "计算合计" or "不汇总"
};

struct SelectSqlRequest
{
    std::vector<SelectedSqlField> fields;
    bool distinct = false;
    QString condition;     // "Where …" or empty; its line breaks become blanks
    bool vertical = false; // the display format "纵向显示"
    QString area;          // A1 cell or area, or empty
    QString recordLimit;   // digits, or empty for the format's largest
};

// A refusal: the message and the control that gets the focus (0: none).
struct SelectSqlRefusal
{
    QString message;
    int focusId = 0;
};

struct SelectSqlOutcome
{
    std::optional<SelectSqlRefusal> refusal;
    SqlWizardResult result; // when not refused
};

namespace SqlWizardIds {
inline constexpr int kAreaEdit = 1264;
inline constexpr int kLimitEdit = 1263;
} // namespace SqlWizardIds

// The largest record limits of the two display formats.
inline constexpr int kVerticalRecordLimit = 9999;
inline constexpr int kHorizontalRecordLimit = 255;

SelectSqlOutcome ComposeSelectSql(const SelectSqlRequest& request);

// The condition wizard's result: "Where " and the condition, the condition itself in advanced use, and
// nothing for a blank condition ("… From [T] Where " would be no statement).
QString WhereClauseOf(const QString& condition, bool advanced);
