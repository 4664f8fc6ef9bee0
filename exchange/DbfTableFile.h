#pragma once
// dBASE tables, read and written through shapelib. Files written here carry code page 936 (language driver
// 0x4D); field names longer than 10 bytes are cut at a character boundary and made unique. Files read here
// are decoded by their language driver or code-page file (code page 936 when they name none).
#include <QString>
#include <QStringList>

class CTableStore;

class CDbfTableFile
{
public:
    static constexpr int kLanguageDriver936 = 0x4D;
    static constexpr int kMaxNameBytes = 10;
    static constexpr int kMaxTextBytes = 254;
    static constexpr int kMaxNumberWidth = 20;

    // True when the file begins like a dBASE table: a known version byte and a header and records that fit.
    static bool HasSignature(const QString& path);

    // The records of the file (deleted ones left out) as one table named `tableName` of the store. Throws
    // CStoreError. Returns the table's index.
    static int ReadInto(CTableStore& store, const QString& path, const QString& tableName);

    // A dBASE table at `path` laid out like the store's first user table, with the records of every user
    // table in table order, each value in the field of its position. False when the store has no user table
    // (nothing written). Throws CStoreError; the file at `path` changes only when the whole table was written.
    [[nodiscard]] static bool Write(const CTableStore& store, const QString& path);

    // The field names for a table: cut to 10 bytes of code page 936 at a character boundary, and unique
    // (without regard to case).
    static QStringList FieldNames(const QStringList& names);
};
