#pragma once
// Exchange with other financial software: an index file (an ini of the section "报表") that lists the reports of
// a set and the fields of their records, and one data file per report with one line per cell (14 fields
// separated by TAB). Both are UTF-16LE with the byte-order mark.
#include <QString>
#include <QStringList>

#include <array>

class CTable;

namespace FinanceExchange {

inline constexpr int kFieldCount = 14;

// The fields of a data line in the index's terms: name, position in the line (from 1, 0 when the index does not
// list it) and type word, in the standard order (会计年度 ... 字型).
struct FieldDefinition
{
    QString name;
    int position = 0;
    QString type;
};
using FieldDefinitions = std::array<FieldDefinition, kFieldCount>;

// A value of the form "name<sep>rest": the separator is the only kind of comma it holds, or, when it holds both
// "," and "，", the one whose first occurrence comes later. False when it holds neither.
[[nodiscard]] bool SplitAtSeparator(const QString& value, QString& name, QString& rest);

// Adds a report to the index (created with its byte-order mark when missing). False after "创建文件失败!" when
// the file cannot be written or the name would break the file (CR, LF, "=" or "[").
[[nodiscard]] bool WriteExchangeIndex(const QString& indexPath, const QString& reportName);
// The report name of a data-file name typed in the export dialog: the name less a trailing ".txt".
QString ReportNameOfDataFile(const QString& fileName);
// 0 when the index lists no report; otherwise 1 with the names and data-file paths of the reports.
[[nodiscard]] int ReadExchangeIndex(const QString& indexPath, QStringList& names, QStringList& paths);
// What the import dialog reads on OK: the field definitions of the index. 0, or the string id of the refusal
// (62309 "字段错误。").
[[nodiscard]] int ReadFieldDefinitions(const QString& indexPath, FieldDefinitions& fields);

// Every cell of every page into the data file; `fiscalYear` is the year of the login date. False after
// "创建文件失败!" when the file cannot be created, or after "保存文件失败！" when the report cannot turn its pages
// (the data file is not written then).
[[nodiscard]] bool ExportExchangeDataFile(const QString& dataPath, CTable& table, int fiscalYear);
// Reads a data file into `table` (a new report): size and pages from the lines, then values and formats.
// False after "打开文件失败。" when the file cannot be read.
[[nodiscard]] bool ImportExchangeDataFile(const QString& dataPath, CTable& table, const FieldDefinitions& fields);

// The year of the login date: the login's "CIYear", else this year.
int LoginYear();

} // namespace FinanceExchange
