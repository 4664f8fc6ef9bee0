#include "calc/RecalcProgress.h"

#include "calc/RecalcTexts.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <algorithm>

namespace {

constexpr int kHintWidth = 50;
constexpr int kDotsFrom = 1000; // formulas (page) or formula-page pairs (table) before the dots move

} // namespace

CRecalcProgress::CRecalcProgress(bool wholeTable, int formulas, int pages)
    : m_bWholeTable(wholeTable), m_nFormulas(std::max(formulas, 1)), m_nPages(std::max(pages, 1))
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

bool CRecalcProgress::Step(int page, int index)
{
    const qint64 total = qint64(m_nFormulas) * (m_bWholeTable ? m_nPages : 1);
    const int before = m_nPercent;
    if (total <= 100) {
        m_nPercent += int(100 / total);
    } else {
        const qint64 position = m_bWholeTable ? qint64(m_nFormulas) * page + index : index;
        if (position % (total / 100) == 0)
            ++m_nPercent;
    }
    if (!m_bWholeTable && m_nPercent != before)
        m_strDots.clear();
    const bool changed = ShownPercent() != m_nShown;
    if (changed) {
        m_nShown = ShownPercent();
        ShowStatusText(Text(page));
    }
    if (m_bWholeTable ? (m_strDots.size() < kHintWidth && total > kDotsFrom) : total > kDotsFrom)
        m_strDots += u'.';
    MoveHint();
    return changed;
}

QString CRecalcProgress::Hint() const
{
    const int position = int(std::min<qsizetype>(m_nHintPosition, m_strDots.size()));
    return m_strDots.left(position) + LoadResString(RecalcText::kStopHint) +
           m_strDots.right(std::max<qsizetype>(m_strDots.size() - position, 0));
}

void CRecalcProgress::MoveHint()
{
    if (m_nHintPosition <= 0)
        m_nHintStep = 1;
    else if (m_nHintPosition >= kHintWidth)
        m_nHintStep = -1;
    m_nHintPosition += m_nHintStep;
}

QString CRecalcProgress::Text(int page) const
{
    const QString percent = QString::number(ShownPercent());
    if (m_bWholeTable)
        return RecalcText::Format(RecalcText::kTableProgress,
                                  {QString::number(page), QString::number(m_nPages), percent, Hint()});
    return RecalcText::Format(RecalcText::kPageProgress, {QString::number(page), percent, Hint()});
}
