#include "calc/Recalc.h"

#include "calc/CalcAreaList.h"
#include "calc/FormulaCheck.h"
#include "calc/RecalcCompiledFormulas.h"
#include "calc/RecalcPageWorkers.h"
#include "calc/RecalcProgress.h"
#include "calc/RunContext.h"
#include "calc/RecalcStatement.h"
#include "calc/RecalcTexts.h"
#include "model/AreaPropertyOp.h"
#include "model/CommandBuffer.h"
#include "model/GlobalServices.h"
#include "model/IRunContext.h"
#include "model/IShlInterpreter.h"
#include "model/RecalcHooks.h"
#include "model/RecalcSwitches.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"
#include "model/TablePage.h"
#include "model/TableRegistry.h"
#include "model/TableWriteCheck.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int kEscapeCode = 108;
constexpr quint8 kStatementModes = IShlInterpreter::kModeRecalculation | IShlInterpreter::kModeRecalculationPage;

bool& CompileOnceFlag()
{
    static bool compileOnce = true;
    return compileOnce;
}

bool CompileOnce()
{
    return CompileOnceFlag();
}

int& PageThreadsSetting()
{
    static int threads = 0;
    return threads;
}

constexpr int kMostPageThreads = 8;
// Pages read into memory at a time for each thread of a page-parallel run.
constexpr quint32 kPagesPerThread = 4;

int PageThreads()
{
    if (PageThreadsSetting() > 0)
        return PageThreadsSetting();
    return std::clamp(int(std::thread::hardware_concurrency()), 1, kMostPageThreads);
}

bool HookSays(const std::function<bool()>& hook)
{
    return hook && hook();
}

} // namespace

