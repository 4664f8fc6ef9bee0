#pragma once
// Reading and writing little-endian values in byte buffers of the report file.
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

namespace LittleEndian {

template <typename T>
T Get(const void* base, qsizetype offset)
{
    const auto* bytes = static_cast<const char*>(base) + offset;
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<float>(qFromLittleEndian<quint32>(bytes));
    else if constexpr (std::is_same_v<T, double>)
        return std::bit_cast<double>(qFromLittleEndian<quint64>(bytes));
    else
        return qFromLittleEndian<T>(bytes);
}

template <typename T>
void Put(void* base, qsizetype offset, T value)
{
    auto* bytes = static_cast<char*>(base) + offset;
    if constexpr (std::is_same_v<T, float>)
        qToLittleEndian<quint32>(std::bit_cast<quint32>(value), bytes);
    else if constexpr (std::is_same_v<T, double>)
        qToLittleEndian<quint64>(std::bit_cast<quint64>(value), bytes);
    else
        qToLittleEndian<T>(value, bytes);
}

// A UTF-16 text of at most `units` code units at `offset`, up to its first NUL.
inline QString GetText(const void* base, qsizetype offset, qsizetype units)
{
    QString text;
    for (qsizetype i = 0; i < units; ++i) {
        const auto unit = Get<quint16>(base, offset + 2 * i);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

// Writes `text` as UTF-16 into a field of `units` code units: cut to fit, the rest zero (so the
// text is NUL-terminated unless it fills the field).
inline void PutText(void* base, qsizetype offset, qsizetype units, const QString& text)
{
    std::memset(static_cast<char*>(base) + offset, 0, size_t(2 * units));
    const qsizetype count = std::min(units, text.size());
    for (qsizetype i = 0; i < count; ++i)
        Put<quint16>(base, offset + 2 * i, text[i].unicode());
}

} // namespace LittleEndian
