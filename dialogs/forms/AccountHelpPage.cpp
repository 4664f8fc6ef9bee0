#include "dialogs/forms/AccountHelpPage.h"

#include <QDir>
#include <QStringList>

namespace {
// The entry of `folder` named `name` in any case.
std::optional<QString> EntryWithoutCase(const QString& folder, const QString& name)
{
    const QDir directory(folder);
    for (const QString& entry : directory.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return directory.filePath(entry);
    }
    return std::nullopt;
}
} // namespace

std::optional<QString> FindAccountHelpPage(const QString& installDir, const QString& language, int offset)
{
    // The language code is a name part only: it must not lead out of the help folder.
    if (language.isEmpty() || language.contains(u'/') || language.contains(u'\\') || language.contains(u".."))
        return std::nullopt;
    const QStringList parts = {QStringLiteral("help"), QStringLiteral("Tksvr_") + language,
                               QString::number(kAccountHelpContextBase + offset) + QStringLiteral(".html")};
    QString path = installDir;
    for (const QString& part : parts) {
        const std::optional<QString> found = EntryWithoutCase(path, part);
        if (!found)
            return std::nullopt;
        path = *found;
    }
    return path;
}
