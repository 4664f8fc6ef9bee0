#pragma once
// What the audit library hands its callers: texts copied into their buffers (code page 936, no terminating
// zero, cut at a whole character), strings of UTF-16 units with their byte length before them, and cell
// values of 16 bytes.
#include "audit/zaqaudit.h"

#include <QByteArray>
#include <QString>

namespace CallerBuffers {

// Copies the code-page bytes of `text` into `buffer` of `size` bytes as far as whole characters fit; the
// bytes after them stay. The full byte length of the text (0 for an empty one, which leaves the buffer).
int CopyText(const QString& text, char* buffer, int size);
// The number of leading bytes of `bytes` (code page 936) that hold whole characters within `limit`.
qsizetype WholeCharacterBytes(const QByteArray& bytes, qsizetype limit);

ZaqBSTR NewString(const QString& text);
void FreeString(ZaqBSTR text);
// The 32-bit byte length stored before the string's first unit.
quint32 StringByteLength(ZaqBSTR text);

ZaqVariant EmptyValue();
ZaqVariant NumberValue(double number);
ZaqVariant StringValue(const QString& text);
void ClearValue(ZaqVariant* value);

} // namespace CallerBuffers
