#pragma once
// The comparison of a typed password with a stored one: exact, and in a time that does not depend on where
// the texts first differ.
#include <QString>

#include <algorithm>

inline bool PasswordsMatch(const QString& typed, const QString& stored)
{
    const qsizetype length = std::max(typed.size(), stored.size());
    char16_t difference = typed.size() == stored.size() ? 0 : 1;
    for (qsizetype i = 0; i < length; ++i)
    {
        const char16_t a = i < typed.size() ? typed[i].unicode() : 0;
        const char16_t b = i < stored.size() ? stored[i].unicode() : 0;
        difference |= char16_t(a ^ b);
    }
    return difference == 0;
}
