#pragma once
// The exchange commands of the menus, without their windows: the main frame's XML import (33324), XML
// Spreadsheet import (33332), HTML conversion (33325) and import of another financial software's set (33257),
// and the document's export to such a set (33258). The window layer asks for the files and shows the dialogs;
// these take the answers. Each returns 1 when it did its work and 0 after its message (or when cancelled).
#include "exchange/FinanceExchange.h"
#include "exchange/XmlImportCommands.h"

#include <QString>
#include <QStringList>

#include <functional>

class CTable;

namespace ExchangeMenuCommands {

inline constexpr int kExportToSet = 33258;
inline constexpr int kImportSet = 33257;
inline constexpr int kImportXml = 33324;
inline constexpr int kImportXmlSpreadsheet = 33332;
inline constexpr int kConvertToHtml = 33325;
inline constexpr int kMaxHtmlReports = 100;

// Creates a new report document (command 57600) and gives its table, or null when none could be made; the
// document's refresh after an import (CZaqsDoc::RefreshAfterImport, the one its commands 1280 and 1285 run) is
// given with it.
struct NewReport
{
    std::function<CTable*()> create;
    XmlImportCommands::Refresh refresh;
};

// 33324: the chosen file must load and have the root "izaq_export" (any case), else "不支持该格式的XML文件".
[[nodiscard]] int ImportXmlFile(const QString& path, const NewReport& newReport);
// 33332: the chosen file must load, else "不支持该格式的XML文件".
[[nodiscard]] int ImportXmlSpreadsheetFile(const QString& path, const NewReport& newReport);
// 33324 and 33332 with the program's dialogs: the XML file is asked first; 0 after Cancel.
[[nodiscard]] int AskAndImportXmlFile(const NewReport& newReport);
[[nodiscard]] int AskAndImportXmlSpreadsheetFile(const NewReport& newReport);
// 33325: every page of each chosen report (at most 100) into the folder "html" beside it, then "文件转换完成".
[[nodiscard]] int ConvertReportsToHtml(const QStringList& reportPaths);

// What the import dialog answers: the report chosen in the set (its index) or -1 for Cancel.
using SetChooser = std::function<int(const QStringList& names, const QStringList& paths)>;
// 33257: reads the set's index ("无可导入报表" when it lists none), lets the user choose, checks the field
// definitions ("字段错误。") and the data file ("找不到导入文件"), and imports into a new report.
[[nodiscard]] int ImportSet(const QString& indexPath, const SetChooser& choose, const NewReport& newReport);
// 33257 with the program's dialogs: the index file ("报表导入"), then the report in the import dialog.
[[nodiscard]] int AskAndImportSet(const NewReport& newReport);
// 33258: adds the report to the set of `indexPath` under the data file `dataFileName` (typed in the export
// dialog; the report is named after it without ".txt") in the index file's folder, and writes its data file.
[[nodiscard]] int ExportToSet(CTable& table, const QString& indexPath, const QString& dataFileName);

} // namespace ExchangeMenuCommands
