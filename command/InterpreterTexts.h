/*
 * Keeps the interpreter's status and error messages in one place as shared strings, some of them
 * patterns with numbered places.
 */
#pragma once
// The texts the interpreter shows.
#include <QString>

namespace InterpreterTexts {

// `inline` lets many source files include these definitions while sharing one object for each.
inline const QString kReady = QStringLiteral("准备");
inline const QString kOpenReportFirst = QStringLiteral("请先新建或打开一个报表再执行命令。");
inline const QString kRelativeSymbol = QStringLiteral("在命令窗或批处理状态下请不要用单元公式相对符“？”。");
inline const QString kCommandFailed = QStringLiteral("%1 命令出错");
inline const QString kUseDataState = QStringLiteral("命令使用状态错！请到数据状态再使用本命令!");
inline const QString kCheckGroupFailed = QStringLiteral("审核公式组%1未通过！");
inline const QString kCheckingFile = QStringLiteral("正在审核%1...");
inline const QString kCheckingPage = QStringLiteral("正在审核第%1页");
// Two values are needed: %1 is the file and %2 the page, so chained arg() calls must pass the file
// first.
inline const QString kCheckingFilePage = QStringLiteral("正在审核%1的第%2页...");
inline const QString kAllCorrect = QStringLiteral("完全正确！");
inline const QString kCheckError = QStringLiteral("审核错误！");
inline const QString kCheckFailedDefault = QStringLiteral("审核错误");
inline const QString kDataTypeError = QStringLiteral("数据类型错误！");
inline const QString kBadArea = QStringLiteral("指定的区域无效！");

} // namespace InterpreterTexts
