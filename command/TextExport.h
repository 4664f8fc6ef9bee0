#pragma once
// `outtext`: writes areas of the current page into a comma-separated text file (UTF-16LE with its mark, CR LF
// line ends, a header line, one line per group; texts in quotation marks, numbers with two decimals).
#include "command/TextExportAreaList.h"

class CShlInterpreter;

class CTextExport
{
public:
    explicit CTextExport(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    [[nodiscard]] int CmdOutText();
    // The file's text for `groups` of the current page of `table`.
    static QString ComposeText(CTable& table, const TextAreaGroups& groups);
    // Writes the file: 1, or -1 after its message (also when the user keeps an existing file).
    [[nodiscard]] int WriteAreasToText(CTable& table, const QString& path, const TextAreaGroups& groups);

private:
    CShlInterpreter& m_interpreter;
};

namespace TextFileCommand {
// The file name operand of `intext` and `outtext` made a full ".txt" path; empty after the command's message,
// or silently for a name of another type.
QString ReadTextFileName(CShlInterpreter& interpreter, const QString& command);
} // namespace TextFileCommand
