#pragma once
// What the receiving dialog does, without a window: the save folder, the mode and the file source, and the
// reception over the mail transfer. Received files are copied into the save folder under their base names;
// a name that exists there is replaced only when the user says so.
#include "services/IMailTransfer.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CFileAcceptSession
{
public:
    static constexpr int kNothingToReceive = 62328;
    static constexpr int kCannotCreate = 62323;
    static constexpr int kFolderSuffix = 62324;
    static constexpr int kAlreadyExists = 62325;
    static constexpr int kMissing = 62327;

    // The questions and messages of a reception.
    struct Answers
    {
        // "<target>该文件已存在,覆盖吗": true replaces the file.
        std::function<bool(const QString& target)> mayOverwrite;
        // Another file name for the target; none (Cancel) skips the file.
        std::function<std::optional<QString>(const QString& target)> otherName;
        std::function<void(const QString& text)> showMessage;
    };

    explicit CFileAcceptSession(IMailTransfer& transfer) : m_transfer(transfer) {}

    void SetSaveFolder(const QString& folder) { m_saveFolder = folder; }
    const QString& SaveFolder() const { return m_saveFolder; }
    void SetMode(IMailTransfer::Mode mode) { m_mode = mode; }
    // 0 "更新Zaq电子表对象!", 1 "决策支持".
    void SetFileSource(int source) { m_fileSource = source; }
    QString UserCode() const;
    // Told each file a reception saved, in order, once the reception has closed: the main frame's handling
    // of received files.
    void SetReceivedHandler(std::function<void(const QString& target)> handler) { m_received = std::move(handler); }

    // The targets written; messages and questions go through `answers`.
    QStringList Receive(const Answers& answers);

private:
    int CountWaiting();
    // The target of a received file, after the overwrite questions; none when the file is skipped.
    std::optional<QString> TargetOf(const QString& received, const Answers& answers) const;

    IMailTransfer& m_transfer;
    QString m_saveFolder;
    IMailTransfer::Mode m_mode = IMailTransfer::Email;
    int m_fileSource = 0;
    std::function<void(const QString& target)> m_received;
};
