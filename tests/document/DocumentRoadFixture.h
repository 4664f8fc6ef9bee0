#pragma once
// Report documents on real report files in a headless run: the core wired as the headless program wires it,
// with the document shell installed, reports made on real tables, and the files read back.
#include "document/DocumentShell.h"
#include "document/ZaqsDoc.h"
#include "model/PrivateTempFolder.h"
#include "model/ReadOnlyOperations.h"
#include "model/ReportFileLayout.h"
#include "model/ReportFileService.h"
#include "platform/CompoundStorage.h"
#include "tests/command/ProgramRoadFixture.h"
#include "tests/fakes/FakeDialogs.h"

#include <QDir>
#include <QFileInfo>

namespace DocumentTestFiles {

inline QByteArray BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The working copies ("$tk…") in the private folder.
inline QStringList WorkingCopies()
{
    return QDir(PrivateTempFolder::Path()).entryList({QStringLiteral("$tk*")}, QDir::Files);
}

inline qint64 OthersSize(const QString& path)
{
    auto storage = CCompoundStorage::OpenFile(path, CCompoundStorage::OpenMode::ReadOnly);
    if (!storage)
        return -1;
    auto stream = storage->OpenStream(QStringLiteral("OTHERS"), StorageAccess::ReadOnly);
    return stream ? qint64(stream->Size()) : -1;
}

} // namespace DocumentTestFiles

class DocumentRoadTest : public ProgramRoadTest
{
protected:
    void SetUp() override
    {
        ProgramRoadTest::SetUp();
        m_keptComputer = GlobalServices().m_fileService.m_Settings.computerName;
        GlobalServices().m_fileService.m_Settings.computerName = QStringLiteral("PC-ONE");
        m_otherComputer.m_Settings.computerName = QStringLiteral("PC-TWO");
        m_observer.m_Settings.computerName = QStringLiteral("PC-THREE");
        m_pShell = std::make_unique<CDocumentShell>();
        m_pInterpreter->SetShellHost(m_pShell.get());
    }
    void TearDown() override
    {
        m_pShell.reset();
        m_pInterpreter->SetShellHost(nullptr);
        GlobalServices().m_fileService.m_Settings.computerName = m_keptComputer;
        ProgramRoadTest::TearDown();
    }

    // A report of 3 x 3 cells, one page: A1 = 5, B1 = 6 and C1 = A1 + B1 stored but not calculated.
    QString MakeMonth(const QString& name = QStringLiteral("month.rep"))
    {
        // Without the recalculation hooks the figures leave C1 to a recalculation.
        ServiceScope plain;
        plain.UseTableServices();
        return MakeReport(name, 3, 3, 1, {{"C1", "A1 + B1"}}, {}, [](CTable& table, quint32) {
            EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(5), 1, 1, 1), TableStatus::kOk);
            EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(6), 1, 2, 1), TableStatus::kOk);
        });
    }
    CZaqsDoc* Open(const QString& path) { return m_pShell->OpenDocumentFile(path); }
    // A number of page 1 of the file at `path`, read from a copy (the open document holds the file's name, and a
    // table opens only report names).
    double NumberInCopy(const QString& path, const QString& cell)
    {
        QTemporaryDir scratch;
        const QString copy = scratch.filePath(QStringLiteral("copy.rep"));
        EXPECT_TRUE(QFile::copy(path, copy)) << path.toStdString();
        return SavedNumber(copy, cell, 1);
    }
    bool InUseMark(const QString& path)
    {
        QString holder;
        return m_observer.QueryReportFileLock(path, holder) != 0;
    }

    std::unique_ptr<CDocumentShell> m_pShell;
    CReportFileService m_otherComputer;
    CReportFileService m_observer; // asks whether a file is in use
    QString m_keptComputer;
};

