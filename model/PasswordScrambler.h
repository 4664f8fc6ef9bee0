#pragma once
// The reversible scrambling of report passwords: the file password that "OTHERS" keeps, and the
// two format-password slots of the header.
//
// Every key, the position tables and the end marker are one setting (PasswordKeys) whose default
// holds the values every report is written with; files written with other values cannot be read.
// Passwords are never logged or shown by anything here.
#include <QByteArray>
#include <QString>

#include <array>

struct PasswordKeys
{
    static constexpr int kSlotSize = 110;      // one header slot
    static constexpr int kSlotBytes = 20;      // UTF-16 bytes of a slot password: 10 characters
    static constexpr int kOldSlotBytes = 10;   // multibyte bytes of the older scheme

    // Rotation amounts of the file-password scrambling, used in turn.
    QByteArray fileKey;
    // Appended before scrambling and removed after unscrambling; a control character, which no
    // typed text holds.
    char endMarker = 0;
    // The current header scheme: key bytes and where each of the 20 password bytes lies.
    QByteArray slotKey;
    std::array<int, kSlotBytes> slotPositions{};
    // The older header scheme, read only while old reports are converted.
    QByteArray oldSlotKey;
    std::array<int, kOldSlotBytes> oldSlotPositions{};

    static PasswordKeys Defaults();
    // Keys of the right lengths and distinct positions inside a slot.
    bool IsValid() const;
};

class CPasswordScrambler
{
public:
    static constexpr int kFilePasswordUnits = 50; // the 100-byte field of "OTHERS"

    // Replaces the program's keys; refused (false) when they are not valid.
    static bool SetKeys(const PasswordKeys& keys);
    static const PasswordKeys& Keys();

    // Scrambles (direction 1) or unscrambles (direction 0) a multibyte text in place. The text
    // ends at its first NUL; scrambled bytes are never 0, so the result is a text again.
    static void ScrambleText(QByteArray& text, int direction);
    // The same for a UTF-16 password of at most 50 characters: the scrambled form holds one
    // scrambled byte of the password's multibyte text per character.
    static void ScrambleFilePassword(QString& text, int direction);
    // `text` as the stored form gives it back: characters the code page lacks become "?", and
    // the text is cut to what the field holds. Identical for every short text of the code page.
    static QString AsStored(const QString& text);
    // The scrambled form as the 100-byte field of "OTHERS" holds it, and back. Files of older
    // versions hold the scrambled bytes themselves (`multibyte`).
    static QByteArray FilePasswordField(const QString& scrambled);
    static QString ScrambledFromField(const QByteArray& field, bool multibyte);

    // A header slot for `password` (its first 10 characters) in fresh filler, and back; an
    // empty decoded text means no password.
    static QByteArray EncodeSlot(const QString& password);
    static QString DecodeSlot(const QByteArray& slot);
    static QString DecodeOldSlot(const QByteArray& slot);
};
