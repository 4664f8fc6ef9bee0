#pragma once
// What the function wizard and its argument dialogs hold once the user has chosen a function: the wizard's
// choice and each argument dialog's fields. The dialogs keep their fields between uses; ComposeFunctionCall
// reads them.
#include <QString>

#include <array>

// The wizard's categories.
namespace FunctionCategory {
inline constexpr int kNone = 0;
inline constexpr int kStatistics = 1;
inline constexpr int kTableHelpers = 2;
inline constexpr int kAccount = 3;
inline constexpr int kMathematics = 4;
inline constexpr int kConditional = 5;
inline constexpr int kDatabase = 6;
inline constexpr int kText = 7;
inline constexpr int kDateTime = 8;
inline constexpr int kPointerState = 9;
inline constexpr int kSystem = 10;
} // namespace FunctionCategory

// The statistics forms: variable-area (G), fixed-area (P), three-dimensional (plain).
namespace StatisticsForm {
inline constexpr int kVariableArea = 1;
inline constexpr int kFixedArea = 2;
inline constexpr int kSolid = 3;
} // namespace StatisticsForm

// Dialogs 212, 213 and 214.
struct StatAreaFields
{
    QString filter;
    QString area;
    int statistic = 1; // 1-7: TOTAL AVG COUNT MIN MAX VAR STD
};

// Dialog 219: never shown, so both stay empty.
struct OtherPageFields
{
    QString pageCondition;
    QString area;
};

// Dialog 221.
struct CondValueFields
{
    QString condition;
    QString trueValue;
    QString falseValue;
};

// Where an account function lives on its server: its two names and two numbers, as the reference call needs
// them.
struct AccountFunctionIdentity
{
    QString name;
    QString otherName;
    int itemIndex = -1;
    int serverIndex = 0;
};

// Dialog 441: what the wizard hands it and the call text the user types.
struct AccountFuncFields
{
    QString functionName; // the bare name
    QString argumentText; // the text typed into its edit, or the server's reference
    QString caption;      // the server's name
    int helpOffset = 1;
    QString form = QStringLiteral("Format: ");
    QString description;
    int kind = 0; // 5: the suite's own ledger functions, which offer a reference; 1: others
    AccountFunctionIdentity identity;
};

// Dialog 347.
struct RoundFields
{
    QString number;
    QString decimals;
};

// Dialog 400.
struct SubstrFields
{
    QString string;
    QString start;
    QString length;
};

// Dialog 330 (a data file) and 523 (an account-set database): the source, its table and field, the record
// number and the condition.
struct DbReadFields
{
    QString source;
    QString table;
    QString field;
    QString record;
    QString condition;
};

// Dialog 530's results.
struct SqlWizardResult
{
    QString sql;
    QString area;
    QString direction; // "0" horizontal, "1" vertical
    QString recordLimit;
};

struct FunctionCallFields
{
    // The wizard's choice.
    int category = FunctionCategory::kNone;
    int statForm = StatisticsForm::kFixedArea;
    int mathIndex = 1; // 1-12: SIN COS TAN CTAN ABS INT SQR LN LOG EXP ROUND PAI
    int textIndex = 1; // 1-7: LEN STR TRIM UPPER VAL LOWER SUBSTR
    QString functionName;

    // The argument dialogs.
    std::array<StatAreaFields, 4> statistics; // by statForm (1-3)
    OtherPageFields otherPage;
    CondValueFields condValue;
    AccountFuncFields account;
    std::array<QString, 11> mathArguments; // by mathIndex (1-10), dialogs 336-345
    RoundFields round;
    std::array<QString, 7> textArguments; // by textIndex (1-6), dialogs 331-335 and 401
    SubstrFields substr;
    DbReadFields dbRead;
    DbReadFields dbSql;
    SqlWizardResult sqlWizard;
    QString unitAccountSet; // dialog 543
};

// The text of one function call that the define-formula dialog appends to its formula; empty for a category
// or a database function that composes nothing.
QString ComposeFunctionCall(const FunctionCallFields& fields);
