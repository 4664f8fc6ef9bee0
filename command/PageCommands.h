#pragma once
// The page commands on the road for reports that no window shows: `append` (pages), `delete` (pages),
// `exchange`, `page save as`, `setpage`, `data`, `design` and `display`.
#include <QString>

class CFileCommands;
class CShlInterpreter;
class CTable;
struct CompiledExpr;

class CPageCommands
{
public:
    static constexpr int kMaxPages = 99999;

    CPageCommands(CShlInterpreter& interpreter, CFileCommands& files) : m_interpreter(interpreter), m_files(files) {}

    [[nodiscard]] int CmdAppend();
    [[nodiscard]] int CmdDelete();
    [[nodiscard]] int CmdExchange();
    [[nodiscard]] int CmdPage();
    [[nodiscard]] int CmdSetPage();
    [[nodiscard]] int CmdData();
    [[nodiscard]] int CmdDesign();
    [[nodiscard]] int CmdDisplay();

private:
    // A `display` operand as its text; throws 86 for anything else.
    QString DisplayOperand();
    // The file name of `page save as` at the current token: a quoted string or a variable (a number formatted).
    QString PageFileName();
    // Deletes the current page (a table of one page first gets a blank one, so one page stays); 0 or -1.
    [[nodiscard]] int DeleteCurrentPage(CTable& table);
    // Deletes the pages where `condition` holds, from the last to the first, so that one page stays; 0 or -1.
    [[nodiscard]] int DeletePagesWhere(CTable& table, const CompiledExpr& condition);
    [[nodiscard]] int DeletePage(CTable& table, int page);

    CShlInterpreter& m_interpreter;
    CFileCommands& m_files;
};
