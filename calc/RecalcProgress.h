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
    bool Step(int page, int index);
    int ShownPercent() const { return std::min(m_nPercent, 99); }
    QString Text(int page) const;

private:
    CRecalcProgress(bool wholeTable, int formulas, int pages);
    QString Hint() const;
    void MoveHint();

    bool m_bWholeTable;
    int m_nFormulas;
    int m_nPages;
    int m_nPercent = 0;
    int m_nShown = -1;
    int m_nHintPosition = 0;
    int m_nHintStep = 1;
    QString m_strDots;
};
