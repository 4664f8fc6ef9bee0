/*
 * Checks the answer to a prompt before it enters the command text, and loads the message for a
 * refusal.
 */
#include "command/PromptEntry.h"

#include "model/StringTable.h"

#include <QRegularExpression>

namespace {
constexpr int kNotNumberId = 64434;
constexpr int kUnquotableTextId = 64435;
} // namespace

bool PromptEntry::IsDecimalNumber(const QString& text)
{
    // The point may come last or first, so "5." and ".5" pass, but "." alone has no digit and
    // fails.
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?[ \\t]*$"));
    return number.match(text).hasMatch();
}

bool PromptEntry::IsQuotableText(const QString& text)
{
    // An empty text holds none of these and passes.
    static const QString refused = QStringLiteral("\"\u201C\u201D\u2018\u2019\r\n");
    for (const QChar c : text)
        if (refused.contains(c))
            return false;
    return true;
}

QString PromptEntry::NotNumberMessage()
{
    return LoadResString(kNotNumberId);
}

QString PromptEntry::UnquotableTextMessage()
{
    return LoadResString(kUnquotableTextId);
}
