/*
 * Runs each conversion as a callback inside one wrapper that turns a CStoreError into a shown
 * message and the result 0. The callbacks open or create the database through DatabaseFiles and
 * leave the table work to WorkbookTables.
 */
#include "exchange/WorkbookConversions.h"

#include "exchange/ConversionMessages.h"
#include "exchange/DatabaseFiles.h"
#include "exchange/StoreError.h"
#include "exchange/TableStore.h"
#include "exchange/WorkbookTables.h"

#include <functional>

namespace {

// Only CStoreError is caught; any other exception passes through to the caller.
int Converted(const std::function<void()>& convert)
{
    try {
        convert();
        return 1;
    } catch (const CStoreError& error) {
        ConversionMessages::ShowFailure(error);
        return 0;
    }
}

} // namespace

int WorkbookConversions::ConvertToMdb(const QString& workbookPath, const QString& databasePath)
{
    // An empty path gives 0 without a message.
    if (workbookPath.isEmpty() || databasePath.isEmpty())
        return 0;
    return Converted([&] {
        std::unique_ptr<CTableStore> store = DatabaseFiles::CreateIntermediate(databasePath);
        WorkbookTables::ReadInto(*store, workbookPath);
        // Comes last, so an exception while reading leaves before anything is committed.
        store->Commit();
    });
}

int WorkbookConversions::ConvertMdbToExcel(const QString& databasePath, const QString& workbookPath)
{
    if (databasePath.isEmpty() || workbookPath.isEmpty())
        return 0;
    return Converted([&] { WorkbookTables::WriteWorkbook(*DatabaseFiles::OpenForReading(databasePath), workbookPath); });
}

int WorkbookConversions::ConvertMdbToLotus(const QString& databasePath, const QString& lotusPath)
{
    if (databasePath.isEmpty() || lotusPath.isEmpty())
        return 0;
    return Converted([&] { WorkbookTables::WriteLotus(*DatabaseFiles::OpenForReading(databasePath), lotusPath); });
}
