#include "app/RecentFileList.h"

#include "model/ConfigProfile.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryName(int number)
{
    return QStringLiteral("File%1").arg(number);
}

} // namespace

void CRecentFileList::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString full = QFileInfo(path).absoluteFilePath();
    m_files.removeAll(full);
    m_files.prepend(full);
    while (m_files.size() > kSize)
        m_files.removeLast();
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < m_files.size())
        m_files.removeAt(index);
}

void CRecentFileList::Write(CConfigProfile& profile) const
{
    if (CProfileSection* section = profile.FindProfileSection(kSection))
        section->m_entries.clear();
    for (int i = 0; i < m_files.size(); ++i) {
        if (!m_files.at(i).isEmpty())
            profile.SetProfileString(kSection, EntryName(i + 1), m_files.at(i));
    }
}

void CRecentFileList::Read(const CConfigProfile& profile)
{
    m_files.clear();
    for (int number = 1; number <= kSize; ++number) {
        const QString name = profile.GetProfileString(kSection, EntryName(number));
        if (!name.isEmpty())
            m_files.push_back(name);
    }
}

QString CRecentFileList::MenuText(int index) const
{
    if (index < 0 || index >= m_files.size())
        return QString();
    return QStringLiteral("&%1 %2").arg(index + 1).arg(QFileInfo(m_files.at(index)).fileName());
}
