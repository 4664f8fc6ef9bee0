/*
 * Carries out the export of table areas to a text file and supplies the file name operand that the
 * import shares. CmdOutText reads its operands in the order they stand in the statement, the name
 * first and then the areas, since both readers advance the same compiler. WriteAreasToText then
 * asks about an existing file, has ComposeText build the whole text in memory and writes it in one
 * go.
 */
#include "command/TextExport.h"

#include "calc/CmdCompiler.h"
#include "command/BatchFileText.h"
#include "command/FileCommandOperands.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "model/UiHost.h"
#include "platform/ReplacementFile.h"

#include <QFileInfo>

using namespace CommandOperands;

namespace {
const QString kOverwrite = QStringLiteral("此文件已存在，是否覆盖？");
const QString kCreateFailed = QStringLiteral("生成文件错！");
const QString kHeader = QStringLiteral("\"A\"\r\n");

// Takes 0-based cells, as the area list holds them, and adds 1 for GetCellValue. A value that is
// neither number nor text becomes an empty field, so the fields after it keep their place.
QString FieldOf(CTable& table, int row, int column)
{
    CellValue value;
    ThrowIfStorageFailed(table.GetCellValue(value, row + 1, column + 1, 0)); // no blanks for a page not read
    switch (value.type) {
    // Two decimals and a point: 1234.5 becomes 1234.50, and further decimals are rounded away.
    case CellValue::Number:
        // Numbers in files never follow the user's locale.
        return QString::number(value.number, 'f', 2);
    case CellValue::Text:
    case CellValue::TableStyle:
        return u'"' + table.StripVersionMarker(value.text) + u'"';
    default:
        return QString();
    }
}
} // namespace

namespace TextFileCommand {

QString ReadTextFileName(CShlInterpreter& interpreter, const QString& command)
{
    CCmdCompiler& compiler = interpreter.Compiler();
    compiler.NextToken();
    if (compiler.TokenKind() == TK_END_STATEMENT) {
        ShowStatusText(command + QStringLiteral("请跟文件名参数!"));
        return QString();
    }
    QString name;
    if (!TakeFileName(compiler, name))
        ThrowRunError(ERR_NO_FILE_NAME);
    if (name.trimmed().isEmpty()) {
        ShowStatusText(command + QStringLiteral("文件名参数不合法!"));
        return QString();
    }
    // Steps past the name, because TextExportAreaList::Read starts at the current token.
    compiler.NextToken();
    const QString path = CompletePath(name, QStringLiteral("txt"));
    if (path.isEmpty()) {
        ShowStatusText(command + QStringLiteral("文件名参数不合法!"));
        return QString();
    }
    return ExtensionOf(path) == u"TXT" ? path : QString();
}

} // namespace TextFileCommand

int CTextExport::CmdOutText()
{
    CTable* table = RequireCurrentTable(m_interpreter);
    if (!table)
        return -1;
    const QString path = TextFileCommand::ReadTextFileName(m_interpreter, QStringLiteral("outtext"));
    if (path.isEmpty())
        return -1;
    TextAreaGroups groups;
    if (!TextExportAreaList::Read(m_interpreter, *table, groups))
        return -1;
    // A file that cannot be written was shown by the writer; the command still ends as a success.
    (void)WriteAreasToText(*table, path, groups);
    return 0;
}

// A group of two rows by two columns holding 1 and 2 in the first column, a text x and an empty
// cell in the second gives 1.00,2.00,"x", as its line. A group without areas still gives an empty
// line, which keeps line and group numbers in step for the import.
QString CTextExport::ComposeText(CTable& table, const TextAreaGroups& groups)
{
    QString text = kHeader;
    for (const std::vector<AreaDescriptor>& group : groups) {
        QStringList fields;
        for (const AreaDescriptor& area : group)
            TextExportAreaList::ForEachCell(area, [&](int row, int column) { fields << FieldOf(table, row, column); });
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    return text;
}

int CTextExport::WriteAreasToText(CTable& table, const QString& path, const TextAreaGroups& groups)
{
    IUiHost* ui = GlobalServices().GetUiHost();
    // With SwitchOff set, an existing file is replaced without a question.
    if (m_interpreter.SwitchOff == 0 && QFileInfo::exists(path) &&
        ui->AskYesNo(kOverwrite, IUiHost::Answer::No) != IUiHost::Answer::Yes)
        return -1;
    // The text is complete before the file is touched, so a storage error thrown while reading
    // cells leaves an existing file as it was.
    const QByteArray bytes = CBatchFileText::EncodeMarked(ComposeText(table, groups));
    // The export takes the name it is given: a link of that name is replaced, the file it points to stays.
    if (!CReplacementFile::WriteFile(path, bytes)) {
        ui->ShowMessage(kCreateFailed);
        return -1;
    }
    return 1;
}
