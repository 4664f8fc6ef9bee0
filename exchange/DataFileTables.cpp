/*
 * Loads an outside file into an in-memory store and keeps the latest few in a list ordered by use.
 * Tables looks for a matching entry first and calls Load when there is none or when the file has
 * changed.
 */
#include "exchange/DataFileTables.h"

#include "exchange/AccessFileReader.h"
#include "exchange/DbfTableFile.h"
#include "exchange/StoreError.h"
#include "exchange/TableStore.h"
#include "exchange/TextTableFile.h"
#include "exchange/WorkbookTables.h"
#include "exchange/XlsFileReader.h"

#include <QFile>
#include <QFileInfo>

CDataFileTables::CDataFileTables() = default;
CDataFileTables::~CDataFileTables() = default;

const CTableStore& CDataFileTables::Tables(const QString& path, Kind kind)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw CStoreError(QStringLiteral("%1 is no file").arg(path));
    // The canonical path lets different spellings of one file, or links to it, share an entry.
    const QString canonical = info.canonicalFilePath();
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        if (entry->path != canonical || entry->kind != kind)
            continue;
        if (entry->modified == info.lastModified() && entry->size == info.size()) {
            // Splicing relinks the node without moving the store, so references handed out earlier
            // stay valid.
            m_entries.splice(m_entries.begin(), m_entries, entry);
            return *m_entries.front().store;
        }
        // The file has changed: its old store is destroyed, along with any reference to it. The
        // erased iterator must not be advanced, hence the break.
        m_entries.erase(entry);
        break;
    }
    // Loading comes before the insertion, so a throw leaves no half-made entry behind.
    std::unique_ptr<CTableStore> store = Load(canonical, kind);
    m_entries.push_front({canonical, kind, info.lastModified(), info.size(), std::move(store)});
    // The entry dropped is the least recently used. A returned reference therefore lasts until its
    // entry is dropped or replaced; callers should not hold it across later calls.
    if (m_entries.size() > size_t(kKeptFiles))
        m_entries.pop_back();
    return *m_entries.front().store;
}

std::unique_ptr<CTableStore> CDataFileTables::Load(const QString& path, Kind kind)
{
    std::unique_ptr<CTableStore> store = CTableStore::CreateInMemory();
    const QString tableName = QFileInfo(path).completeBaseName();
    switch (kind) {
    case Kind::Text: {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw CStoreError(QStringLiteral("%1 cannot be read").arg(path));
        const std::optional<QString> text =
            CTextTableFile::Decode(file.readAll(), CTextTableFile::Encodings::UnicodeOrAnsi);
        if (!text)
            throw CStoreError(QStringLiteral("%1 is no text table").arg(path));
        CTextTableFile::ReadInto(*store, tableName, CTextTableFile::Parse(*text), true);
        break;
    }
    case Kind::Dbase:
        if (!CDbfTableFile::HasSignature(path))
            throw CStoreError(QStringLiteral("%1 is no dBASE table").arg(path));
        CDbfTableFile::ReadInto(*store, path, tableName);
        break;
    case Kind::Excel:
        if (WorkbookTables::IsReadHere(path)) {
            WorkbookTables::ReadInto(*store, path);
            break;
        }
        if (!CXlsFileReader::HasSignature(path))
            throw CStoreError(QStringLiteral("%1 is no Excel 97-2003 workbook").arg(path));
        CXlsFileReader::ReadInto(*store, path);
        break;
    case Kind::Lotus:
        WorkbookTables::ReadInto(*store, path);
        break;
    case Kind::Access:
        if (!CAccessFileReader::HasSignature(path))
            throw CStoreError(QStringLiteral("%1 is no Access database").arg(path));
        CAccessFileReader::ReadInto(*store, path);
        break;
    }
    store->Commit();
    return store;
}
