#pragma once
// A new file written beside the file it replaces: a hidden temporary file in the target's folder, named after the
// target and the process that writes it (".<name>.<process id>.XXXXXX") and locked from its creation, that takes
// the target's name by one rename once it is complete and on disk. A crash, a full disk or a killed process
// leaves the target as it was. A writer that was killed leaves its temporary file behind; the next writer of the
// same target removes such leftovers once their process no longer runs and nobody holds them.
//
// The rename replaces the name it is given: a symbolic link there is replaced, never the file it points to (a
// caller that means to write through a link resolves it first).
#include <QByteArray>
#include <QString>

#include <sys/types.h>

class CReplacementFile
{
public:
    explicit CReplacementFile(const QString& targetPath);
    // Removes the temporary file unless it took the target's name.
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    // Creates and locks the temporary file with the permission bits `mode`, after removing the leftovers of
    // writers of the same target that no longer run. False with the system's reason in `errorNumber`.
    [[nodiscard]] bool Create(mode_t mode, int* errorNumber = nullptr);
    int Descriptor() const { return m_nFd; }
    // Syncs the temporary file, renames it over the target and syncs the folder. False with the reason; the
    // temporary file is then gone.
    [[nodiscard]] bool Commit(int* errorNumber = nullptr);
    // After a commit: the descriptor of the file now at the target's name (still locked), which the caller closes.
    int TakeDescriptor();

    // The permission bits a new file at `path` gets: those of the regular file there, else 0666 less the umask.
    static mode_t ModeFor(const QString& path);
    // Writes `bytes` as the new content of `path` this way. False with the reason.
    [[nodiscard]] static bool WriteFile(const QString& path, const QByteArray& bytes, int* errorNumber = nullptr);
    // Removes the temporary files that killed writers of `targetPath` left behind.
    static void RemoveLeftovers(const QString& targetPath);
    // The mkstemp pattern of a temporary file of this process beside `targetPath`, named as above, for writers
    // that make their own temporary files.
    static QByteArray TemporaryNamePattern(const QString& targetPath);

private:
    void Discard();

    QString m_strTarget;
    QByteArray m_TempName;
    int m_nFd = -1;
    bool m_bCommitted = false;
};
