/*
 * Tests a name for emptiness, length, characters, and lastly a leading dot and its byte size,
 * returning the first failure found.
 */
#include "command/TaskName.h"

CTaskName::Check CTaskName::Validate(const QString& name)
{
    if (name.isEmpty())
        return Check::Empty;
    if (name.size() > kMaxChars)
        return Check::TooLong;
    static const QString kForbidden = QStringLiteral("/\\<>?*:|\"");
    for (const QChar c : name) {
        if (kForbidden.contains(c) || c.category() == QChar::Other_Control)
            return Check::BadCharacters;
    }
    // The byte limit is separate from the character limit: 100 Chinese characters of 3 bytes pass
    // the first but make 300 bytes.
    if (name.startsWith(QLatin1Char('.')) || name.toUtf8().size() > kMaxUtf8Bytes)
        return Check::BadCharacters;
    return Check::Ok;
}
