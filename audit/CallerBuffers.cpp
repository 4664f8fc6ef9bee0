/*
 * Turns UTF-16 texts and cell values into memory the caller receives. A text is converted to
 * code-page bytes, which WholeCharacterBytes cuts before they are copied. A new string is one
 * malloc block whose returned pointer lies four bytes inside it, so creating, measuring and
 * freeing a string depend on the same offset. Values start from EmptyValue, and ClearValue frees
 * the string that StringValue made.
 */
#include "audit/CallerBuffers.h"

#include "audit/AuditUtilities.h"

#include <cstdlib>
#include <cstring>

namespace CallerBuffers {

namespace {

constexpr qsizetype kLengthBytes = sizeof(quint32);

bool IsLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

} // namespace

qsizetype WholeCharacterBytes(const QByteArray& bytes, qsizetype limit)
{
    qsizetype taken = 0;
    while (taken < bytes.size()) {
        // A two-byte character is taken whole or not at all: with two of them and a limit of 3,
        // the second would reach 4, so 2 is returned. A lead byte that ends the text counts as one
        // byte.
        const qsizetype width = IsLeadByte(static_cast<unsigned char>(bytes[taken])) && taken + 1 < bytes.size() ? 2 : 1;
        if (taken + width > limit)
            break;
        taken += width;
    }
    return taken;
}

int CopyText(const QString& text, char* buffer, int size)
{
    const QByteArray bytes = AuditUtilities::ToCodePage(text);
    if (bytes.isEmpty())
        return 0;
    if (buffer && size > 0) {
        const qsizetype fitting = WholeCharacterBytes(bytes, size);
        std::memcpy(buffer, bytes.constData(), size_t(fitting));
    }
    return int(bytes.size());
}

ZaqBSTR NewString(const QString& text)
{
    const quint32 byteLength = quint32(text.size()) * sizeof(ZaqOleChar);
    // The extra unit is for the terminating zero, which the stored length leaves out: "AB" stores
    // 4 and takes 4 + 4 + 2 = 10 bytes.
    auto* block = static_cast<char*>(std::malloc(kLengthBytes + byteLength + sizeof(ZaqOleChar)));
    if (!block)
        return nullptr;
    std::memcpy(block, &byteLength, kLengthBytes);
    auto* units = reinterpret_cast<ZaqOleChar*>(block + kLengthBytes);
    std::memcpy(units, text.utf16(), byteLength);
    units[text.size()] = 0;
    return units;
}

void FreeString(ZaqBSTR text)
{
    if (text)
        std::free(reinterpret_cast<char*>(text) - kLengthBytes);
}

quint32 StringByteLength(ZaqBSTR text)
{
    if (!text)
        return 0;
    quint32 length = 0;
    std::memcpy(&length, reinterpret_cast<const char*>(text) - kLengthBytes, kLengthBytes);
    return length;
}

ZaqVariant EmptyValue()
{
    ZaqVariant value;
    std::memset(&value, 0, sizeof value);
    value.vt = ZAQ_VT_EMPTY;
    return value;
}

ZaqVariant NumberValue(double number)
{
    ZaqVariant value = EmptyValue();
    value.vt = ZAQ_VT_R8;
    value.value.dblVal = number;
    return value;
}

ZaqVariant StringValue(const QString& text)
{
    ZaqVariant value = EmptyValue();
    value.value.bstrVal = NewString(text);
    // The type is set only once the string exists, so a failed allocation yields an empty value,
    // not a string type with a null pointer.
    if (value.value.bstrVal)
        value.vt = ZAQ_VT_BSTR;
    return value;
}

void ClearValue(ZaqVariant* value)
{
    if (!value)
        return;
    if (value->vt == ZAQ_VT_BSTR)
        FreeString(value->value.bstrVal);
    *value = EmptyValue();
}

} // namespace CallerBuffers
