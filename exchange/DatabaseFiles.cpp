#include "exchange/DatabaseFiles.h"

#include "exchange/AccessFileReader.h"
#include "exchange/StoreError.h"
#include "exchange/TableStore.h"
#include "model/PrivateTempFolder.h"

#include <QFileInfo>

namespace DatabaseFiles {

std::unique_ptr<CTableStore> OpenForReading(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw CStoreError(QStringLiteral("no database %1").arg(path));
    if (CTableStore::IsStoreFile(path))
        return CTableStore::OpenFile(path);
    if (CAccessFileReader::HasSignature(path)) {
        std::unique_ptr<CTableStore> store = CTableStore::CreateInMemory();
        CAccessFileReader::ReadInto(*store, path);
        store->Commit();
        return store;
    }
    throw CUnsupportedFormat(QStringLiteral("%1 is neither an intermediate nor an Access database").arg(path));
}

std::unique_ptr<CTableStore> CreateIntermediate(const QString& path)
{
    if (!PrivateTempFolder::Holds(path))
        throw CUnsupportedFormat(QStringLiteral("no Access database can be written (%1)").arg(path));
    return CTableStore::CreateFile(path);
}

} // namespace DatabaseFiles
