#pragma once
// A report file in a temporary folder with a table file bound to it, for the table-file tests.
#include "model/TableFile.h"
#include "model/TableStatus.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

class TableFileFixture : public ::testing::Test
{
protected:
    QString PathOf(const QString& name) const { return m_Dir.filePath(name); }

    // Opens (or creates) the report at `path` and loads its table file; the load code.
    int OpenTable(const QString& path, CCompoundStorage::OpenMode mode = CCompoundStorage::OpenMode::ReadWrite)
    {
        m_File.reset();
        m_Storage.reset();
        m_Storage = QFile::exists(path) ? CCompoundStorage::OpenFile(path, mode) : CCompoundStorage::CreateFile(path);
        if (!m_Storage)
            return TableStatus::kNotOpened;
        m_File = std::make_unique<CTableFile>(m_Settings);
        m_File->AttachStorage(m_Storage.get());
        const int code = m_File->OpenTableStreams(QStringLiteral("ZAQ~REP"), QStringLiteral("ZAQ~VEP"),
                                                  QStringLiteral("PAGEEX"));
        if (code != TableStatus::kOk)
            return code;
        m_File->MarkHeader();
        return m_File->Sync(0);
    }

    // Stores the header, commits and lets the file go.
    void StoreAndClose()
    {
        ASSERT_EQ(m_File->Sync(1), TableStatus::kOk);
        ASSERT_EQ(m_File->CommitStorage(), TableStatus::kOk);
        m_File.reset();
        ASSERT_TRUE(m_Storage->Release());
        m_Storage.reset();
    }

    // The bytes of one stream of a closed report.
    static QByteArray StreamBytes(const QString& path, const QString& stream)
    {
        auto storage = CCompoundStorage::OpenFile(path, CCompoundStorage::OpenMode::ReadOnly);
        if (!storage)
            return {};
        auto opened = storage->OpenStream(stream, StorageAccess::ReadOnly);
        if (!opened)
            return {};
        QByteArray bytes(opened->Size(), '\0');
        opened->ReadAt(0, bytes.data(), bytes.size());
        return bytes;
    }

    // Replaces a stream of a closed report by `bytes`.
    static void ReplaceStream(const QString& path, const QString& stream, const QByteArray& bytes)
    {
        auto storage = CCompoundStorage::OpenFile(path, CCompoundStorage::OpenMode::ReadWrite);
        ASSERT_TRUE(storage);
        auto created = storage->CreateStream(stream);
        ASSERT_TRUE(created->WriteAt(0, bytes.constData(), bytes.size()));
        created.reset();
        ASSERT_TRUE(storage->Release());
    }

    QTemporaryDir m_Dir;
    TableFileSettings m_Settings; // 96 dpi: row unit 15, column unit 30
    std::unique_ptr<CCompoundStorage> m_Storage;
    std::unique_ptr<CTableFile> m_File;
};
