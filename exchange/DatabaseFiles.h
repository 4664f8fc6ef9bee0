#pragma once
// The databases of the exchange, by path: an intermediate database is a table-store file in the private
// temporary folder; an Access database (a file the user names) is read through libmdb into a store in memory
// and never written.
#include <QString>

#include <memory>

class CTableStore;

namespace DatabaseFiles {

// The tables of the database at `path`: a table-store file, or an Access database. Throws CStoreError
// (CUnsupportedFormat for a file of another kind).
std::unique_ptr<CTableStore> OpenForReading(const QString& path);
// A new, empty intermediate database at `path`, which must lie in the private temporary folder; any other
// path is an Access database, which cannot be written here (CUnsupportedFormat).
std::unique_ptr<CTableStore> CreateIntermediate(const QString& path);

} // namespace DatabaseFiles
