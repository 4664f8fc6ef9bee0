#include "services/FileAcceptSession.h"

#include "model/StringTable.h"
#include "services/ReplacedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString CFileAcceptSession::UserCode() const
{
    return m_fileSource == 1 ? QStringLiteral("cwfx") : QStringLiteral("DZBB");
}

int CFileAcceptSession::CountWaiting()
{
    switch (m_mode) {
    case IMailTransfer::PeerToPeer:
        return m_transfer.AcceptMode();
    case IMailTransfer::PostOfficeBox:
        return m_transfer.AcceptPost();
    case IMailTransfer::Email:
        return m_transfer.AcceptMail();
    case IMailTransfer::DiskFile:
        return m_transfer.AcceptFile();
    }
    return -1;
}

QStringList CFileAcceptSession::Receive(const Answers& answers)
{
    QStringList written;
    m_transfer.IniAccept();
    m_transfer.SetUser(UserCode());
    const int count = CountWaiting();
    if (count == 0)
        answers.showMessage(LoadResString(kNothingToReceive));
    if (count > 0 && !QDir().mkpath(m_saveFolder)) {
        answers.showMessage(LoadResString(kCannotCreate) + m_saveFolder + LoadResString(kFolderSuffix));
    } else {
        for (int number = 1; number <= count; ++number) {
            const QString received = m_transfer.Accept(number);
            const std::optional<QString> target = TargetOf(received, answers);
            if (!target)
                continue;
            QFile source(received);
            if (source.open(QIODevice::ReadOnly) && ReplacedFile::Write(*target, source.readAll()))
                written.append(*target);
            else
                answers.showMessage(received + LoadResString(kMissing));
        }
    }
    m_transfer.CloseAccept();
    if (m_received) {
        for (const QString& target : written)
            m_received(target);
    }
    return written;
}

std::optional<QString> CFileAcceptSession::TargetOf(const QString& received, const Answers& answers) const
{
    std::optional<QString> name = ReplacedFile::BaseNameOf(received);
    const QDir folder(m_saveFolder);
    while (name) {
        const QString target = folder.filePath(*name);
        if (!QFileInfo::exists(target) || answers.mayOverwrite(target))
            return target;
        const std::optional<QString> other = answers.otherName(target);
        if (!other)
            return std::nullopt;
        name = ReplacedFile::BaseNameOf(*other);
    }
    return std::nullopt;
}
