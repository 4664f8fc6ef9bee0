/*
 * Keeps an ordered list of name and path pairs in one profile section. The list is not cached
 * here: the calls on it read the profile anew, so a change made through another object on the same
 * profile shows at once. The stored sum decides which numbered keys count as entries, and Add and
 * Remove keep it in step with them. Modify is built from these two.
 */
#include "dialogs/forms/ShlFileList.h"

#include "model/ConfigProfile.h"

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("ShlFilesName");
const QString kSum = QStringLiteral("Sum");

QString NameKey(int index)
{
    return QStringLiteral("Name%1").arg(index);
}

QString PathKey(int index)
{
    return QStringLiteral("Path%1").arg(index);
}

} // namespace

int CShlFileList::Count() const
{
    return std::max(0, m_profile.GetProfileInt(kSection, kSum, 0));
}

QStringList CShlFileList::Names() const
{
    // Position in the result equals the entry number, so a row of a list filled from it can serve
    // as the index for the other calls.
    QStringList names;
    for (int i = 0; i < Count(); ++i)
        names.append(Name(i));
    return names;
}

QString CShlFileList::Name(int index) const
{
    return m_profile.GetProfileString(kSection, NameKey(index));
}

QString CShlFileList::Path(int index) const
{
    return m_profile.GetProfileString(kSection, PathKey(index));
}

int CShlFileList::IndexOf(const QString& name, int except) const
{
    // The comparison is exact and case-sensitive. Passing an entry's own number as `except` lets
    // it keep its name when checked for duplicates.
    for (int i = 0; i < Count(); ++i)
        if (i != except && Name(i) == name)
            return i;
    return -1;
}

void CShlFileList::Add(const QString& name, const QString& path)
{
    const int count = Count();
    m_profile.SetProfileInt(kSection, kSum, count + 1);
    SetEntry(count, name, path);
}

void CShlFileList::Remove(int index)
{
    const int count = Count();
    if (index < 0 || index >= count)
        return;
    // Going upwards reads each entry before it is overwritten. With 4 entries, removing 1 copies 2
    // to 1 and 3 to 2; the keys numbered 3 stay in the profile but lie beyond the new sum of 3.
    for (int i = index + 1; i < count; ++i)
        SetEntry(i - 1, Name(i), Path(i));
    m_profile.SetProfileInt(kSection, kSum, count - 1);
}

void CShlFileList::Modify(int index, const QString& name, const QString& path)
{
    if (index < 0 || index >= Count() || (name == Name(index) && path == Path(index)))
        return;
    // After this the old index names the following entry, if there is one; the changed entry is
    // number Count() - 1.
    Remove(index);
    Add(name, path);
}

void CShlFileList::SetEntry(int index, const QString& name, const QString& path)
{
    m_profile.SetProfileString(kSection, NameKey(index), name);
    m_profile.SetProfileString(kSection, PathKey(index), path);
}

QString CShlFileList::NameOfPath(const QString& path)
{
    // Without a separator both searches give -1, so the name starts at 0. "C:\a\run.day.bat" gives
    // "run.day", as only the last extension is dropped.
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

bool CShlFileList::IsRunnablePath(const QString& path)
{
    return !path.isEmpty() && path.size() <= kMaxRunnablePath && !path.contains(u'"') && !path.contains(u'\r') &&
           !path.contains(u'\n');
}
