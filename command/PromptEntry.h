#pragma once
// What a prompt of `getint` or `getstr` may answer. The answer becomes part of the command text, so a number
// must be a plain decimal number and a text must be able to stand between double quotes.
#include <QString>

namespace PromptEntry {

// Blanks at the ends, an optional sign, digits with at most one point (at least one digit), an optional
// exponent ("e" or "E", an optional sign and digits). "0x1A", "inf" and "1,5" are no numbers.
bool IsDecimalNumber(const QString& text);
// No double quote (", “, ”), no single quote mark (‘, ’), no carriage return or line feed.
bool IsQuotableText(const QString& text);

// "请键入一个数字。" and "输入内容不能含有引号或换行！".
QString NotNumberMessage();
QString UnquotableTextMessage();

} // namespace PromptEntry
