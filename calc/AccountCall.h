#pragma once
// An account function called from a formula: its arguments rewritten for the current table page, the formula
// servers initialised with the page's reference date, and the value that the function's server computes.
#include "calc/AccountCallText.h"
#include "calc/AccountKeywords.h"
#include "calc/AccountReferenceDate.h"
#include "calc/FormulaServerManager.h"

#include <optional>

// Everything an account call reads from the program around it.
struct AccountCallContext
{
    CFormulaServerManager& manager;
    IFormulaServerHost& host;
    const FormulaServerTexts& texts;
    const CAccountKeywords& keywords;
    AccountPageKeywords page;  // the page being calculated, or the table's current page
    QString dataSource;        // the login's data-source text; never logged or shown
    QString loginYear;         // the login year as a decimal text
    QDate today;
    bool initializeServers = true;  // false for a syntax check: the servers keep what they were given
};

class CAccountCall
{
public:
    // A period keyword that the servers are asked for while no page is current.
    static inline const QString kPlaceholderValue = QStringLiteral("15204139679.8502");
    static constexpr qsizetype kMaxArgumentText = 1040;
    static constexpr qsizetype kMaxArgumentLine = 259;

    // Rewrites `callText` for the page and initialises the servers. Throws CAccountCallError(107) when the
    // function's server refuses a period keyword while no page is current, and CAccountCallError(17) for a
    // line break in a value or arguments beyond the limits above.
    static QString NormalizeAccountCall(const AccountCallContext& context, const FormulaServerCallArgs& function,
                                        const QString& callText, QString displayText);

    // The constant that the compiled code holds for the call; std::nullopt when the statement is compiled for
    // a syntax test only (no code item). Throws CAccountCallError(107) when a syntax test is refused.
    static std::optional<FormulaServerValue> Evaluate(const AccountCallContext& context,
                                                      const CAccountCallText& call, bool syntaxTestOnly);

private:
    static QString KeywordValueText(const AccountCallContext& context, const FormulaServerCallArgs& function,
                                    int keyword, const QString& line, const QString& displayText,
                                    const AccountPageValues& pageValues);
};
