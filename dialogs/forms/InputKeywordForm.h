#pragma once
// The keyword values of the current page (dialog 200 "录入关键字"): 年 1000, 季 1004, 月 1036, 日 1050, 单位名称
// 1051, 单位编号 1052, 自定义 1053 and 日期 1054, each enabled when the report has that keyword. Zeros open as
// today's year, quarter, month and day, an empty date as today. OK reads the numbers strictly (a non-number
// gets the range message) and checks their ranges, the day against its month and year, and the date as
// year/month/day with "/" in the fifth and the seventh or eighth place.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

#include <QDate>

#include <functional>

class CInputKeywordForm : public CDialogForm
{
public:
    static constexpr int kYearId = 1000;
    static constexpr int kQuarterId = 1004;
    static constexpr int kMonthId = 1036;
    static constexpr int kDayId = 1050;
    static constexpr int kUnitNameId = 1051;
    static constexpr int kUnitCodeId = 1052;
    static constexpr int kCustomId = 1053;
    static constexpr int kDateId = 1054;

    using Clock = std::function<QDate()>;

    CInputKeywordForm(InputKeywordFields& fields, Clock today) : m_fields(fields), m_today(std::move(today)) {}

    void Init(IDialogControls& controls) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

    // The days of `month` in `year` by the Gregorian rule.
    static int DaysInMonth(int year, int month);
    // Whether a date text (blanks already removed) is a valid year/month/day.
    static bool IsValidDate(const QString& text);

private:
    struct Check
    {
        int id;
        int min;
        int max;
        QString refusal;
    };
    // Reads the enabled field of `check`: nothing when it is empty, its number, or a refusal shown.
    bool ReadNumber(IDialogControls& controls, const Check& check, int& member);
    int DayMaximum(IDialogControls& controls) const;
    Check CustomCheck() const;

    InputKeywordFields& m_fields;
    Clock m_today;
};
