/*
 * Runs each conversion as a guarded sequence: check the paths, open or create a store, move the
 * tables through the reader or writer of the outside format, then finish the target. Imports end
 * with Commit on the store, because the store rolls back whatever is still uncommitted when it is
 * destroyed. Failures raised below as CStoreError are caught in each method and become a message
 * and a 0. The methods share no state.
 */
#include "exchange/TableConversions.h"

#include "exchange/ConversionMessages.h"
#include "exchange/DatabaseFiles.h"
#include "exchange/DbfTableFile.h"
#include "exchange/ExchangePaths.h"
#include "exchange/StoreError.h"
#include "exchange/TableStore.h"
#include "exchange/TextTableFile.h"
#include "exchange/XlsFileReader.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QString kNoUnicode = QStringLiteral("unicode ?");

} // namespace

// The text is read and decoded before any store is created, so a file that cannot be opened or
// decoded ends the call without CreateIntermediate having run.
int CTableConversions::ConvertTextToMdb(const QString& textPath, const QString& databasePath, const QString& tableName)
{
    if (textPath.isEmpty() || databasePath.isEmpty() || tableName.isEmpty() || !IsFullPath(textPath))
        return 0;
    QFile file(textPath);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessageBox(LoadResString(ConversionMessages::kFormatNotSupported) + kNoUnicode);
        return 0;
    }
    const std::optional<QString> text = CTextTableFile::Decode(file.readAll(), CTextTableFile::Encodings::Unicode);
    file.close();
    if (!text) {
        ShowMessageBox(LoadResString(ConversionMessages::kMakeFileError));
        return 0;
    }
    try {
        std::unique_ptr<CTableStore> store = DatabaseFiles::CreateIntermediate(databasePath);
        // With typedColumns false every column stays text, so a value such as "007" keeps its
        // zeros instead of becoming the number 7.
        CTextTableFile::ReadInto(*store, tableName, CTextTableFile::Parse(*text), false);
        store->Commit();
        return 1;
    } catch (const CStoreError& error) {
        ConversionMessages::ShowFailure(error, ConversionMessages::kFailedText);
        return 0;
    }
}

int CTableConversions::ConvertDbfToMdb(const QString& dbfPath, const QString& databasePath, const QString& tableName)
{
    if (dbfPath.isEmpty() || databasePath.isEmpty() || tableName.isEmpty() || !IsFullPath(dbfPath))
        return 0;
    try {
        std::unique_ptr<CTableStore> store = DatabaseFiles::CreateIntermediate(databasePath);
        CDbfTableFile::ReadInto(*store, dbfPath, tableName);
        store->Commit();
        return 1;
    } catch (const CStoreError& error) {
        ConversionMessages::ShowFailure(error);
        return 0;
    }
}

int CTableConversions::ConvertExcelToMdb(const QString& workbookPath, const QString& databasePath)
{
    if (workbookPath.isEmpty() || databasePath.isEmpty())
        return 0;
    try {
        // The signature is tested before the store is created. CUnsupportedFormat derives from
        // CStoreError, so the catch below handles it too, and the handler must keep taking a
        // reference for the derived type to survive.
        if (!CXlsFileReader::HasSignature(workbookPath))
            throw CUnsupportedFormat(QStringLiteral("%1 is no Excel 97-2003 workbook").arg(workbookPath));
        std::unique_ptr<CTableStore> store = DatabaseFiles::CreateIntermediate(databasePath);
        CXlsFileReader::ReadInto(*store, workbookPath);
        store->Commit();
        return 1;
    } catch (const CStoreError& error) {
        ConversionMessages::ShowFailure(error);
        return 0;
    }
}

int CTableConversions::ConvertMdbToText(const QString& databasePath, const QString& textPath)
{
    if (databasePath.isEmpty() || textPath.isEmpty() || !IsFullPath(textPath))
        return 0;
    try {
        std::unique_ptr<CTableStore> store = DatabaseFiles::OpenForReading(databasePath);
        // A database without user tables gives 0 with no message, before the target is opened.
        if (store->UserTables().isEmpty())
            return 0;
        // QSaveFile collects the output in a temporary file and replaces the target only in
        // commit(). Leaving this block earlier, by a return or by an exception from Write,
        // discards the temporary file and keeps the old target.
        QSaveFile file(textPath);
        if (!file.open(QIODevice::WriteOnly)) {
            ShowMessageBox(LoadResString(ConversionMessages::kMakeFileError));
            return -1;
        }
        if (!CTextTableFile::Write(*store, file))
            return 0; // no user table: the earlier file stays
        if (!file.commit())
            throw CStoreError(QStringLiteral("the text table %1 cannot be written: %2").arg(textPath, file.errorString()));
        return 1;
    } catch (const CStoreError& error) {
        ConversionMessages::ShowFailure(error);
        return 0;
    }
}

int CTableConversions::ConvertMdbToDbf(const QString& databasePath, const QString& dbfPath)
{
    if (databasePath.isEmpty() || dbfPath.isEmpty() || !IsFullPath(dbfPath))
        return 0;
    try {
        std::unique_ptr<CTableStore> store = DatabaseFiles::OpenForReading(databasePath);
        // A false result from Write becomes 0 without a message; only an exception shows one.
        return CDbfTableFile::Write(*store, dbfPath) ? 1 : 0;
    } catch (const CStoreError& error) {
        ConversionMessages::ShowFailure(error);
        return 0;
    }
}
