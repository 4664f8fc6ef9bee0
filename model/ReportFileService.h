#pragma once
// Holder of the report-file container operations and of a few file helpers.
#include "platform/CompoundStorage.h"
#include "platform/SequentialFile.h"

#include <QString>

#include <functional>
#include <memory>

// What the container operations need to know of the program around them; the program-wide
// services fill it in at start-up.
struct ReportFileSettings
{
    // The name this computer writes into the reports it locks; empty: the host name.
    QString computerName;
    // The user chose to open files without write access: queries of the lock open nothing.
    bool openingWithoutWriteAccess = false;
    // On while the application starts up: then a lock left by this same computer counts.
    bool startingUp = false;
    // Shows a notice in the status bar (nothing when not set).
    std::function<void(const QString&)> showStatusText;
};

class CReportFileService
{
public:
    CReportFileService() = default;
    virtual ~CReportFileService() = default;

    QString m_strPendingXmlImport;
    qint32 m_nUnused = 0;
    qint32 m_bAppClosing = 0;
    qint32 m_bCockpitMode = 0;

    ReportFileSettings m_Settings;

    // Opens an existing compound file read-write share-exclusive, else read-only, or creates a
    // missing one. 1 with `storage` set, or 0 with nothing open.
    [[nodiscard]] int OpenReportStorage(const QString& path, std::unique_ptr<CCompoundStorage>& storage) const;
    // Lets a storage of OpenReportStorage go, writing its changes; false when they could not be written (the
    // file stays as it was).
    [[nodiscard]] bool ReleaseStorage(std::unique_ptr<CCompoundStorage>& storage) const;
    // Lets a storage of OpenReportStorage go without writing anything of its changes.
    void DiscardStorage(std::unique_ptr<CCompoundStorage>& storage) const;

    // The cooperative lock in "ZAQ~REP": in-use byte and the locking computer's name, read and written where they
    // lie in the file, never by writing the report anew.
    int LockReportFile(const QString& path) const;
    int UnlockReportFile(const QString& path) const;
    // 1 when another computer holds the file, with its name in `name`.
    int QueryReportFileLock(const QString& path, QString& name) const;

    // Transfers in pieces of at most 65,535 bytes at the file's current position; 1, or 0 when
    // the file fails.
    static int WriteStreamChunked(ISequentialFile& file, const char* buffer, qint64 length);
    static int ReadStreamChunked(ISequentialFile& file, char* buffer, qint64 length);
    // 1 when no file is at `path` afterwards.
    static int DeleteFileIfExists(const QString& path);

    // Column letters of a 1-based column: 1 "A" ... 26 "Z", 27 "AA" ... 255 "IU"; 0 or less "A".
    static QString ColumnLetters(int column);
    // Cuts the file name's extension off in place; the length that remains.
    static int CutExtension(QString& path);
    // Free bytes of the file system that holds `path`; 0 when it cannot be asked.
    static double FreeDiskSpace(const QString& path);

    // --- file password (model/FilePassword.cpp)
    // The version text and the file password (unscrambled) of a report. 1 when read, or when
    // `path` is no compound file (both left untouched); 0 when the report could not be read,
    // for instance because another process holds it.
    int ReadFileHeaderAndPassword(const QString& path, QString& password, QByteArray& version) const;
    // Writes the 100-byte password field at the start of "OTHERS"; 1, or 0 on failure.
    int WriteOthersStream(const QString& path, const QByteArray& field) const;
    // 1 when the report has no file password or the user entered it; 0 when the user gave up
    // or the report could not be read.
    int CheckFilePassword(const QString& path) const;
    // The same with the prompt owned by `parent`; the stored password, in its scrambled form,
    // is left in `stored` (empty when none).
    int CheckFilePasswordWithParent(const QString& path, QString& stored, void* parent) const;

    // --- reports of older versions (model/OldReportConverter.cpp)
    // Turns the flat report at `path` into a compound file, keeping its bytes in the ".bak" file;
    // 0 when `path` is no flat report or the rebuild failed (the flat file is then back at `path`).
    int BackupReportFile(const QString& path) const;
    // Builds the compound file `target` from the flat report `source` and the ".vep" beside it;
    // the ".vep" is deleted once the target is complete. 1, or 0 when anything failed.
    int BuildVepFile(const QString& source, const QString& target) const;
    // Rewrites a compound report of an older version in the current format. 1 when converted or
    // when there is nothing to convert; 0 when it failed, with the report as it was.
    int ConvertOldVersionFile(const QString& path) const;

    // The name this computer locks reports under (at most 15 characters).
    QString ComputerName() const;

private:
    int WriteLockMark(const QString& path, char inUse, int failureText) const;
    void ShowStatus(int stringId) const;
};
