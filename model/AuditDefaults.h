#pragma once
// The built-in default list of the audit-office interface (19 lists, no report path chosen), used when the
// list file is missing, of another version or empty, and the texts in which the two flavours differ.
#include "model/AuditFlavour.h"

#include <QString>

#include <vector>

struct AuditListEntry
{
    QString listName;
    QString fileName;
    QString format;
    QString filePath;
    QString unitType;
};

namespace AuditDefaults {

inline constexpr int kDefaultListCount = 19;
// In ZaqW the names and formats of the first sixteen lists are string-table texts.
inline constexpr int kTranslatedLists = 16;
inline constexpr int kFirstListNameId = 63401;
inline constexpr int kFirstListFormatId = 63421;

// The three budget lists, the same in both flavours.
inline const QString kBudgetIndicatorList = QStringLiteral("事业单位本年预算指标表");
inline const QString kBudgetExpenditureList = QStringLiteral("事业单位预算支出情况表");
inline const QString kBudgetIncomeList = QStringLiteral("事业单位预算收入情况表");

std::vector<AuditListEntry> DefaultLists(AuditFlavour flavour);

// The formats of the lists, line by line.
QString EnterpriseFormat();
QString LibraryFormat();
QString BudgetIndicatorFormat();
QString BudgetExpenditureFormat();
QString BudgetIncomeFormat();

// The name of the statement of changes in owners' equity in this flavour (a string-table text in ZaqW).
QString OwnersEquityListName(AuditFlavour flavour);

// The message shown when an area-definition file does not agree with its list's format.
QString DefinitionMismatchText(AuditFlavour flavour);

} // namespace AuditDefaults
