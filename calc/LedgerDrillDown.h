#pragma once
// Composes the ledger query of a cell's account formula: the account codes its calls read, and the year and
// period it asks for, completed from the current page's keywords, the login date and today.
#include "calc/LedgerQuery.h"

#include <optional>

class CFormulaServerManager;

// The current page's keyword values as texts ("%.0f" for the numeric ones); empty when the page has none.
struct LedgerPageKeywords
{
    QString year;
    QString month;
    QString quarter;
    QString date;
};

class CLedgerDrillDown
{
public:
    // `manager` resolves other-language function names, finds a call's year and period arguments and holds the
    // login (its date stands in for a month the page lacks).
    CLedgerDrillDown(CFormulaServerManager& manager, LedgerPageKeywords page, QDate today);

    // The query of `formula`; none when it holds no call or no account code.
    std::optional<LedgerQuery> Compose(const QString& formula) const;

    // The account codes of the QC, QM, FS and JE calls of a formula (at most 20), ascending, joined by "/".
    static QString ParseAccountFunctions(const QString& formula);
    // The period as the ledger expects it: quarters, the whole year and the page's month, quarter or date.
    QString NormalizeLedgerPeriod(const QString& formula, const QString& period) const;

private:
    QString WithMainFunctionName(const QString& formula) const;
    [[nodiscard]] static bool IncludeFlagOf(const QString& formula, const QString& codes);
    QString QuarterEnd(const QString& quarter, bool openingBalance) const;
    QString PageMonthOrLoginMonth() const;

    CFormulaServerManager& m_manager;
    LedgerPageKeywords m_page;
    QDate m_today;
};
