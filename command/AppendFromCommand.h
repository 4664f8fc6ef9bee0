#pragma once
// `append from`: appends the pages of another report to the current one, every page, or the pages a page
// condition chooses on the other report. The handler of `append` hands the statement over at the word `from`.
#include "calc/ArgumentBlocks.h"

#include <QString>

class CShlInterpreter;
class CTable;

class CAppendFromCommand
{
public:
    explicit CAppendFromCommand(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    // Reads the statement on from the word `from` and appends; 0, or -1 after the message.
    [[nodiscard]] int CmdAppendFrom();
    // Appends to the current table the pages of the report at `path` on which the page condition holds; all or
    // nothing: a failure removes the pages appended already. 0, or -1.
    [[nodiscard]] int AppendPagesByCondition(const QString& path, const FilterExprs& filter);
    // Appends every page of the report at `path`; one of another format has its values appended in reading
    // order, and so has an Access, text, Excel, Lotus or dBASE file once converted. 0, or -1 when nothing
    // could be appended.
    [[nodiscard]] int AppendPagesFromFile(const QString& path);

private:
    // The file at `path` of another type converted into a temporary report, whose values are appended.
    [[nodiscard]] int AppendPagesOfOtherType(const QString& path);
    // Appends page `page` of `source` to `target`; false after the message.
    [[nodiscard]] bool AppendPage(CTable& target, CTable& source, quint32 page);

    CShlInterpreter& m_interpreter;
};
