/*
 * Carries out the import of a text file into table areas. CmdInText reads the name and the areas
 * as the export does, then ReadTextIntoAreas pairs the lines after the header with the groups,
 * SplitFields cuts a line into fields and StoreField puts them into cells. The type of the
 * receiving cell decides how a field is stored.
 */
#include "command/TextImport.h"

#include "command/BatchFileText.h"
#include "command/FileCommandOperands.h"
#include "command/ShlInterpreter.h"
#include "command/TextExport.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/ServiceHelpers.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/UiHost.h"

#include <QFile>
#include <QFileInfo>

using namespace CommandOperands;

namespace {
const QString kFileMissing = QStringLiteral("文件不存在!");
const QString kOpenFailed = QStringLiteral("打开文件错！");

int CellTypeOf(CTable& table, int row, int column)
{
    int type = 0;
    CellRange cell;
    cell.first.row = cell.last.row = row;
    cell.first.col = cell.last.col = column;
    // A cell outside the table reads as an empty one.
    return table.AreaPropertyOpZeroBased(0, AreaProperty::kDataType, type, cell) == TableStatus::kOk ? type : 0;
}

// A cell that is empty or holds a number takes the field as a number, quoted or not, and an empty
// field clears it. Any other cell takes quoted fields only; an unquoted one leaves its content
// alone, so the empty field of an export does not wipe a text.
void StoreField(CTable& table, int row, int column, const CTextImport::Field& field)
{
    const int type = CellTypeOf(table, row, column);
    if (type == CellValue::Empty || type == CellValue::Number) {
        const CellValue value = field.text.isEmpty() ? CellValue() : CellValue::OfNumber(TextToNumber(field.text));
        ThrowIfStorageFailed(table.SetCellValue(value, row + 1, column + 1, 0));
    } else if (field.quoted) {
        // Long texts go to the long strings inside SetCellValue.
        ThrowIfStorageFailed(table.SetCellValue(CellValue::OfText(field.text), row + 1, column + 1, 0));
    }
}
} // namespace

int CTextImport::CmdInText()
{
    CTable* table = RequireCurrentTable(m_interpreter);
    if (!table)
        return -1;
    const QString path = TextFileCommand::ReadTextFileName(m_interpreter, QStringLiteral("intext"));
    if (path.isEmpty())
        return -1;
    if (!QFileInfo::exists(path)) {
        ShowStatusText(kFileMissing);
        return -1;
    }
    TextAreaGroups groups;
    if (!TextExportAreaList::Read(m_interpreter, *table, groups))
        return -1;
    // A file the reader cannot take ends the import (one that does not open with its message); the command
    // still ends as a success.
    (void)ReadTextIntoAreas(*table, path, groups);
    return 0;
}

std::vector<CTextImport::Field> CTextImport::SplitFields(const QString& line)
{
    std::vector<Field> fields(1);
    bool insideQuotes = false;
    for (QChar c : line) {
        if (c == u'"') {
            // A quotation mark switches the state and marks the field, but never becomes part of
            // the text.
            insideQuotes = !insideQuotes;
            fields.back().quoted = true;
        } else if (c == u',' && !insideQuotes) {
            fields.emplace_back();
        } else if (c != u'\r') {
            fields.back().text += c;
        }
    }
    return fields;
}

int CTextImport::ReadTextIntoAreas(CTable& table, const QString& path, const TextAreaGroups& groups)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        GlobalServices().GetUiHost()->ShowMessage(kOpenFailed);
        return -1;
    }
    QStringList lines = CBatchFileText::Decode(file.readAll()).split(u'\n');
    if (lines.size() < 2)
        return -1;
    lines.removeFirst();
    // The line end after the last line leaves an empty piece behind the split. Kept, it would
    // serve a further group as a line with one empty field and could clear that group's first
    // cell.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();

    // Each group starts on a new line; a line's fields beyond what its group holds are dropped.
    for (size_t g = 0; g < groups.size() && qsizetype(g) < lines.size(); ++g) {
        const std::vector<Field> fields = SplitFields(lines.at(qsizetype(g)));
        // Counts on across the areas of a group; cells for which the line has no field left keep
        // their content.
        size_t next = 0;
        for (const AreaDescriptor& area : groups[g]) {
            TextExportAreaList::ForEachCell(area, [&](int row, int column) {
                if (next < fields.size())
                    StoreField(table, row, column, fields[next++]);
            });
        }
    }
    return 1;
}
