// The page breaks of the document as its views read and set them: the forced slots (kept in the report) and
// the automatic breaks of the last pagination (kept for the session only).
#include "document/ZaqsDoc.h"

PageBreakMarks CZaqsDoc::GetPageBreaks() const
{
    PageBreakMarks marks;
    marks.shown = m_bPageBreaksShown;
    for (const ForcedPageBreak& slot : m_forcedBreaks)
        marks.forced.append(CellPos{slot.row, slot.col});
    marks.automatic = m_automaticBreaks;
    return marks;
}

void CZaqsDoc::SetForcedPageBreaks(const QList<CellPos>& slots)
{
    for (int i = 0; i < kForcedPageBreakSlots; ++i) {
        const CellPos slot = i < slots.size() ? slots.at(i) : CellPos{-1, -1};
        m_forcedBreaks[size_t(i)].row = slot.row;
        m_forcedBreaks[size_t(i)].col = slot.col;
    }
}
