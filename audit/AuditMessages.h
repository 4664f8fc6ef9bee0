#pragma once
// The texts the audit library gives its callers in the message buffer of an export, each after the name it
// is about (a list name, a report path or a file path). They belong to the library's interface, in code
// page 936 at the boundary, and are not translated.
#include <QString>

namespace AuditMessages {

inline const QString kListNotFound = QStringLiteral(":名称未找到");          // after the list name
inline const QString kNoReportFile = QStringLiteral(":未设置导出文件");      // after the list name
inline const QString kReportNotFound = QStringLiteral(":文件未找到");        // after the report path
inline const QString kNoPages = QStringLiteral(":没有表页");                 // after the report path
inline const QString kPeriodKeyword = QStringLiteral("的关键字:");           // report path, this, page date
inline const QString kOutsidePeriod = QStringLiteral("不在导出期间内");
inline const QString kOutputEmpty = QStringLiteral("导出文件为空！");        // after the output path
inline const QString kSaveFailed = QStringLiteral("文件保存失败！");         // after the output path
inline const QString kXmlError = QStringLiteral(":XML文件错误");             // after the XML file's path
inline const QString kNoImportPath = QStringLiteral(":未设置导出路径");      // after the list name
inline const QString kBadOutputName = QStringLiteral(":导出文件名错误");     // after the list name

} // namespace AuditMessages
