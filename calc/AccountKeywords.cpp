/*
 * Recognises the words that stand as whole arguments of a call, in whichever of three alias
 * columns they were typed. The constructor settles one current-language text per position,
 * LocalizeKeywordArguments rewrites aliases to those texts, and DetectKeywords looks for those
 * texts only. An alias is therefore detected only if the argument text was localized first.
 */
#include "calc/AccountKeywords.h"

#include "model/StringTable.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

struct KeywordRow
{
    int stringId;
    const char16_t* shippedText;
    const char16_t* traditionalAlias;  // empty: none
    const char16_t* englishAlias;      // empty: none; compared with the lower-cased argument text
};

// Keyword list in position order. Position 13 has no aliases of its own.
const std::array<KeywordRow, kAccountKeywordCount> kKeywordRows = {{
    {62358, u"全年", u"", u"whole year"},
    {62037, u"年", u"", u"year"},
    {62038, u"季", u"", u"quarter"},
    {62039, u"月", u"", u"month"},
    {62040, u"日", u"", u"day"},
    {62933, u"周", u"", u"week"},
    {62935, u"旬", u"", u"Ten days"},
    {62942, u"天", u"", u""},
    {62943, u"部门", u"部門", u"department"},
    {62815, u"项目", u"項目", u"item"},
    {62944, u"客户", u"客戶", u"customer"},
    {62945, u"供应商", u"供應商", u"Vendor"},
    {62946, u"个人", u"個人", u"Individual"},
    {63246, u"日期", u"", u""},
}};

constexpr int kAliasedKeywordCount = 13;  // positions 0-12 carry aliases

QString WholeArgument(const QString& text)
{
    return kLineBreak + text + kLineBreak;
}

} // namespace

CAccountKeywords::CAccountKeywords(const TextLoader& loadText)
{
    for (int position = 0; position < kAccountKeywordCount; ++position) {
        const KeywordRow& row = kKeywordRows[position];
        // An empty std::function would throw when called, so without a loader the shipped words
        // are used throughout.
        QString text = loadText ? loadText(row.stringId) : QString();
        m_texts[position] = text.isEmpty() ? QString::fromUtf16(row.shippedText) : text;
    }
}

CAccountKeywords CAccountKeywords::FromStringTable()
{
    return CAccountKeywords(&LoadResString);
}

int CAccountKeywords::StringId(int position)
{
    // Here at() throws std::out_of_range for a position outside 0-13.
    return kKeywordRows.at(position).stringId;
}

bool CAccountKeywords::IsPeriodKeyword(int position)
{
    // True for positions 0-7 and 13, false for the dimension words 8-12. The range test depends on
    // the order of the enum.
    return (position >= kKeywordWholeYear && position <= kKeywordDays) || position == kKeywordDate;
}

bool CAccountKeywords::IsBudgetFunction(const QString& lowerFunctionName)
{
    // The prefixes are compared case-sensitively, so the name must already be lower-cased: "YS"
    // would not match.
    return lowerFunctionName.startsWith(u"ys") || lowerFunctionName.startsWith(u"预算");
}

void CAccountKeywords::LocalizeKeywordArguments(QString& argumentText) const
{
    argumentText = argumentText.toLower();
    // Simplified column first, then traditional, then English; QString::replace finds occurrences from left to
    // right without overlap, so of two neighbouring equal arguments only the first is replaced in one pass.
    const auto replaceColumn = [&](auto aliasOf) {
        for (int position = 0; position < kAliasedKeywordCount; ++position) {
            // The argument text is lower-cased by now, so a table entry such as "Vendor" matches
            // only after being lower-cased too.
            const QString alias = QString::fromUtf16(aliasOf(kKeywordRows[position])).toLower();
            if (!alias.isEmpty())
                argumentText.replace(WholeArgument(alias), WholeArgument(m_texts[position]));
        }
    };
    // Each pass works on the result of the one before. With the shipped texts, "year" is untouched
    // by the first two passes and becomes "年" in the third.
    replaceColumn([](const KeywordRow& row) { return row.shippedText; });
    replaceColumn([](const KeywordRow& row) { return row.traditionalAlias; });
    replaceColumn([](const KeywordRow& row) { return row.englishAlias; });
}

AccountKeywordPresence CAccountKeywords::DetectKeywords(const QString& argumentText) const
{
    QString compact = argumentText.toLower();
    compact.remove(QChar(u' '));
    AccountKeywordPresence present;
    for (int position = 0; position < kAccountKeywordCount; ++position) {
        const QString keyword = m_texts[position].trimmed().toLower();
        // The line breaks on both sides keep a keyword from matching inside a longer argument: "月"
        // is not found in "月初". An empty keyword is skipped because it would match an empty
        // argument.
        present[position] = !keyword.isEmpty() && compact.contains(WholeArgument(keyword));
    }
    return present;
}
