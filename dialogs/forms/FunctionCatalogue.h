#pragma once
// The function wizard's fixed categories, the names of their functions and the rules that turn a chosen name
// into the form or index its argument dialog needs; and the checks those dialogs share.
#include <QString>
#include <QStringList>

#include <vector>

struct FixedFunctionCategory
{
    int nameId = 0;      // the entry of list 1002 (string id)
    int category = 0;    // FunctionCategory
    QStringList functions;
    int titleId = 0;     // the title shown in 1109; 0: composed (the system category)
    int nextTextId = 0;  // the text of button 1029
};

// The nine fixed categories, in the order they follow the servers in list 1002.
const std::vector<FixedFunctionCategory>& FixedFunctionCategories();

// The title of the system category: the texts of 63197 and 62036 joined by "-".
QString SystemCategoryTitle();

// Statistics: "P…" the fixed-area form, "G…" the variable-area form, any other name the solid form.
int StatisticsFormOf(const QString& name);
// The statistic (1 TOTAL ... 7 STD) of the name at `position` of the statistics list.
int StatisticOfPosition(int position);
// 1 SIN ... 11 ROUND, 12 PAI; 0 for another name.
int MathIndexOf(const QString& name);
// 1 LEN ... 7 SUBSTR; 0 for another name.
int TextIndexOf(const QString& name);

// Digits only, and a leading 0 only in the single digit "0".
bool IsPlainInteger(const QString& text);

// The variable-area check of dialog 213. A text without the prefix "V_" (either case) passes unchecked. With
// it, the prefix and a second one after the colon ("V_A1:V_B5") are dropped and what remains must be a cell
// or area name, or column letters or row numbers alone or as a range ("V_B", "V_A:V_B", "V_1:V_3").
bool IsVarAreaReference(const QString& text);
