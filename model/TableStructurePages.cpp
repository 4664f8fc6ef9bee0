// Structure operations of data state: lines of the current page's variable area, and whole
// table pages, which move in the file with their long strings. The formula set resolves areas on
// the lines a page uses, so every change but appending pages drops it; the next recalculation
// builds it again.
#include "model/TableStructure.h"

#include "model/GlobalServices.h"
#include "model/IPageMoveListener.h"
#include "model/IShlInterpreter.h"
#include "model/Table.h"
#include "model/TableStatus.h"

#include <algorithm>

namespace VarArea = ReportLayout::VarArea;
using namespace TableStructure;

namespace {

int VarAreaKindOf(bool rows)
{
    return rows ? VarArea::kRows : VarArea::kColumns;
}

// Sets the interpreter's recalculation flag for the life of the object and puts the old one back.
class CRecalcFlagScope
{
public:
    CRecalcFlagScope() : m_Interpreter(*GlobalServices().GetInterpreter()), m_nSaved(m_Interpreter.m_nRecalcFlag)
    {
        m_Interpreter.m_nRecalcFlag = 1;
    }
    ~CRecalcFlagScope() { m_Interpreter.m_nRecalcFlag = m_nSaved; }
    CRecalcFlagScope(const CRecalcFlagScope&) = delete;
    CRecalcFlagScope& operator=(const CRecalcFlagScope&) = delete;

private:
    IShlInterpreter& m_Interpreter;
    qint16 m_nSaved;
};

} // namespace

// --- lines of the variable area --------------------------------------------------------------------

int CTable::InsertVarAreaLines(bool rows, int position, int& count)
{
    const int start = m_File.GetVarAreaStart();
    if (!m_pCurrentPage || m_File.GetVarAreaKind() != VarAreaKindOf(rows) || position < start)
        return TableStatus::kOutsideTable;
    count = std::min(count, m_File.GetVarAreaCapacity() - m_pCurrentPage->GetUsedVarAreaLines());
    if (count <= 0) {
        count = 0;
        return TableStatus::kOk;
    }
    if (!m_pCurrentPage->InsertVarAreaLines(position - start + 1, count))
        return TableStatus::kOutsideTable;
    m_pFormulaSet.reset();
    return TableStatus::kOk;
}

int CTable::DeleteVarAreaLines(bool rows, int position, int count)
{
    const int start = m_File.GetVarAreaStart();
    if (!m_pCurrentPage || m_File.GetVarAreaKind() != VarAreaKindOf(rows) || position < start)
        return TableStatus::kOutsideTable;
    const int line = position - start + 1;
    if (!m_pCurrentPage->IsInUsedVarArea(line) || !m_pCurrentPage->IsInUsedVarArea(line + count - 1) ||
        m_pCurrentPage->GetUsedVarAreaLines() < count)
        return TableStatus::kOutsideTable;
    if (!m_pCurrentPage->DeleteVarAreaLines(line, count))
        return TableStatus::kOutsideTable;
    m_pFormulaSet.reset();
    // The totals of the page follow the lines that went.
    if (Services().recalcPage) {
        const CRecalcFlagScope flag;
        Services().recalcPage(*this, GetCurrentPage());
    }
    return TableStatus::kOk;
}

int CTable::SwapVarAreaLines(bool rows, int a, int b)
{
    const int start = m_File.GetVarAreaStart();
    if (!m_pCurrentPage || m_File.GetVarAreaKind() != VarAreaKindOf(rows) || a < start || b < start)
        return TableStatus::kOutsideTable;
    const int lineA = a - start + 1;
    const int lineB = b - start + 1;
    if (!m_pCurrentPage->IsInUsedVarArea(lineA) || !m_pCurrentPage->IsInUsedVarArea(lineB))
        return TableStatus::kOutsideTable;
    if (!m_pCurrentPage->SwapVarAreaLines(lineA, lineB))
        return TableStatus::kNoMemory;
    m_pFormulaSet.reset();
    return TableStatus::kOk;
}

int CTable::AppendVarAreaLines(bool rows, int count)
{
    if (!m_pCurrentPage || m_File.GetVarAreaKind() != VarAreaKindOf(rows))
        return kCountOutOfRange;
    count = std::min(count, m_File.GetVarAreaCapacity() - m_pCurrentPage->GetUsedVarAreaLines());
    // A full area takes no line: that is a refusal, not an append.
    if (count <= 0)
        return kCountOutOfRange;
    if (!m_pCurrentPage->AppendVarAreaLines(count))
        return kCountOutOfRange;
    m_pFormulaSet.reset();
    return TableStatus::kOk;
}

// --- pages ---------------------------------------------------------------------------------------------

int CTable::ReleaseCurrentPage()
{
    m_pWorkPage.reset();
    m_pWorkPage2.reset();
    if (!m_pCurrentPage)
        return TableStatus::kOk;
    const int code = m_pCurrentPage->Sync(1);
    if (code == TableStatus::kOk)
        m_pCurrentPage.reset();
    return code;
}

