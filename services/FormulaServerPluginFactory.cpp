#include "services/FormulaServerPluginFactory.h"

#include "services/FormulaServerPlugin.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool IsPlainServiceName(const QString& serviceName)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    return plainName.match(serviceName).hasMatch() && !serviceName.contains(QStringLiteral(".."));
}

} // namespace

CFormulaServerPluginFactory::CFormulaServerPluginFactory(const QString& pluginFolder)
    : m_strPluginFolder(pluginFolder)
{
}

QString CFormulaServerPluginFactory::LibraryPathOf(const QString& serviceName) const
{
    const QString folder = QFileInfo(m_strPluginFolder).canonicalFilePath();
    if (folder.isEmpty() || !IsPlainServiceName(serviceName))
        return QString();
    const QDir pluginDir(folder);
    for (const QString& fileName : {u"lib"_qs + serviceName + u".so"_qs, serviceName + u".so"_qs}) {
        const QFileInfo candidate(pluginDir.filePath(fileName));
        // A link may point anywhere: only a library that really lies in the folder is taken.
        const QString resolved = candidate.canonicalFilePath();
        if (!resolved.isEmpty() && candidate.isFile() && QFileInfo(resolved).absolutePath() == folder)
            return resolved;
    }
    return QString();
}

std::unique_ptr<IFormulaServer> CFormulaServerPluginFactory::CreateServer(const QString& serviceName)
{
    const QString libraryPath = LibraryPathOf(serviceName);
    if (libraryPath.isEmpty())
        return nullptr;
    return CFormulaServerPlugin::Load(libraryPath);
}
