#pragma once
// Requests and results of the formula tools: the multi-area pivot, the consolidation wizards, the prompts of
// `getint` and `getstr`.
#include <QString>
#include <QStringList>

#include <array>

// The multi-area pivot (442): the areas ("A1:C3,E5:G7") and the column titles ("北京,上海").
struct MultiAreaPivotFields
{
    QString areas;
    QString titles;
};

// The fields of both consolidation wizards (table pages: 496-498; variable area: 501, 506). The document fills
// the offers and reads the choices after "完成".
struct ConsolidationWizardFields
{
    // Keyword flags, in this order.
    enum Keyword
    {
        UnitName,
        UnitNumber,
        Year,
        Quarter,
        Month,
        Day,
        Custom,
        KeywordCount,
    };

    // Offers.
    int varAreaKind = 0;    // 1 variable rows, 2 variable columns, else none
    int keyChoiceCount = 0; // columns (rows) of the variable area offered as keys, at most 20
    std::array<bool, KeywordCount> keywordFlags{};
    QString customKeywordName;
    QStringList unitNames; // each list: the distinct values in page order
    QStringList unitNumbers;
    QStringList years;
    QStringList quarters;
    QStringList months;
    QStringList days;
    QStringList customValues;

    // Choices.
    int destinationKind = 0; // 0 the last page of this report, 1 a new report
    QString newReportName;
    QString pageCondition;
    int byPosition = 1; // 1 variable areas by position, 0 by key
    QString key;
    QString varAreaCondition;
};

// A prompt of `getint` (30725) or `getstr` (30726): the title of the call, empty for none.
struct PromptRequest
{
    QString title;
    bool number = false;
};