int CTable::RenumberPage(quint32 from, quint32 to)
{
    int status = TableStatus::kOk;
    m_pWorkPage = CTablePage::Open(m_File, from, status);
    if (!m_pWorkPage)
        return status;
    m_pWorkPage->SetPageNo(to);
    status = m_pWorkPage->Sync(1);
    m_pWorkPage.reset();
    if (status == TableStatus::kOk)
        m_LongStrings.ReassignPages(qint32(from), qint32(to));
    return status;
}

int CTable::InsertPages(int position, int& count)
{
    const quint32 pages = GetPageCount();
    if (IsInFormatState() || !m_pCurrentPage || position < 1 || quint32(position) > pages + 1)
        return TableStatus::kOutsideTable;
    count = int(std::min<quint32>(quint32(count), ReportLayout::kMaxPages - pages));
    if (count == 0)
        return TableStatus::kOk;
    if (m_pPageMoveListener && !m_pPageMoveListener->MayInsertPages(*this, quint32(position), quint32(count)))
        return TableStatus::kRefused;
    const quint32 current = GetCurrentPage();
    m_pFormulaSet.reset();
    int code = ReleaseCurrentPage();
    if (code == TableStatus::kOk)
        code = m_File.SetPageCount(pages + quint32(count));
    // From the last page down, each page moves up by the count; the freed numbers get empty pages.
    for (quint32 page = pages; code == TableStatus::kOk && page >= quint32(position); --page)
        code = RenumberPage(page, page + quint32(count));
    for (quint32 page = quint32(position); code == TableStatus::kOk && page < quint32(position + count); ++page)
        code = CTablePage::WriteNewPage(m_File, page);
    if (code == TableStatus::kOk && m_pPageMoveListener)
        m_pPageMoveListener->PagesInserted(*this, quint32(position), quint32(count));
    const quint32 shown = current >= quint32(position) ? current + quint32(count) : current;
    const int reopened = SetCurrentPage(code == TableStatus::kOk ? shown : current);
    return code != TableStatus::kOk ? code : reopened;
}

int CTable::DeletePages(int position, int count)
{
    const quint32 pages = GetPageCount();
    const quint32 first = quint32(position);
    const quint32 end = first + quint32(count); // the first page after the run
    if (pages == 0 || end - 1 > pages)
        return TableStatus::kRefused;
    if (m_pPageMoveListener && !m_pPageMoveListener->MayDeletePages(*this, first, quint32(count)))
        return TableStatus::kRefused;
    const quint32 current = GetCurrentPage();
    const bool currentDeleted = current >= first && current < end;
    m_pFormulaSet.reset();
    // A deleted current page is dropped unwritten; any other is written before pages move.
    int code = TableStatus::kOk;
    if (currentDeleted) {
        m_pCurrentPage.reset();
        m_pWorkPage.reset();
        m_pWorkPage2.reset();
    } else if ((code = ReleaseCurrentPage()) != TableStatus::kOk)
        return code;
    // Every deleted page takes its long strings with it, so that none is left to the page that
    // takes its number.
    for (quint32 page = first; page < end; ++page)
        m_LongStrings.ReassignPages(qint32(page), CLongStrings::kFreeOwner);
    for (quint32 page = end; code == TableStatus::kOk && page <= pages; ++page)
        code = RenumberPage(page, page - quint32(count));
    if (code == TableStatus::kOk)
        code = m_File.SetPageCount(pages - quint32(count));
    if (code != TableStatus::kOk)
        return code;
    if (m_pPageMoveListener)
        m_pPageMoveListener->PagesDeleted(*this, first, quint32(count));
    const quint32 left = GetPageCount();
    if (left == 0) {
        code = AppendRowsColsPages(1, kPages);
        if (code != TableStatus::kOk)
            return code;
    }
    quint32 shown = current;
    if (currentDeleted)
        shown = std::min(current, GetPageCount());
    else if (current >= end)
        shown = current - quint32(count);
    return shown == 0 ? TableStatus::kOk : SetCurrentPage(shown);
}

int CTable::ExchangePages(int a, int b)
{
    const quint32 pages = GetPageCount();
    if (a < 1 || b < 1 || quint32(a) > pages || quint32(b) > pages)
        return TableStatus::kRefused;
    if (a == b)
        return TableStatus::kOk;
    if (!MayMovePages({quint32(a), quint32(b)}))
        return TableStatus::kRefused;
    const quint32 current = GetCurrentPage();
    m_pFormulaSet.reset();
    // The current page is written first: its unsaved edits go with it.
    int code = ReleaseCurrentPage();
    if (code == TableStatus::kOk)
        code = SwapPages(quint32(a), quint32(b));
    const bool currentMoved = current == quint32(a) || current == quint32(b);
    const int reopened = current == 0 ? TableStatus::kOk : SetCurrentPage(currentMoved ? quint32(b) : current);
    return code != TableStatus::kOk ? code : reopened;
}

int CTable::AppendPages(int count)
{
    const quint32 pages = GetPageCount();
    const quint32 added = std::min<quint32>(quint32(count), ReportLayout::kMaxPages - pages);
    if (added == 0)
        return kCountOutOfRange;
    // The current page keeps its record; the new pages go after the last one.
    m_pWorkPage.reset();
    return m_File.SetPageCount(pages + added);
}