// One recalculation: the state it changes and puts back however it ends.
class CRecalculation::Run
{
public:
    Run(CTable& table, qint16 kind)
        : m_Table(table), m_Services(GlobalServices()), m_Buffer(*m_Services.GetCommandBuffer()),
          m_Interpreter(*m_Services.GetInterpreter()), m_Context(*m_Services.GetRunContext()),
          m_nSavedKind(m_Buffer.m_nCalcKind)
    {
        m_Buffer.m_nCalcKind = kind;
        m_Table.SetWritingResults(true);
        m_Interpreter.SetCurrentTable(&m_Table);
        // With the calculation library's run context, the formulas of a page or whole-table run are
        // compiled once and evaluated on every page.
        if (kind != CCommandBuffer::kCalcDependents && CompileOnce())
            if (CRunContext* context = RunContext())
                m_pCompiled = std::make_unique<CRecalcCompiledFormulas>(m_Interpreter, *context);
    }
    ~Run()
    {
        m_Table.SetWritingResults(false);
        m_Interpreter.m_bCalcStatement = 0;
        m_Buffer.m_nCalcKind = m_nSavedKind;
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Reads the formula of `area` (the `index`th of the run), builds its statement and runs it; the
    // result as the interpreter gives it. With `emptyOnPage`, the area's values on that page are emptied
    // first, as the recalculation of a page empties each formula's area before its formula runs.
    int RunFormula(const CellRange& area, size_t index, bool fromStoredCell, bool calcStatementFlag,
                   std::optional<quint32> emptyOnPage = std::nullopt)
    {
        CellFormulaRecord record;
        if (!ReadFormula(area, fromStoredCell, record)) {
            if (emptyOnPage)
                ClearArea(area, *emptyOnPage);
            return -1;
        }
        return RunFormulaRead(area, index, record, calcStatementFlag, emptyOnPage);
    }

    // RunFormula for the formula `record` read for `area`.
    int RunFormulaRead(const CellRange& area, size_t index, const CellFormulaRecord& record, bool calcStatementFlag,
                       std::optional<quint32> emptyOnPage)
    {
        const QString& statement = StatementOf(index, area, record.text);
        if (emptyOnPage && !EmptiedOnPageData(area, index, statement, *emptyOnPage))
            ClearArea(area, *emptyOnPage);
        // The statement replaces the command buffer's text; a statement that does not fit is not run.
        if (!m_Buffer.SetCommandText(statement))
            return -1;
        m_Context.SetCurrentFormula(m_Buffer.CommandText());
        const quint8 savedModes = m_Interpreter.TestInterpreterMode(0xFF);
        if (calcStatementFlag)
            m_Interpreter.m_bCalcStatement = 1;
        m_Interpreter.SetInterpreterMode(0, kStatementModes);
        const int result =
            m_pCompiled ? m_pCompiled->Run(index, m_Buffer.CommandText()) : m_Interpreter.ExecuteCommandText();
        m_Interpreter.SetInterpreterMode(m_Interpreter.TestInterpreterMode(0xFF), savedModes);
        m_Interpreter.m_bCalcStatement = 0;
        return result;
    }

    // Empties the area of formula `index` straight in the page data when the formula has a quick road that
    // writes exactly the area's cells, all placed: what ClearArea does to them on the current page of a report
    // without protection. False when ClearArea has to do it.
    bool EmptiedOnPageData(const CellRange& area, size_t index, const QString& statement, quint32 page)
    {
        if (!m_pCompiled || page != m_Table.GetCurrentPage() || m_Interpreter.GetCurrentTable() != &m_Table
            || m_Table.HasReadOnlyOperations() || m_Table.File().GetPasswordSlot(0).has_value())
            return false;
        const CPlainFormula* quick = m_pCompiled->PrepareQuickRoad(index, statement);
        CTablePage* record = quick ? m_Table.CalcPageRecord(page) : nullptr;
        return record != nullptr && quick->WritesPlacedArea(m_Table, area) && quick->EmptyTarget(*record);
    }

    // After a statement of a page or whole-table run: true when the user stops the calculation.
    bool UserStops(bool pollKeyboard)
    {
        return (pollKeyboard || m_Context.GetLastErrorCode() == kEscapeCode) && UserStopsNow(pollKeyboard);
    }
    bool UserStopsNow(bool pollKeyboard)
    {
        if (m_Context.GetLastErrorCode() == kEscapeCode) {
            m_Context.SetLastErrorCode(0);
            return true;
        }
        if (!pollKeyboard || !PollEscape())
            return false;
        if (AskYesNo(RecalcText::Format(RecalcText::kAskStop, {}), IUiHost::Answer::No) != IUiHost::Answer::Yes)
            return false;
        m_Context.SetLastErrorCode(0);
        ShowStatusText(RecalcText::Format(RecalcText::kCheckStopped, {}));
        return true;
    }

    void Finish()
    {
        m_Context.SetCurrentFormula(QString());
        m_Context.ReleaseCommandFiles();
        // Releasing the reports the formulas opened leaves the document's table current, and without a
        // document none: the commands go on with the table just recalculated.
        const std::vector<CTable*>& open = CTableRegistry::Tables();
        if (std::find(open.begin(), open.end(), &m_Table) != open.end())
            m_Interpreter.SetCurrentTable(&m_Table);
        ShowStatusText(RecalcText::Format(RecalcText::kCalcDone, {}));
    }

    // Empties the values of a formula area on the page about to be calculated; the table's fixed
    // texts stay. Another page than the current one is cleared cell by cell, so that the current
    // page keeps its values.
    void ClearArea(const CellRange& area, quint32 page)
    {
        if (page == m_Table.GetCurrentPage()) {
            int none = 0;
            AreaPropertyOp(m_Table, 1, AreaProperty::kDataType, none, area);
            return;
        }
        const CTableFile& file = m_Table.File();
        for (int row = area.first.row; row <= area.last.row; ++row)
            for (int col = area.first.col; col <= area.last.col; ++col) {
                int storedRow = 0, storedCol = 0;
                if (!file.MapToStoredCell(row, col, storedRow, storedCol) ||
                    file.Cell(storedRow, storedCol).Type() == ReportLayout::CellFields::kTypeTableStyle)
                    continue;
                CheckTableStorage(m_Table.SetCellValue(CellValue(), row, col, page, false));
            }
    }

    // The formulas of one page in order, each after its progress step and followed by the stop test;
    // false when the user stopped.
    bool RunPage(const std::vector<CellRange>& areas, quint32 page, CRecalcProgress& progress, bool clearAreas)
    {
        if (clearAreas && RunsOnPageData(areas.size(), page))
            return RunPageOnData(areas, page, progress);
        if (m_pCompiled)
            m_pCompiled->Reserve(areas.size());
        m_NodeRoad.reset();
        // The last formula that ran on the page data, whose statement the command buffer does not hold yet.
        std::optional<size_t> unnoted;
        for (size_t i = 0; i < areas.size(); ++i) {
            const bool shown = progress.Step(int(page), int(i));
            if (shown)
                m_NodeRoad.reset(); // the status bar had its turn
            if (clearAreas) {
                unnoted = RunFormulaOnPage(areas[i], i, page) ? std::optional<size_t>(i) : std::nullopt;
            } else {
                RunFormula(areas[i], i, true, true);
                unnoted.reset();
            }
            if (UserStops(shown)) {
                if (unnoted)
                    NoteStatement(areas[*unnoted], *unnoted);
                return false;
            }
            if (shown)
                m_NodeRoad.reset(); // and the keyboard, and perhaps the user
        }
        if (unnoted)
            NoteStatement(areas[*unnoted], *unnoted);
        return true;
    }

    IShlInterpreter& Interpreter() { return m_Interpreter; }

    // Whether pages `page` to `last` may be computed on several threads: their formulas run on the page
    // data (see RunsOnPageData), the first of them straight, no window shows the report while it is
    // calculated, and there are pages enough to give each thread two.
    bool RunsPagesOnThreads(size_t formulas, quint32 page, quint32 last) const
    {
        const int threads = PageThreads();
        return page > 1 && formulas > 0 && threads > 1 && last >= page && last - page + 1 >= quint32(threads) * 2
               && m_Interpreter.GetInterpreterDocument() == nullptr && FormulasRunOnPageData(formulas)
               && m_pCompiled->ReadsOnlyPageData(0, m_Table);
    }

    // Pages `first` to `last`, when RunsPagesOnThreads. The calling thread reads the pages ahead (at most
    // kPagesPerThread pages a thread, the page it keeps among them); each page read is computed on a thread
    // in a record of its own while the pages before it are kept here in page order: the progress shown and
    // the stop tested for the formulas the thread ran, the record made the current page and the formulas it
    // left run here. What the table and the user see is what RunPage on each page gives. False when stopped
    // or failed.
    bool RunPagesOnThreads(const std::vector<CellRange>& areas, quint32 first, quint32 last, CRecalcProgress& progress)
    {
        const int threads = PageThreads();
        // The threads cannot read the profile: the option is read once for the run.
        const bool zeroResultsShown = CTable::ZeroResultsShown();
        std::vector<std::vector<double>> values(static_cast<size_t>(threads));
        // The pages read and not kept yet; with the current page's record, the records held in memory.
        std::vector<PageOnThread> ahead(std::min(quint32(threads) * kPagesPerThread, last - first + 1));
        auto slotOf = [&](quint32 page) -> PageOnThread& { return ahead[(page - first) % ahead.size()]; };
        // Declared after what its jobs use, so that it ends, after the jobs in hand, before those go.
        CRecalcPageWorkers workers(threads, [&](int n, int worker) {
            ComputeOnThread(slotOf(first + quint32(n)), areas.size(), values[size_t(worker)], zeroResultsShown);
        });
        quint32 next = first; // the next page to read
        // The pages are read, and made ready for the threads, a few at a time.
        const quint32 group = std::min(quint32(threads), quint32(ahead.size()));
        for (quint32 page = first; page <= last; ++page) {
            while (next <= last && next - page + std::min(group, last - next + 1) <= ahead.size()) {
                const quint32 count = std::min(group, last - next + 1);
                for (quint32 n = 0; n < count; ++n) {
                    int status = 0;
                    slotOf(next + n) = PageOnThread{CTablePage::Open(m_Table.File(), next + n, status)};
                }
                workers.MakeReady(int(count));
                next += count;
            }
            workers.WaitFor(int(page - first));
            if (!KeepPageFromThread(areas, page, slotOf(page), progress))
                return false;
        }
        return true;
    }

private:
    // A page computed on a thread: its record, how many formulas ran there, and whether the formula after
    // them had its target emptied before it met what its quick road does not do.
    struct PageOnThread
    {
        std::unique_ptr<CTablePage> record;
        size_t formulasRun = 0;
        bool nextEmptied = false;
    };

    // On a thread: the formulas of the page in order, as long as they run on the page data. A page with the
    // no-calculation mark is left to RunPage.
    void ComputeOnThread(PageOnThread& page, size_t formulas, std::vector<double>& values, bool zeroResultsShown) const
    {
        if (!page.record || page.record->GetNoCalcMark() != 0)
            return;
        size_t i = 0;
        try {
            for (; i < formulas; ++i) {
                const CPlainFormula* formula = m_pCompiled->PageDataFormula(i, m_Table);
                if (formula == nullptr)
                    break;
                if (!formula->RunOnPageData(m_Table, *page.record, values, zeroResultsShown)) {
                    page.nextEmptied = true;
                    break;
                }
            }
        } catch (const std::bad_alloc&) {
            page.nextEmptied = true; // only its values can fail to fit, after its target was emptied
        }
        page.formulasRun = i;
    }

    bool KeepPageFromThread(const std::vector<CellRange>& areas, quint32 page, PageOnThread& computed,
                            CRecalcProgress& progress)
    {
        m_Interpreter.SetCalcPage(int(page));
        if (computed.formulasRun == 0 && !computed.nextEmptied) {
            // Nothing ran on the thread: the page runs as any other.
            computed.record.reset();
            if (m_Table.GetCurrentPage() != page && !CheckTableWrite(m_Table.SetCurrentPage(page)))
                return false;
            return RunPage(areas, page, progress, m_Table.IsCurrentPageCalculated() != 0);
        }
        // The page before is written first, as making this page current writes it.
        if (CTablePage* current = m_Table.CalcPageRecord(0); current != nullptr && !CheckTableWrite(current->Sync(1)))
            return false;
        // The progress and the stop test of the formulas the thread ran, before any of its values is kept.
        // After the first formula's test nothing runs here that could ask for a stop but the keyboard poll of
        // a shown text, so the steps between shown texts are taken at once.
        const int ran = int(computed.formulasRun);
        for (int i = 0; i < ran; ++i) {
            bool shown = true;
            if (i == 0)
                shown = progress.Step(int(page), 0);
            else if ((i = progress.StepToShown(int(page), i, ran)) == ran)
                break;
            if (UserStops(shown)) {
                computed.record.reset();
                StopAfter(areas[size_t(i)], size_t(i), page);
                return false;
            }
        }
        if (!CheckTableWrite(m_Table.SetCurrentPageRecord(std::move(computed.record))))
            return false;
        if (computed.formulasRun < areas.size())
            return RunPageOnData(areas, page, progress, computed.formulasRun, computed.nextEmptied);
        NoteStatement(areas.back(), areas.size() - 1);
        return true;
    }

    // Leaves `page`, computed on a thread and not kept, as the run leaves it when stopped after formula `index`.
    void StopAfter(const CellRange& area, size_t index, quint32 page)
    {
        if (!CheckTableWrite(m_Table.SetCurrentPage(page)))
            return;
        for (size_t done = 0; done <= index; ++done)
            if (CTablePage* record = m_Table.CalcPageRecord(page))
                (void)m_pCompiled->RunOnPageData(done, m_Table, *record); // the thread ran it on these data
        NoteStatement(area, index);
    }

    // Runs formula `index` of `area` on `page`, its area emptied first, as RunFormula does: straight on the page
    // data when the formula check kept a quick road for it that reads and writes only page data of the current
    // page, without its statement, the command buffer or the interpreter. True when it ran so: then the command
    // buffer still holds an earlier statement (NoteStatement gives it this one's).
    bool RunFormulaOnPage(const CellRange& area, size_t index, quint32 page)
    {
        if (CTablePage* data = NodeRoadData(page)) {
            if (const CPlainFormula* quick = m_pCompiled->PrepareNodeQuickRoad(m_NodeRoad->nodes, index, area)) {
                if (!m_pCompiled->RunOnPageData(index, m_Table, *data))
                    return RunStoredFormula(area, index, page, AreaLeftToEmpty(*quick, *data, page));
                if (m_NodeRoad->windowShown)
                    m_NodeRoad.reset(); // the report's window was shown the values
                return true;
            }
        }
        if (m_NodeRoad && m_NodeRoad->data != nullptr)
            m_NodeRoad.reset(); // what the formula runs may change the table
        CellFormulaRecord record;
        if (!ReadFormula(area, true, record)) {
            ClearArea(area, page);
            return false;
        }
        CTablePage* data = nullptr;
        const CPlainFormula* quick = KeptQuickRoad(area, index, record, page, data);
        if (quick == nullptr) {
            RunFormulaRead(area, index, record, true, page);
            return false;
        }
        if (m_pCompiled->RunOnPageData(index, m_Table, *data))
            return true;
        RunFormulaRead(area, index, record, true, AreaLeftToEmpty(*quick, *data, page));
        return false;
    }

    // After the quick road `quick` handed its formula on: the page whose area the statement's road still has to
    // empty, none when the target is empty already. The quick road empties its target itself (the area is not
    // emptied before it runs) and leaves it empty whenever the record holds it; emptying it again changes nothing
    // then, and fails, at the same cell, only where the quick road's emptying failed too, so that the area ends as
    // when the target was emptied before the formula ran.
    static std::optional<quint32> AreaLeftToEmpty(const CPlainFormula& quick, CTablePage& data, quint32 page)
    {
        return quick.EmptyTarget(data) ? std::nullopt : std::optional<quint32>(page);
    }

    // The quick road of formula `index`, the formula `stored` read for `area`, when it runs straight on the page
    // data of `page` (its record in `data`): kept by the formula check, writing exactly the area, on the current
    // page of a report without protection whose results a page or whole-report run writes.
    const CPlainFormula* KeptQuickRoad(const CellRange& area, size_t index, const CellFormulaRecord& stored,
                                       quint32 page, CTablePage*& data)
    {
        if (!KeptQuickRoadsRunOn(page))
            return nullptr;
        const CPlainFormula* quick = m_pCompiled->PrepareKeptQuickRoad(index, area, stored);
        if (quick == nullptr || !quick->WritesPlacedArea(m_Table, area))
            return nullptr;
        data = m_Table.CalcPageRecord(page);
        return data != nullptr && StatementFits(area, stored.text) ? quick : nullptr;
    }

    // Whether formulas with a quick road the formula check kept may run straight on the page data of `page`: the
    // current page of a report without protection whose results a page or whole-report run writes.
    bool KeptQuickRoadsRunOn(quint32 page) const
    {
        const bool pageRun =
            m_Buffer.m_nCalcKind == CCommandBuffer::kCalcTable || m_Buffer.m_nCalcKind == CCommandBuffer::kCalcPage;
        return m_pCompiled && pageRun && quint32(m_Interpreter.GetCalcPage()) == page && m_Table.GetCurrentPage() == page
               && m_Interpreter.GetCurrentTable() == &m_Table && m_Table.IsWritingResults()
               && m_Table.IsPageCalculated(page) != 0 && !m_Table.HasReadOnlyOperations()
               && !m_Table.File().GetPasswordSlot(0).has_value();
    }

    // The page record formulas of `page` run on straight from the formula set's nodes (KeptQuickRoad's road
    // without reading each stored formula), or null when they cannot. Found once and kept while only page data
    // changes: RunPage forgets it whenever anything else had its turn.
    CTablePage* NodeRoadData(quint32 page)
    {
        if (!m_NodeRoad) {
            m_NodeRoad.emplace();
            if (KeptQuickRoadsRunOn(page))
                if (std::optional<CRecalcCompiledFormulas::NodeRoad> nodes = m_pCompiled->OpenNodeRoad()) {
                    m_NodeRoad->nodes = *nodes;
                    m_NodeRoad->data = m_Table.CalcPageRecord(page);
                    m_NodeRoad->windowShown = m_Interpreter.GetInterpreterDocument() != nullptr;
                }
        }
        return m_NodeRoad->data;
    }

    // Reads formula `index` of `area` and runs its statement, as RunFormulaOnPage does when the quick road does not
    // take it (emptying its area first on `emptyOnPage`). False: it did not run on the page data.
    bool RunStoredFormula(const CellRange& area, size_t index, quint32 page, std::optional<quint32> emptyOnPage)
    {
        m_NodeRoad.reset();
        CellFormulaRecord record;
        if (!ReadFormula(area, true, record)) {
            ClearArea(area, page);
            return false;
        }
        RunFormulaRead(area, index, record, true, emptyOnPage);
        return false;
    }

    // Whether the command buffer takes the statement of the formula `text` of `area`: RunFormula runs no other.
    bool StatementFits(const CellRange& area, const QString& text) const
    {
        constexpr qsizetype kLongestPrefix = 40; // "let ", the area and "="
        if (text.size() + kLongestPrefix < CCommandBuffer::kCapacity)
            return true;
        return LetStatementText(m_Table, area, text).size() < CCommandBuffer::kCapacity;
    }

    // Whether the formulas of a page after the first run straight on the page data of the current page:
    // each compiled once as plain arithmetic over its own page's cells, on a report without protection.
    // Such formulas cannot change the formulas, the format or the interpreter's state, so their statements
    // need not be read again nor handed to the interpreter on each page.
    bool RunsOnPageData(size_t formulas, quint32 page) const
    {
        return quint32(m_Interpreter.GetCalcPage()) == page && m_Table.GetCurrentPage() == page
               && FormulasRunOnPageData(formulas);
    }
    bool FormulasRunOnPageData(size_t formulas) const
    {
        return m_pCompiled && m_Buffer.m_nCalcKind == CCommandBuffer::kCalcTable
               && m_Interpreter.GetCurrentTable() == &m_Table && m_Table.IsWritingResults()
               && !m_Table.File().GetPasswordSlot(0).has_value() && !m_Table.HasReadOnlyOperations()
               && m_pCompiled->AllPlainArithmetic(formulas, m_Table);
    }

    // RunPage for a page whose formulas all run on the page data. A formula that reads a cell the page
    // data does not hold straight, or meets what its quick road does not do (a text, a failing
    // operation), runs as its statement, its target emptied first.
    // From formula `from` on, whose target is already empty when `fromEmptied`.
    bool RunPageOnData(const std::vector<CellRange>& areas, quint32 page, CRecalcProgress& progress, size_t from = 0,
                       bool fromEmptied = false)
    {
        for (size_t i = from; i < areas.size(); ++i) {
            const bool shown = progress.Step(int(page), int(i));
            CTablePage* record = m_Table.CalcPageRecord(page);
            if (i == from && fromEmptied) {
                RunFormula(areas[i], i, true, true);
            } else if (record == nullptr || !m_pCompiled->ReadsOnlyPageData(i, m_Table)) {
                RunFormula(areas[i], i, true, true, page);
            } else if (!m_pCompiled->RunOnPageData(i, m_Table, *record)) {
                RunFormula(areas[i], i, true, true);
            }
            if (UserStops(shown)) {
                NoteStatement(areas[i], i);
                return false;
            }
        }
        if (!areas.empty())
            NoteStatement(areas.back(), areas.size() - 1);
        return true;
    }

    // The command buffer and the run context hold the statement of formula `index`, of `area`, as after running
    // it. A formula that ran on the page data from the first page on has no statement made: its formula is read
    // (the formulas do not change while such formulas run) and its statement made and kept for the next page.
    void NoteStatement(const CellRange& area, size_t index)
    {
        const QString* statement = nullptr;
        if (index < m_Statements.size() && !m_Statements[index].statement.isEmpty()
            && m_Statements[index].area.SameArea(area)) {
            statement = &m_Statements[index].statement;
        } else {
            CellFormulaRecord record;
            if (!ReadFormula(area, true, record))
                return;
            if (m_Noted.statement.isEmpty() || m_Noted.formula != record.text || !m_Noted.area.SameArea(area))
                m_Noted = {area, record.text, LetStatementText(m_Table, area, record.text)};
            statement = &m_Noted.statement;
        }
        if (m_Buffer.SetCommandText(*statement))
            m_Context.SetCurrentFormula(m_Buffer.CommandText());
    }

    // A formula's statement as LetStatementText makes it; made once for every page of the run that
    // finds the same formula at the same place.
    struct KnownStatement
    {
        CellRange area;
        QString formula;
        QString statement;
    };

    const QString& StatementOf(size_t index, const CellRange& area, const QString& formula)
    {
        if (index >= m_Statements.size())
            m_Statements.resize(index + 1);
        KnownStatement& known = m_Statements[index];
        if (known.statement.isEmpty() || known.formula != formula || !known.area.SameArea(area))
            known = {area, formula, LetStatementText(m_Table, area, formula)};
        return known.statement;
    }

    bool ReadFormula(const CellRange& area, bool fromStoredCell, CellFormulaRecord& record) const
    {
        if (!fromStoredCell)
            return m_Table.GetCellFormula(area.first.row, area.first.col, record) == 1;
        CellRange stored;
        return m_Table.File().MapToStoredRange(area, stored) &&
               m_Table.File().GetCellFormula(stored.first.row, stored.first.col, record);
    }

    CTable& m_Table;
    CGlobalServices& m_Services;
    CCommandBuffer& m_Buffer;
    IShlInterpreter& m_Interpreter;
    IRunContext& m_Context;
    qint16 m_nSavedKind;
    std::unique_ptr<CRecalcCompiledFormulas> m_pCompiled;
    std::vector<KnownStatement> m_Statements;
    KnownStatement m_Noted; // the last statement NoteStatement made
    // The road RunFormulaOnPage takes straight from the formula set's nodes on the page RunPage runs.
    struct NodeRoadOnPage
    {
        CRecalcCompiledFormulas::NodeRoad nodes;
        CTablePage* data = nullptr; // null: the formulas go the road through their stored formulas
        bool windowShown = false;   // a document's window shows the report, updated after each formula
    };
    std::optional<NodeRoadOnPage> m_NodeRoad; // none: not found yet
};

namespace {

// Builds the formula set when the table has none; the check pass keeps the set while it stores
// formulas. False when there is still none.
bool EnsureFormulaSet(CTable& table)
{
    if (table.FormulaSet() == nullptr) {
        table.SetCalculating(true);
        CFormulaCheck::Check(table, 1);
        table.SetCalculating(false);
        if (CCalcAreaList* set = table.FormulaSet())
            set->NoteBuiltFrom(std::as_const(table).File().Formulas().Version());
    }
    return table.FormulaSet() != nullptr;
}

// The formula set's areas in calculation order; empty when there is no set or no formula.
std::vector<CellRange> AreasInOrder(CTable& table)
{
    if (!EnsureFormulaSet(table))
        return {};
    const std::vector<CellRange>* areas = table.FormulaSet()->GetAllAreas();
    return areas ? *areas : std::vector<CellRange>();
}

bool IsRecalcSuppressed()
{
    return GlobalServices().GetCommandBuffer()->m_bSuppressRecalc == 1;
}

// The switches and the question of a page recalculation: false when the page is not to be
// recalculated now. "SET SWITCH OFF" skips them all.
bool PageRecalcWanted(quint32 page)
{
    CGlobalServices& services = GlobalServices();
    if (services.GetInterpreter()->SwitchOff != 0)
        return true;
    CRecalcSwitches& switches = services.RecalcSwitches();
    if (!switches.IsOn(RecalcSwitch::AutoCalc) && !switches.IsOn(RecalcSwitch::ExplicitRecalc))
        return false;
    if (switches.IsOn(RecalcSwitch::Deferred)) {
        switches.SetDeferredPage(qint32(page));
        return false;
    }
    const RecalcHooks& hooks = services.GetRecalcHooks();
    if (!HookSays(hooks.pdfBatchPending) &&
        AskYesNo(RecalcText::Format(RecalcText::kAskRecalcPage, {QString::number(page)}), IUiHost::Answer::Yes) !=
            IUiHost::Answer::Yes)
        return false;
    if (HookSays(hooks.askAccountSetWhenCalculating) && hooks.renewErpLogin)
        hooks.renewErpLogin();
    return true;
}

} // namespace

void CRecalculation::SetCompileOnce(bool on)
{
    CompileOnceFlag() = on;
}

void CRecalculation::SetPageThreads(int threads)
{
    PageThreadsSetting() = std::max(threads, 0);
}

qint16 CRecalculation::RecalcAllPages(CTable& table)
{
    if (table.IsInFormatState())
        return 1;
    if (IsRecalcSuppressed() || table.GetPageCount() == 0)
        return 0;
    const std::vector<CellRange> areas = AreasInOrder(table);
    if (areas.empty())
        return 1;
    Run run(table, CCommandBuffer::kCalcTable);
    const quint32 pages = table.GetPageCount();
    CRecalcProgress progress = CRecalcProgress::ForTable(int(areas.size()), int(pages));
    for (quint32 page = 1; page <= pages; ++page) {
        if (run.RunsPagesOnThreads(areas.size(), page, pages)) {
            if (!run.RunPagesOnThreads(areas, page, pages, progress))
                return 1;
            break;
        }
        run.Interpreter().SetCalcPage(int(page));
        if (table.GetCurrentPage() != page && !CheckTableWrite(table.SetCurrentPage(page)))
            return 1;
        // A page with the no-calculation mark keeps its values; the interpreter skips its statements.
        if (!run.RunPage(areas, page, progress, table.IsCurrentPageCalculated() != 0))
            return 1;
    }
    run.Finish();
    return 0;
}

qint16 CRecalculation::RecalcPage(CTable& table, quint32 page)
{
    if (table.IsInFormatState())
        return 1;
    if (page >= 1 && page <= table.GetPageCount() && table.IsPageCalculated(page) == 0)
        return 0;
    if (IsRecalcSuppressed() || table.GetPageCount() == 0)
        return 0;
    const std::vector<CellRange> areas = AreasInOrder(table);
    if (areas.empty())
        return 1;
    if (!PageRecalcWanted(page))
        return 0;
    Run run(table, CCommandBuffer::kCalcPage);
    run.Interpreter().SetCalcPage(int(page));
    CRecalcProgress progress = CRecalcProgress::ForPage(int(page), int(areas.size()));
    if (!run.RunPage(areas, page, progress, true))
        return 1;
    run.Finish();
    return 0;
}

qint16 CRecalculation::RecalcDependents(CTable& table, int row, int col, quint32 page)
{
    if (table.IsInFormatState())
        return 1;
    if (IsRecalcSuppressed())
        return 0;
    if (!EnsureFormulaSet(table))
        return 1;
    const CellRange cell{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
    const std::vector<CellRange>* found = table.FormulaSet()->GetDependentAreas(&cell);
    if (found == nullptr)
        return 1;
    const std::vector<CellRange> areas = *found;
    Run run(table, CCommandBuffer::kCalcDependents);
    run.Interpreter().SetCalcPage(int(page == 0 ? table.GetCurrentPage() : page));
    for (size_t i = 0; i < areas.size(); ++i)
        if (run.RunFormula(areas[i], i, false, false) == -1)
            return 1;
    return 0;
}

void CRecalculation::AddTableHooks(TableServices& services)
{
    services.compileAndStoreFormula = [](CTable& table, const CellRange& area, QString& text) {
        return CFormulaCheck::CompileAndStore(table, area, text);
    };
    services.recalcDependents = [](CTable& table, int row, int col, quint32 page) {
        RecalcDependents(table, row, col, page);
    };
    services.recalcPage = [](CTable& table, quint32 page) { RecalcPage(table, page); };
    services.recalcTable = [](CTable& table) { RecalcAllPages(table); };
}
