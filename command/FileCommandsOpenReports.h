#pragma once
// The reports that `new`, `open` and `save as` opened while no window can show them: they stand where the
// documents stand in the window program. They are opened through the run context (which checks the file) and
// then kept here, so that releasing the reports that formulas opened never takes them away; they are written
// back, freed and unlocked by `close all`, `exit` and the end of the batch run, and freed without what was not
// saved by `close`.
#include <QString>

#include <memory>
#include <vector>

#include "model/Table.h"

class CFileCommandsOpenReports
{
public:
    CFileCommandsOpenReports() = default;
    ~CFileCommandsOpenReports();
    CFileCommandsOpenReports(const CFileCommandsOpenReports&) = delete;
    CFileCommandsOpenReports& operator=(const CFileCommandsOpenReports&) = delete;

    // The report at `path` (complete): one kept here already, or one the run context opens and hands over;
    // none after the run context's message.
    CTable* Open(const QString& path);
    // Takes over a table that the run context opened.
    void Adopt(CTable* table);
    bool Holds(const CTable* table) const;
    enum class Closing
    {
        WriteBack,     // what the report holds is written back first (unsaved format changes are dropped)
        DropUnsaved,   // the file stays as the last save left it
    };
    // Frees and unlocks `table`, written back or not; the report opened before it, or none. A write-back that
    // fails shows "保存文件失败！" and counts as a failed save of the run.
    CTable* Close(CTable* table, Closing closing);
    // Writes back and closes every report, newest first.
    void CloseAll();
    bool IsEmpty() const { return m_reports.empty(); }

private:
    std::vector<std::unique_ptr<CTable>> m_reports; // opening order
};
