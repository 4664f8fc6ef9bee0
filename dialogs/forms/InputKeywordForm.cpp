/*
 * Fills the keyword edits from the stored values or today's date, then checks and stores them on
 * OK. Confirm works in a fixed order: year, quarter, month, day, the unit texts, the custom
 * keyword, the date. The first refusal shows its message, focuses the edit and keeps the dialog
 * open, while values accepted before it are already stored. Disabled edits are skipped, so their
 * stored values survive.
 */
#include "dialogs/forms/InputKeywordForm.h"

#include "dialogs/forms/FieldExchange.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

#include <algorithm>

namespace {
constexpr int kYearRefusal = 62929;
constexpr int kQuarterRefusal = 62930;
constexpr int kMonthRefusal = 62931;
constexpr int kDayRefusal = 62932; // "<日>的范围应在（1~%d）之间！"
constexpr int kWeekName = 62933;   // "周"
constexpr int kWeekRefusal = 62934;
constexpr int kTenDaysName = 62935; // "旬"
constexpr int kTenDaysRefusal = 62936;
constexpr int kCustomRefusal = 62937;
constexpr int kInvalidDate = 61593; // "无效的日期时间。"
constexpr int kMaxCustomNumber = 30000;

QString NumberText(int value)
{
    return QString::number(value);
}

QString DateText(const QDate& date)
{
    return QStringLiteral("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day());
}
} // namespace

int CInputKeywordForm::DaysInMonth(int year, int month)
{
    switch (month) {
    case 2: {
        // Century years are leap only when divisible by 400: 2000 has 29 days in February, 1900
        // has 28.
        const bool leap = year % 400 == 0 || (year % 100 != 0 && year % 4 == 0);
        return leap ? 29 : 28;
    }
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

bool CInputKeywordForm::IsValidDate(const QString& text)
{
    // The length test comes first so that indexes 4, 6 and 7 exist. The shortest form is
    // "2024/1/5", with slashes at 4 and 6; "2024/11/5" has the second one at 7.
    if (text.size() < 8 || text[4] != u'/' || (text[6] != u'/' && text[7] != u'/'))
        return false;
    const QStringList parts = text.split(u'/');
    if (parts.size() != 3)
        return false;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Only ASCII digits pass, since isDigit alone also accepts the decimal digits of other
        // scripts; signs and empty parts are refused too.
        if (parts[i].isEmpty() || !std::all_of(parts[i].begin(), parts[i].end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
            return false;
        numbers[i] = parts[i].toInt();
    }
    // QDate makes the final calendar check, so 2023/2/29 fails although its shape is right.
    return QDate(numbers[0], numbers[1], numbers[2]).isValid();
}

void CInputKeywordForm::Init(IDialogControls& controls)
{
    const QDate today = m_today();
    // The ids must stand in KeywordSlot order, because the same slot number indexes the presence
    // flags.
    const int ids[KeywordSlot::Count] = {kUnitNameId, kUnitCodeId, kYearId, kQuarterId, kMonthId, kDayId, kCustomId,
                                    kDateId};
    for (int slot = 0; slot < KeywordSlot::Count; ++slot)
        controls.SetEnabled(ids[slot], m_fields.present[size_t(slot)]);
    controls.SetMaxLength(kUnitNameId, 30);
    controls.SetMaxLength(kUnitCodeId, 80);
    controls.SetMaxLength(kDateId, 10);
    controls.SetText(kYearId, NumberText(m_fields.year ? m_fields.year : today.year()));
    // Zero stands for "not set" in these four numbers. For the quarter, August gives (8 - 1) / 3 +
    // 1 = 3.
    controls.SetText(kQuarterId, NumberText(m_fields.quarter ? m_fields.quarter : (today.month() - 1) / 3 + 1));
    controls.SetText(kMonthId, NumberText(m_fields.month ? m_fields.month : today.month()));
    controls.SetText(kDayId, NumberText(m_fields.day ? m_fields.day : today.day()));
    controls.SetText(kUnitNameId, m_fields.unitName);
    controls.SetText(kUnitCodeId, m_fields.unitCode);
    if (m_fields.customIsNumber) {
        // A number outside 1-30000 opens as 1, including the 0 that an emptied edit stores.
        const bool inRange = m_fields.customNumber >= 1 && m_fields.customNumber <= kMaxCustomNumber;
        controls.SetText(kCustomId, NumberText(inRange ? m_fields.customNumber : 1));
    } else {
        controls.SetMaxLength(kCustomId, 30);
        controls.SetText(kCustomId, m_fields.customText);
    }
    controls.SetText(kDateId, m_fields.date.isEmpty() ? DateText(today) : m_fields.date);
}

bool CInputKeywordForm::ReadNumber(IDialogControls& controls, const Check& check, int& member)
{
    // A disabled edit counts as accepted and leaves the member untouched.
    if (!controls.IsEnabled(check.id))
        return true;
    const QString text = controls.Text(check.id);
    if (text.isEmpty()) {
        // An empty edit is stored as 0 without a range check, so the next Init shows today's value
        // for year, quarter, month or day.
        member = 0;
        return true;
    }
    const std::optional<int> number = CFieldExchange::ReadInteger(text);
    if (!number || *number < check.min || *number > check.max) {
        controls.Messages().Tell(check.refusal);
        controls.Focus(check.id);
        return false;
    }
    member = *number;
    return true;
}

int CInputKeywordForm::DayMaximum(IDialogControls& controls) const
{
    // Without a usable month the limit is 31, the longest any month can have.
    if (!controls.IsEnabled(kMonthId))
        return 31;
    const std::optional<int> month = CFieldExchange::ReadInteger(controls.Text(kMonthId));
    if (!month)
        return 31;
    std::optional<int> year;
    if (controls.IsEnabled(kYearId))
        year = CFieldExchange::ReadInteger(controls.Text(kYearId));
    // The year falls back to today's when its edit is disabled or holds no number. With 2023 and
    // month 2 the limit is 28. A month such as 13 gets 31 here, but Confirm refuses the month
    // before it looks at the day.
    return DaysInMonth(year.value_or(m_today().year()), *month);
}

CInputKeywordForm::Check CInputKeywordForm::CustomCheck() const
{
    // The keyword's name selects the range: 1-53 for weeks, 1-36 for ten-day periods (three in
    // each of twelve months), 1-30000 otherwise.
    if (m_fields.customKeywordName == LoadResString(kWeekName))
        return {kCustomId, 1, 53, LoadResString(kWeekRefusal)};
    if (m_fields.customKeywordName == LoadResString(kTenDaysName))
        return {kCustomId, 1, 36, LoadResString(kTenDaysRefusal)};
    return {kCustomId, 1, kMaxCustomNumber, LoadResString(kCustomRefusal)};
}

std::optional<int> CInputKeywordForm::Confirm(IDialogControls& controls)
{
    // Worked out from the edits rather than the stored fields, which still hold the old year and
    // month at this point. The same number goes into the range check and the message.
    const int dayMaximum = DayMaximum(controls);
    const QString dayRefusal = QString::asprintf(LoadResString(kDayRefusal).toUtf8().constData(), dayMaximum);
    if (!ReadNumber(controls, {kYearId, 1980, 2099, LoadResString(kYearRefusal)}, m_fields.year) ||
        !ReadNumber(controls, {kQuarterId, 1, 4, LoadResString(kQuarterRefusal)}, m_fields.quarter) ||
        !ReadNumber(controls, {kMonthId, 1, 12, LoadResString(kMonthRefusal)}, m_fields.month) ||
        !ReadNumber(controls, {kDayId, 1, dayMaximum, dayRefusal}, m_fields.day))
        return std::nullopt;
    if (controls.IsEnabled(kUnitNameId))
        m_fields.unitName = controls.Text(kUnitNameId);
    if (controls.IsEnabled(kUnitCodeId))
        m_fields.unitCode = controls.Text(kUnitCodeId);
    if (controls.IsEnabled(kCustomId)) {
        // A textual custom keyword is stored as typed; only a numeric one has a range to check.
        if (!m_fields.customIsNumber)
            m_fields.customText = controls.Text(kCustomId);
        else if (!ReadNumber(controls, CustomCheck(), m_fields.customNumber))
            return std::nullopt;
    }
    if (controls.IsEnabled(kDateId)) {
        QString date = controls.Text(kDateId).trimmed();
        // Inner blanks go as well, so "2024/ 1/ 5" is checked and stored as "2024/1/5".
        date.remove(u' ');
        if (!IsValidDate(date)) {
            controls.Messages().Tell(LoadResString(kInvalidDate));
            controls.Focus(kDateId);
            return std::nullopt;
        }
        m_fields.date = date;
    }
    return DialogResult::kOk;
}
