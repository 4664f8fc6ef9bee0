/*
 * Keeps the page setup values together with the texts being edited, and turns one into the other.
 * The constructor writes 0-based line indexes out as texts, the setters take edits without
 * checking them, and Accept checks margins, scale and then the ranges, returning the first problem
 * as a message. Range texts are parsed only there, by the direction in force at that moment, as
 * column letters or as 1-based row numbers.
 */
#include "view/PageSetupForm.h"

#include "model/A1Reference.h"
#include "model/StringTable.h"

namespace {
constexpr int kRangeInvalid = 62193;
constexpr int kRangePastLastColumn = 62194;
constexpr int kRangePastLastRow = 62195;

// The range checks of the dialog's fields.
QString IntegerRangeText(int low, int high)
{
    return QString::fromUtf8("请输入一个在 %1 和 %2 之间的整数。").arg(low).arg(high);
}
QString NumberRangeText(float low, float high)
{
    return QString::fromUtf8("请输入一个在 %1 和 %2 之间的数。").arg(double(low)).arg(double(high));
}

// Empty text, letters and numbers too large for int give false. A minus sign is accepted here, so
// the caller must check the range itself.
bool ReadSignedNumber(const QString& text, int& number)
{
    bool ok = false;
    number = text.trimmed().toInt(&ok);
    return ok;
}
} // namespace

CPageSetupForm::CPageSetupForm(const PageSetupValues& values, int lastRow, int lastColumn)
    : m_values(values), m_nLastRow(lastRow), m_nLastColumn(lastColumn)
{
    // A range that is off starts with empty texts, so switching it on shows blank edits to fill
    // in.
    if (m_values.headOn) {
        m_headFirst = RangeText(values.headFirst);
        m_headLast = RangeText(values.headLast);
    }
    if (m_values.footOn) {
        m_footFirst = RangeText(values.footFirst);
        m_footLast = RangeText(values.footLast);
    }
    // Six significant digits are printed, so a float 1.1 reads "1.1" and not its longer exact
    // value.
    m_scale = QString::number(double(values.scale));
}

QString CPageSetupForm::RangeText(int index) const
{
    return m_values.orientation == 1 ? FormatColumnLetters(index) : QString::number(index + 1);
}

int CPageSetupForm::Margin(int side) const
{
    switch (side) {
    case 0:
        return m_values.marginLeft;
    case 1:
        return m_values.marginRight;
    case 2:
        return m_values.marginTop;
    default:
        return m_values.marginBottom;
    }
}

void CPageSetupForm::SetMargin(int side, int millimetres)
{
    // Same order as the cases of Margin. The bound keeps an index of 4 on the last entry instead
    // of past the array.
    int* margins[] = {&m_values.marginLeft, &m_values.marginRight, &m_values.marginTop, &m_values.marginBottom};
    *margins[qBound(0, side, 3)] = millimetres;
}

void CPageSetupForm::SetHeadTexts(const QString& first, const QString& last)
{
    m_headFirst = first;
    m_headLast = last;
}

void CPageSetupForm::SetFootTexts(const QString& first, const QString& last)
{
    m_footFirst = first;
    m_footLast = last;
}

void CPageSetupForm::SpinScale(int step)
{
    double scale = m_scale.trimmed().toDouble();
    // Compared in tenths, so that 2.9 + 0.1 stops at 3.0 and no rounding slips past the ends.
    const int tenths = qRound(scale * 10);
    // Finer text is rounded to tenths before the step: 1.26 becomes 13 tenths, and up gives 1.4.
    // At a limit no step is taken, but the text is still rewritten with one decimal, so "3"
    // becomes "3.0".
    if (step < 0 && tenths < qRound(kMaxScale * 10))
        scale = (tenths + 1) / 10.0;
    else if (step > 0 && tenths > 4)
        scale = (tenths - 1) / 10.0;
    m_scale = QString::asprintf("%0.1f", scale);
}

QString CPageSetupForm::Accept(PageSetupValues& out) const
{
    for (int side = 0; side < 4; ++side)
        if (Margin(side) < 0 || Margin(side) > kMaxMargin)
            return IntegerRangeText(0, kMaxMargin);
    bool ok = false;
    // Parsed as float to match the limits: as a double, 0.3 would lie slightly below 0.3f and the
    // lowest scale would be refused.
    const float scale = m_scale.trimmed().toFloat(&ok);
    if (!ok || scale < kMinScale || scale > kMaxScale)
        return NumberRangeText(kMinScale, kMaxScale);
    // From here on `out` is written even if a range is then refused. Ranges that are off keep the
    // indexes they came with.
    out = m_values;
    out.scale = scale;
    return m_values.orientation == 1 ? AcceptColumns(out) : AcceptRows(out);
}

QString CPageSetupForm::AcceptColumns(PageSetupValues& out) const
{
    struct Range
    {
        bool on;
        const QString& first;
        const QString& last;
        int& outFirst;
        int& outLast;
    };
    for (const Range& range : {Range{HeadOn(), m_headFirst, m_headLast, out.headFirst, out.headLast},
                               Range{FootOn(), m_footFirst, m_footLast, out.footFirst, out.footLast}}) {
        if (!range.on)
            continue;
        if (!ColumnLettersToIndex(range.first, range.outFirst) || !ColumnLettersToIndex(range.last, range.outLast) ||
            range.outLast < range.outFirst)
            return LoadResString(kRangeInvalid);
        if (range.outLast > m_nLastColumn)
            return LoadResString(kRangePastLastColumn).replace(QStringLiteral("%s"), NumberToLetters(m_nLastColumn));
    }
    return {};
}

QString CPageSetupForm::AcceptRows(PageSetupValues& out) const
{
    struct Range
    {
        bool on;
        const QString& first;
        const QString& last;
        int& outFirst;
        int& outLast;
    };
    for (const Range& range : {Range{HeadOn(), m_headFirst, m_headLast, out.headFirst, out.headLast},
                               Range{FootOn(), m_footFirst, m_footLast, out.footFirst, out.footLast}}) {
        if (!range.on)
            continue;
        int first = 0;
        int last = 0;
        if (!ReadSignedNumber(range.first, first) || !ReadSignedNumber(range.last, last))
            return LoadResString(kRangeInvalid);
        // Texts are 1-based and indexes 0-based: with m_nLastRow 9, a last row of "10" gives 9 and
        // passes, while "11" gives 10 and the message names row 10. A first row of "0" gives -1
        // and is refused.
        range.outFirst = first - 1;
        range.outLast = last - 1;
        if (range.outFirst < 0 || range.outLast < range.outFirst)
            return LoadResString(kRangeInvalid);
        if (range.outLast > m_nLastRow)
            return LoadResString(kRangePastLastRow).replace(QStringLiteral("%d"), QString::number(m_nLastRow + 1));
    }
    return {};
}
