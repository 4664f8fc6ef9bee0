#pragma once
// What the commands of the command language have a document do when a document shows the current report (the
// window road): the document's own work behind the file, format and recalculation commands, which also brings
// the document and its views up to date. The report document implements it; the interpreter reaches it
// through IShellHost::CommandsOf.
#include "model/CellRange.h"

class IDocumentCommands
{
public:
    virtual ~IDocumentCommands() = default;

    // File Save: false when nothing was saved (after the message that says why).
    [[nodiscard]] virtual bool DoFileSave() = 0;

    // The format commands' work on the interpreter's current table, 1-based areas; 1 done, 0 after the
    // failure message.
    [[nodiscard]] virtual int CmdClearArea(const CellRange& area) = 0;
    [[nodiscard]] virtual int CmdDrawAreaLines(const CellRange& area, int position, int style) = 0;
    [[nodiscard]] virtual int CmdInsert(int position, int count, int kind) = 0;
    [[nodiscard]] virtual int CmdSetTableSize(int rows, int cols) = 0;
    [[nodiscard]] virtual int CmdSetCellType(int type, const CellRange& area) = 0;
    [[nodiscard]] virtual int CmdSetVarArea(int kind, int start, int size) = 0;
    [[nodiscard]] virtual int CmdResizeVarArea(int size) = 0;
    [[nodiscard]] virtual int CmdSetColumnWidth(const CellRange& area, int width) = 0;
    [[nodiscard]] virtual int CmdSetRowHeight(const CellRange& area, int height) = 0;

    // `protect`: the format lock (`lock`) or unlock of the report through the format password dialogs; the
    // caller has checked that the report is not locked (is locked).
    virtual void CmdProtect(bool lock) = 0;

    // The whole-report and the current-page recalculation with the refresh after them.
    virtual void OnRecalcTable() = 0;
    virtual void OnRecalcPage() = 0;
};
