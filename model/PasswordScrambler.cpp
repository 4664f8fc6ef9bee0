#include "model/PasswordScrambler.h"

#include "model/CodePageConverter.h"
#include "model/LittleEndian.h"

#include <QRandomGenerator>

#include <algorithm>
#include <set>

namespace {

// Scrambled bytes run over 1..255, so that no scrambled byte is a NUL.
constexpr int kByteValues = 255;

PasswordKeys& KeysStore()
{
    static PasswordKeys keys = PasswordKeys::Defaults();
    return keys;
}

bool PositionsValid(const int* positions, int count)
{
    std::set<int> seen;
    for (int i = 0; i < count; ++i)
    {
        if (positions[i] < 0 || positions[i] >= PasswordKeys::kSlotSize || !seen.insert(positions[i]).second)
            return false;
    }
    return true;
}

int Rotation(const QByteArray& key, qsizetype index)
{
    return int((quint8(key[index % key.size()]) + index) % kByteValues);
}

QByteArray TextBytes(const QByteArray& text)
{
    const qsizetype end = text.indexOf('\0');
    return end < 0 ? text : text.left(end);
}

} // namespace

PasswordKeys PasswordKeys::Defaults()
{
    PasswordKeys keys;
    keys.fileKey = QByteArrayLiteral("\x5a\x31\xc7\x08\x93\x6e\x2d\xb4\x77\x1f\xe2\x40\x9c\x55\x0b\xd8");
    keys.endMarker = '\x01';
    keys.slotKey = QByteArrayLiteral("\x3c\xa5\x17\x62\xf0\x4b\x8e\x29\xd3\x76\x05\xbc\x91\x58\xe7\x2a\x6f\xc4\x13\x9d");
    keys.slotPositions = {7, 93, 41, 18, 66, 102, 3, 55, 84, 29, 71, 12, 98, 36, 60, 23, 88, 47, 105, 75};
    keys.oldSlotKey = QByteArrayLiteral("\x6a\x1d\xb3\x48\xe5\x72\x0f\x9a\x27\xcc");
    keys.oldSlotPositions = {11, 64, 32, 97, 5, 80, 49, 21, 108, 58};
    return keys;
}

bool PasswordKeys::IsValid() const
{
    return !fileKey.isEmpty() && endMarker != 0 && slotKey.size() == kSlotBytes &&
           oldSlotKey.size() == kOldSlotBytes && PositionsValid(slotPositions.data(), kSlotBytes) &&
           PositionsValid(oldSlotPositions.data(), kOldSlotBytes);
}

bool CPasswordScrambler::SetKeys(const PasswordKeys& keys)
{
    if (!keys.IsValid())
        return false;
    KeysStore() = keys;
    return true;
}

const PasswordKeys& CPasswordScrambler::Keys()
{
    return KeysStore();
}

void CPasswordScrambler::ScrambleText(QByteArray& text, int direction)
{
    const PasswordKeys& keys = Keys();
    QByteArray bytes = TextBytes(text);
    if (direction == 1)
        bytes.append(keys.endMarker);
    for (qsizetype i = 0; i < bytes.size(); ++i)
    {
        const int value = quint8(bytes[i]) - 1; // 0..254
        const int rotation = Rotation(keys.fileKey, i);
        const int moved = direction == 1 ? (value + rotation) % kByteValues
                                         : (value - rotation + kByteValues) % kByteValues;
        bytes[i] = char(moved + 1);
    }
    if (direction != 1 && bytes.endsWith(keys.endMarker))
        bytes.chop(1);
    text = bytes;
}

void CPasswordScrambler::ScrambleFilePassword(QString& text, int direction)
{
    if (direction == 1)
    {
        QByteArray bytes = CCodePageConverter::WideToAnsi(text.left(kFilePasswordUnits));
        ScrambleText(bytes, 1);
        text = QString::fromLatin1(bytes.left(kFilePasswordUnits));
        return;
    }
    // Each character of the scrambled form holds one byte; anything else is no scrambled form.
    QByteArray bytes;
    for (const QChar unit : text.left(kFilePasswordUnits))
    {
        if (unit.unicode() == 0 || unit.unicode() > 0xFF)
            break;
        bytes.append(char(unit.unicode()));
    }
    ScrambleText(bytes, 0);
    text = CCodePageConverter::AnsiToWide(bytes);
}

QString CPasswordScrambler::AsStored(const QString& text)
{
    QString stored = text;
    ScrambleFilePassword(stored, 1);
    ScrambleFilePassword(stored, 0);
    return stored;
}

QByteArray CPasswordScrambler::FilePasswordField(const QString& scrambled)
{
    QByteArray field(2 * kFilePasswordUnits, '\0');
    LittleEndian::PutText(field.data(), 0, kFilePasswordUnits, scrambled);
    return field;
}

QString CPasswordScrambler::ScrambledFromField(const QByteArray& field, bool multibyte)
{
    if (multibyte)
        return QString::fromLatin1(TextBytes(field.left(2 * kFilePasswordUnits)));
    const QByteArray padded = field.leftJustified(2 * kFilePasswordUnits, '\0', true);
    return LittleEndian::GetText(padded.constData(), 0, kFilePasswordUnits);
}

QByteArray CPasswordScrambler::EncodeSlot(const QString& password)
{
    const PasswordKeys& keys = Keys();
    QByteArray slot(PasswordKeys::kSlotSize, '\0');
    for (char& byte : slot)
        byte = char(QRandomGenerator::global()->bounded(256));
    char text[PasswordKeys::kSlotBytes];
    LittleEndian::PutText(text, 0, PasswordKeys::kSlotBytes / 2, password);
    for (int i = 0; i < PasswordKeys::kSlotBytes; ++i)
        slot[keys.slotPositions[size_t(i)]] = char(text[i] ^ keys.slotKey[i]);
    return slot;
}

QString CPasswordScrambler::DecodeSlot(const QByteArray& slot)
{
    const PasswordKeys& keys = Keys();
    if (slot.size() < PasswordKeys::kSlotSize)
        return QString();
    char text[PasswordKeys::kSlotBytes];
    for (int i = 0; i < PasswordKeys::kSlotBytes; ++i)
        text[i] = char(slot[keys.slotPositions[size_t(i)]] ^ keys.slotKey[i]);
    // Emptiness is a first character of 0, not a first byte: a character such as U+4E00 has a
    // low byte of 0 and is a password all the same.
    return LittleEndian::GetText(text, 0, PasswordKeys::kSlotBytes / 2);
}

QString CPasswordScrambler::DecodeOldSlot(const QByteArray& slot)
{
    const PasswordKeys& keys = Keys();
    if (slot.size() < PasswordKeys::kSlotSize)
        return QString();
    QByteArray text(PasswordKeys::kOldSlotBytes, '\0');
    for (int i = 0; i < PasswordKeys::kOldSlotBytes; ++i)
        text[i] = char(slot[keys.oldSlotPositions[size_t(i)]] ^ keys.oldSlotKey[i]);
    return CCodePageConverter::AnsiToWide(TextBytes(text));
}
