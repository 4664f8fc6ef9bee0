#include "calc/KeywordNames.h"

#include "calc/CompileEnvironment.h"

namespace {

// String ids of the keyword words, with the texts they hold in the default language.
constexpr int kDateId = 63246;        // "日期"
constexpr int kUnitNumberId = 62035;  // "单位编号"
constexpr int kUnitNameId = 62036;    // "单位名称"
constexpr int kWholeYearId = 62358;   // "全年"
constexpr int kYearId = 62037;        // "年"
constexpr int kQuarterId = 62038;     // "季"
constexpr int kMonthId = 62039;       // "月"
constexpr int kDayId = 62040;         // "日"

QString NormalizePhrase(QString text)
{
    text = text.toLower();
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    text.replace(QLatin1String("( "), QLatin1String("("));
    text.replace(QLatin1String(" ("), QLatin1String("("));
    return text;
}

bool BeginsWithAnyPhrase(QStringView text, std::initializer_list<const char*> phrases)
{
    for (const char* phrase : phrases)
        if (CKeywordNames::BeginsWithPhrase(QString::fromLatin1(phrase), text))
            return true;
    return false;
}

} // namespace

CKeywordNames::CKeywordNames(const ICompileEnvironment& environment) : m_environment(environment) {}

QString CKeywordNames::Text(int id, const char16_t* builtIn) const
{
    const QString text = m_environment.LoadText(id);
    return text.isEmpty() ? QString::fromUtf16(builtIn) : text;
}

bool CKeywordNames::BeginsWithAnyText(QStringView text,
                                      std::initializer_list<std::pair<int, const char16_t*>> ids) const
{
    for (const auto& [id, builtIn] : ids)
        if (text.startsWith(Text(id, builtIn)))
            return true;
    return false;
}

bool CKeywordNames::BeginsWithPhrase(const QString& phrase, QStringView text)
{
    const QString normalizedPhrase = NormalizePhrase(phrase);
    const qsizetype length = normalizedPhrase.size();
    if (length == 0 || text.size() < length)
        return false;
    return NormalizePhrase(text.left(length).toString()) == normalizedPhrase;
}

bool CKeywordNames::EqualTrimmedNoCase(QStringView a, QStringView b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool CKeywordNames::IsKeywordName(QStringView text, bool allowCustom) const
{
    if (text.isEmpty())
        return false;
    if (text.startsWith(Text(kDateId, u"日期")) || BeginsWithPhrase(QStringLiteral("Year/Month/Day"), text))
        return true;
    if (BeginsWithAnyPhrase(text, {"Year()", "Month()", "Day()"}))
        return false;
    if (BeginsWithAnyText(text, {{kUnitNumberId, u"单位编号"},
                                 {kUnitNameId, u"单位名称"},
                                 {kWholeYearId, u"全年"},
                                 {kYearId, u"年"},
                                 {kQuarterId, u"季"},
                                 {kMonthId, u"月"},
                                 {kDayId, u"日"}}))
        return true;
    if (allowCustom) {
        const std::optional<CurrentTableFacts> table = m_environment.CurrentTable();
        if (table && table->customKeywordCaption.size() >= 2
            && EqualTrimmedNoCase(text, table->customKeywordCaption))
            return true;
    }
    if (text.startsWith(u"单位编号") || text.startsWith(u"单位名称") || text.startsWith(u"全年"))
        return true;
    if (QStringView(u"年季月日周旬天部项客供个").contains(text.front()))
        return true;
    if (text.startsWith(u"單位編號") || text.startsWith(u"單位名稱"))
        return true;
    for (const char16_t* whole : {u"部門", u"項目", u"客戶", u"供應商", u"個人"})
        if (text == QStringView(whole))
            return true;
    return BeginsWithAnyPhrase(text, {"Entity No", "Entity name", "Whole year", "Year", "Quarter", "Month", "Day",
                                      "week", "Ten days", "department", "item", "customer", "Vendor",
                                      "Individual"});
}

int CKeywordNames::KeywordReferenceKind(const QString& word) const
{
    struct Alias
    {
        int id;                 // 0: no string-table form
        const char16_t* text;
        int kind;
    };
    static constexpr Alias kAliases[] = {
        {kUnitNumberId, u"单位编号", 2}, {0, u"單位編號", 2}, {0, u"Entity No", 2},
        {kUnitNameId, u"单位名称", 1},   {0, u"單位名稱", 1}, {0, u"Entity name", 1},
        {kYearId, u"年", 3},             {0, u"Year", 3},
        {kQuarterId, u"季", 4},          {0, u"Quarter", 4},
        {kMonthId, u"月", 5},            {0, u"Month", 5},
        {kDayId, u"日", 6},              {0, u"Day", 6},
    };
    for (const Alias& alias : kAliases) {
        const QString phrase = alias.id != 0 ? Text(alias.id, alias.text) : QString::fromUtf16(alias.text);
        if (BeginsWithPhrase(phrase, word))
            return alias.kind;
    }
    return 0;
}
