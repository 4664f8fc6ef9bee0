#pragma once
// The format commands `clear`, `draw`, `insert`, `size`, `type`, `varea`, `varsize`, `wide` and `high`: when a
// document shows the current table its own work does the change, otherwise they change the table directly. Without the target the run mode
// needs, each does nothing and succeeds.
#include "calc/AreaDescriptor.h"
#include "model/CellRange.h"

#include <QString>

#include <functional>

class CShlInterpreter;
class CTable;
class IDocumentCommands;

class CFormatCommands
{
public:
    static constexpr int kMaxWidth = 640;
    static constexpr int kMaxHeight = 480;
    static constexpr int kMaxPages = 99999;

    explicit CFormatCommands(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    [[nodiscard]] int CmdClear();
    [[nodiscard]] int CmdDraw();
    [[nodiscard]] int CmdInsert();
    [[nodiscard]] int CmdSize();
    [[nodiscard]] int CmdType();
    [[nodiscard]] int CmdVArea();
    [[nodiscard]] int CmdVarSize();
    [[nodiscard]] int CmdWide();
    [[nodiscard]] int CmdHigh();

    // Empties the 1-based rectangle: in format state cell types, formulas, attributes and lines; in data state
    // the values of the current page (numbers and texts; table-style cells keep theirs). False when a step
    // failed (the cells before it stay cleared).
    [[nodiscard]] static bool ClearAreaOfTable(CTable& table, const CellRange& area);
    // 0 a position word, 1 a style word, -1 neither; `number` its number.
    [[nodiscard]] static int ParseLineWord(const QString& word, int& number);

private:
    // Runs `command` on the current table when the mode has its target and the table is in format state;
    // without the target 0 (nothing to do), in data state -1 after the message.
    [[nodiscard]] int WithFormatTable(const std::function<int(CTable&)>& command);
    // Parses the area operand at the next token, checks it and resolves it into a 1-based rectangle; false after
    // the message (`shapeText` for another report or a page part, `resolveText` for an area outside the table).
    [[nodiscard]] bool ReadArea(CTable& table, CellRange& area, const QString& shapeText, const QString& resolveText,
                                AreaDescriptor* written = nullptr);
    // Whether lines may go in before `position` (kind of TableStructure) as the variable area stands; false
    // after the message.
    [[nodiscard]] bool InsertFitsVarArea(CTable& table, int kind, int position, bool relativeToVarArea);
    [[nodiscard]] int SetLineSizes(bool columns);
    // The document that shows the current table (its work brings the document and its views up to date), or
    // none: the table is changed directly.
    IDocumentCommands* WindowRoad() const;

    CShlInterpreter& m_interpreter;
};
