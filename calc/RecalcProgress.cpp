/*
 * Turns formula steps into a percentage and a status text in which a hint wanders through a row of
 * dots. A step that may change the percentage is worked out singly; for a whole table, the steps
 * between two changes are taken in one go, which must move dots and hint as far as single steps
 * would.
 */
#include "calc/RecalcProgress.h"

#include "calc/RecalcTexts.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <algorithm>

// The floors of 1 keep the later divisions and remainders from dividing by zero when there are no
// formulas or pages.
CRecalcProgress::CRecalcProgress(bool wholeTable, int formulas, int pages)
    : m_bWholeTable(wholeTable), m_nFormulas(std::max(formulas, 1)), m_nPages(std::max(pages, 1)),
      m_nTotal(qint64(m_nFormulas) * (m_bWholeTable ? m_nPages : 1)), m_nStepsAPercent(std::max<qint64>(m_nTotal / 100, 1))
{
}

CRecalcProgress CRecalcProgress::ForPage(int, int formulas)
{
    return CRecalcProgress(false, formulas, 1);
}

CRecalcProgress CRecalcProgress::ForTable(int formulas, int pages)
{
    return CRecalcProgress(true, formulas, pages);
}

bool CRecalcProgress::StepChangingPercent(int page, int index)
{
    const qint64 total = Total();
    const int before = m_nPercent;
    if (total <= 100) {
        m_nPercent += int(100 / total);
    } else {
        const qint64 position = StepPosition(page, index);
        const qint64 beyond = position % m_nStepsAPercent;
        if (beyond == 0)
            ++m_nPercent;
        // The positions strictly between two multiples of m_nStepsAPercent: with 100 steps a
        // percent, position 250 gives 201 to 299.
        m_nQuietFrom = position - beyond + 1;
        m_nQuietTo = position - beyond + m_nStepsAPercent - 1;
    }
    if (!m_bWholeTable && m_nPercent != before)
        m_nDots = 0;
    const bool changed = ShownPercent() != m_nShown;
    if (changed) {
        m_nShown = ShownPercent();
        ShowStatusText(Text(page));
    }
    CountDot();
    MoveHint();
    return changed;
}

int CRecalcProgress::StepToShown(int page, int from, int to)
{
    // Jumps over the quiet steps, then takes the next one singly; the index returned is that of a
    // step already taken.
    for (int index = from; index < to; ++index) {
        const qint64 quiet = std::min<qint64>(StepsWithoutPercent(page, index), to - index);
        if (quiet > 0) {
            TakeStepsWithoutPercent(quiet);
            index += int(quiet);
            if (index >= to)
                break;
        }
        if (Step(page, index))
            return index;
    }
    return to;
}

qint64 CRecalcProgress::StepsWithoutPercent(int page, int index) const
{
    // A page's run clears the dots when the percentage changes; only the whole table's is worked out.
    const qint64 total = Total();
    if (!m_bWholeTable || total <= 100)
        return 0;
    const qint64 beyond = StepPosition(page, index) % m_nStepsAPercent;
    // With 100 steps a percent, position 250 leaves 50 quiet steps, 250 to 299; position 300
    // itself leaves none.
    return beyond == 0 ? 0 : m_nStepsAPercent - beyond;
}

void CRecalcProgress::TakeStepsWithoutPercent(qint64 steps)
{
    if (Total() > kDotsFrom && m_nDots < kHintWidth)
        m_nDots = qsizetype(std::min<qint64>(m_nDots + steps, kHintWidth));
    MoveHint(steps);
}

QString CRecalcProgress::Hint() const
{
    // Capped at m_nDots so that the count of dots after the hint never goes negative.
    const qsizetype position = std::min<qsizetype>(m_nHintPosition, m_nDots);
    return QString(position, u'.') + LoadResString(RecalcText::kStopHint) + QString(m_nDots - position, u'.');
}

void CRecalcProgress::MoveHint(qint64 moves)
{
    // The hint goes up from 0 to kHintWidth and down again, one place a move: a round of 2 * kHintWidth
    // moves, in which `phase` counts the moves since it left 0 going up.
    constexpr int kRound = 2 * kHintWidth;
    // Were kHintWidth 10, position 8 going up and 5 moves would give phase 13, which is position 7
    // going down.
    const int phase = int(((m_nHintStep > 0 ? m_nHintPosition : kRound - m_nHintPosition) + moves) % kRound);
    m_nHintPosition = phase <= kHintWidth ? phase : kRound - phase;
    m_nHintStep = phase >= 1 && phase <= kHintWidth ? 1 : -1;
}

QString CRecalcProgress::Text(int page) const
{
    const QString percent = QString::number(ShownPercent());
    if (m_bWholeTable)
        return RecalcText::Format(RecalcText::kTableProgress,
                                  {QString::number(page), QString::number(m_nPages), percent, Hint()});
    return RecalcText::Format(RecalcText::kPageProgress, {QString::number(page), percent, Hint()});
}
