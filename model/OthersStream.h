#pragma once
// The "OTHERS" stream of a report: the file password and the document's settings (print choices,
// page breaks, report kind, a value of the table, the read-only protection). Read and written
// whole by the document; the container writes only its password field.
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class CCompoundStorage;
class CTable;

struct ReadOnlyProtectionRecord
{
    bool present = false;
    bool formatPassword = true;
    QString password;
    std::vector<qint32> lockedFlags; // for keys 0 to 6 in order
    // Flags past the seven operations: they name nothing, and are written back as they were.
    std::vector<qint32> extraFlags;
    std::optional<QString> cellList; // none when the stream ends before it
};

struct OthersBlock
{
    // The file password in its scrambled form; empty when the report has none.
    QString filePassword;
    // The print choices (188 bytes); zero, and so no copies, when the stream does not hold them.
    QByteArray printSettings;
    // 50 page breaks of 6 bytes; free entries when the stream does not hold them.
    QByteArray pageBreaks;
    qint32 reportKind = 0;
    // The table's value (its keyword colour); none when the stream does not hold it.
    std::optional<qint16> tableValue;
    // The protection mark as read: 1 when the protection follows; another value is kept as it was.
    qint32 protectionMark = 0;
    ReadOnlyProtectionRecord protection;
    // What follows the fields read (a later version's fields): written back byte for byte.
    QByteArray tail;

    OthersBlock();
};

class COthersStream
{
public:
    // The fields of `bytes`, each read only when the stream holds all of it. Files of older
    // versions (`currentVersion` false) hold an 8-bit password field.
    static OthersBlock Parse(const QByteArray& bytes, bool currentVersion);
    static QByteArray Serialize(const OthersBlock& block);

    // The block of the storage's "OTHERS"; false (and an empty block) when there is none.
    static bool Read(CCompoundStorage& storage, bool currentVersion, OthersBlock& block);
    static bool Write(CCompoundStorage& storage, const OthersBlock& block);
    // Writes the 100-byte password field at the start of "OTHERS", creating the stream when
    // missing and leaving any further bytes as they are.
    static bool WritePasswordField(CCompoundStorage& storage, const QByteArray& field);

    // What of the block belongs to the table: its file password, its value and its read-only
    // protection (made, with the format password exchanged when flagged, when present).
    static void ApplyToTable(const OthersBlock& block, CTable& table);
    // The block of a table, with the document's own fields left at their defaults.
    static OthersBlock FromTable(CTable& table);
    // Carries over from `read` (the block the report held) what the program does not understand: the flags past
    // the seven operations and the bytes after the known fields.
    static void KeepUnknownParts(OthersBlock& block, const OthersBlock& read);
};
