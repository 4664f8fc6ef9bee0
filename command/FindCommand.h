#pragma once
// The find commands. `find for page condition` looks for the next table page where the condition holds;
// `gfind for [page condition] ; record condition` for the next record of the variable area where the record
// condition holds, on the current page or on the pages the page condition chooses; `continue` goes on with
// the last search from where it stopped; `skip [+|-] [count]` moves the current page by a number of pages.
// The search (its conditions and positions) is kept in the run context between commands, so that a batch
// file can step through the matching pages or records, and the find dialog composes these commands.
#include "calc/SearchState.h"

class CShlInterpreter;
class CTable;

class CFindCommand
{
public:
    explicit CFindCommand(CShlInterpreter& interpreter);

    // The handlers, called with the compiler on the command word.
    [[nodiscard]] int CmdFind();     // the result of the first step
    [[nodiscard]] int CmdGFind();    // the result of the first step
    [[nodiscard]] int CmdContinue(); // 1 found, 0 nothing found, -1 refused
    [[nodiscard]] int CmdSkip();     // 0, or -1

    // Starts a search of `kind` (SearchState::kPageSearch or kRecordSearch) from the statement's FOR clause and
    // runs its first step.
    [[nodiscard]] int StartSearch(int kind);
    // The first page after `position` where the search's page condition holds; page count + 1 when none.
    [[nodiscard]] int NextMatchingPage(int position);
    // The first record after `position` (both counted from 1) of `page` where the search's record condition
    // holds; 0 when none.
    [[nodiscard]] int NextMatchingRecord(int page, int position);
    // `[+|-] [count]` up to the end of the statement: the signed count, 1 when none is written.
    [[nodiscard]] int ParseSkipCount();
    // Moves the current page by `count` pages, within the first and the last page. 0.
    [[nodiscard]] int SkipPages(int count);

private:
    static SearchState& Search();
    // False after "请到数据状态使用本命令！" when the run mode has no target or the table is in format state.
    bool IsInDataState(const CTable* table) const;
    // The search is bound to the current report; on another report it starts there again. False after the
    // message when its record condition does not fit that report.
    [[nodiscard]] bool BindToCurrentReport();
    void RewindPositions();
    // One step of the search from its positions: 1 found (the page made current, the cursor on the record),
    // 0 after "已到记录尾！".
    [[nodiscard]] int Step();
    [[nodiscard]] bool StepRecordsOfPages(int pageCount);
    [[nodiscard]] bool StepRecordsOfPage(int pageCount);
    void RememberFoundPosition(CTable& table) const;

    CShlInterpreter& m_interpreter;
};
