#pragma once
// The progress text of a page or whole-table recalculation: a percentage counter, and a hint that
// moves through a string of dots. The text is shown, and the keyboard polled for Esc, only when
// the shown percentage changes, so that a page of thousands of formulas does not spend its time
// in the status bar.
#include <QString>

#include <algorithm>

class CRecalcProgress
{
public:
    // One page of `formulas` formulas.
    static CRecalcProgress ForPage(int page, int formulas);
    // Every page: `formulas` formulas on each of `pages` pages.
    static CRecalcProgress ForTable(int formulas, int pages);

    // Before formula `index` (0-based) of page `page` (1-based): advances the counter and the hint.
    // True when the shown percentage changed (the text was then shown).
    [[nodiscard]] bool Step(int page, int index)
    {
        // Most steps leave the percentage as it is: only the dots and the hint move.
        const qint64 position = StepPosition(page, index);
        if (position < m_nQuietFrom || position > m_nQuietTo || m_nShown != ShownPercent())
            return StepChangingPercent(page, index);
        CountDot();
        MoveHint();
        return false;
    }
    // Step for formulas `from` to `to - 1` of `page`, up to the first whose step shows a text: its index, or
    // `to` when none did. The steps between shown ones change only the hint, and are taken at once.
    [[nodiscard]] int StepToShown(int page, int from, int to);
    int ShownPercent() const { return std::min(m_nPercent, 99); }
    QString Text(int page) const;

private:
    static constexpr int kHintWidth = 50; // the places the hint walks through
    static constexpr int kDotsFrom = 1000; // formulas (page) or formula-page pairs (table) before the dots move

    CRecalcProgress(bool wholeTable, int formulas, int pages);
    // Step for a step that may change the percentage.
    bool StepChangingPercent(int page, int index);
    // Where the step before formula `index` of `page` stands among the steps a percent counts (over 100 steps).
    qint64 StepPosition(int page, int index) const { return m_bWholeTable ? qint64(m_nFormulas) * page + index : index; }
    // The dots grow by one at a step, up to the hint's width on a whole table's run.
    void CountDot()
    {
        if (m_bWholeTable ? (m_nDots < kHintWidth && m_nTotal > kDotsFrom) : m_nTotal > kDotsFrom)
            ++m_nDots;
    }
    QString Hint() const;
    void MoveHint()
    {
        if (m_nHintPosition <= 0)
            m_nHintStep = 1;
        else if (m_nHintPosition >= kHintWidth)
            m_nHintStep = -1;
        m_nHintPosition += m_nHintStep;
    }
    // MoveHint `moves` times.
    void MoveHint(qint64 moves);
    qint64 Total() const { return m_nTotal; }
    // How many steps from formula `index` of `page` on leave the percentage as it is; 0 when that is not
    // known without taking them.
    qint64 StepsWithoutPercent(int page, int index) const;
    // Those steps at once: the hint moves and the dots grow as they would.
    void TakeStepsWithoutPercent(qint64 steps);

    bool m_bWholeTable;
    int m_nFormulas;
    int m_nPages;
    qint64 m_nTotal;         // the steps of the run
    qint64 m_nStepsAPercent; // over 100 steps: how many make a percent
    int m_nPercent = 0;
    int m_nShown = -1;
    int m_nHintPosition = 0;
    int m_nHintStep = 1;
    // The dots of the hint, counted: the text is made only when it is shown.
    qsizetype m_nDots = 0;
    // The positions between the last two percents met (over 100 steps): a step there leaves the percentage as it
    // is. None at first.
    qint64 m_nQuietFrom = 1;
    qint64 m_nQuietTo = 0;
};
