#pragma once
// Access databases (Jet 3 and 4, ACE), read through libmdb: every table with its attribute bits, its fields
// (their DAO types and sizes) and its records. Access files are only read here: no library writes them.
#include <QString>

class CTableStore;

class CAccessFileReader
{
public:
    // True when the file begins with the signature of a Jet or ACE database.
    static bool HasSignature(const QString& path);
    // Every table of the database into the store, in the database's order. Throws CStoreError.
    static void ReadInto(CTableStore& store, const QString& path);
};
