#pragma once
// The document side of the two XML imports (document commands 1280 and 1285) and the test of the drill-down
// command whether a formula is made of ledger account functions only. The document calls these with its
// table and the refresh of its windows (scroll ranges, charts, page breaks, edit bar, views); the table ends
// in data state.
#include <QString>

#include <functional>

class CTable;

namespace XmlImportCommands {

using Refresh = std::function<void()>;

// Command 1280: the format pass over the pending import file, the refresh, the data pass. 0 when the format
// pass stopped (the table keeps what it wrote and is not refreshed), else 1.
[[nodiscard]] int ImportReportXml(CTable& table, const Refresh& refresh);
// Command 1285: the first worksheet of the pending XML Spreadsheet file read into the table's format with its
// sizes, then the refresh. 0 after "不支持该格式的XML文件" when the file does not load, else 1.
[[nodiscard]] int ImportSpreadsheetXml(CTable& table, const Refresh& refresh);

// Resolves a function name written in the formula servers' other language to its main name (the name itself
// when the servers do not know it).
using NameResolver = std::function<QString(const QString& name)>;
// True when the formula consists of calls of ledger account functions only (QC, JE, names ending in "EX" ...).
// Without a resolver the formula servers of the login are asked when they are loaded.
bool IsLedgerFormula(const QString& formula, const NameResolver& resolver = {});

} // namespace XmlImportCommands
