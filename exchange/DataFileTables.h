#pragma once
// The outside tables that indb reads, each loaded once into an in-memory table store and kept while the file
// keeps its size and modification time, so that a run reading many values of one file reads the file once.
#include <QDateTime>
#include <QString>

#include <list>
#include <memory>

class CTableStore;

class CDataFileTables
{
public:
    enum class Kind
    {
        Text,
        Dbase,
        Excel, // .xls through FreeXL, .xlsx through the workbook reader
        Lotus,
        Access,
    };
    static constexpr int kKeptFiles = 8;

    CDataFileTables();
    ~CDataFileTables();
    CDataFileTables(const CDataFileTables&) = delete;
    CDataFileTables& operator=(const CDataFileTables&) = delete;

    // The tables of the file at `path` read as `kind` (whose signature the file must have). Throws CStoreError.
    const CTableStore& Tables(const QString& path, Kind kind);

private:
    struct Entry
    {
        QString path;
        Kind kind;
        QDateTime modified;
        qint64 size = 0;
        std::unique_ptr<CTableStore> store;
    };

    static std::unique_ptr<CTableStore> Load(const QString& path, Kind kind);

    std::list<Entry> m_entries; // the most recently used first
};
