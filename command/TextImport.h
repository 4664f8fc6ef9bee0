#pragma once
// `intext`: reads a comma-separated text file (UTF-16LE with its mark; otherwise 8-bit text, read as UTF-8 when
// it is valid UTF-8 and as code page 936 when not) into areas of the current page. The first line is a header;
// each further line fills one group, field by field in the order of TextExportAreaList::ForEachCell. A quoted
// field keeps its commas, so what `outtext` writes reads back the same.
#include "command/TextExportAreaList.h"

#include <QStringList>

class CShlInterpreter;

class CTextImport
{
public:
    explicit CTextImport(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    [[nodiscard]] int CmdInText();
    // Reads the file into the areas: 1, or -1 when it does not open or holds nothing after its header.
    [[nodiscard]] static int ReadTextIntoAreas(CTable& table, const QString& path, const TextAreaGroups& groups);

    struct Field
    {
        QString text;
        bool quoted = false;
    };
    // The fields of one line.
    static std::vector<Field> SplitFields(const QString& line);

private:
    CShlInterpreter& m_interpreter;
};
