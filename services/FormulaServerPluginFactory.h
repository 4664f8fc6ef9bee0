#pragma once
// Creates the formula servers of the service list from the plug-in libraries of one folder.
#include "calc/FormulaServer.h"

#include <QString>

class CFormulaServerPluginFactory : public IFormulaServerFactory
{
public:
    // `pluginFolder` is the install's plug-in folder; no other folder is ever searched.
    explicit CFormulaServerPluginFactory(const QString& pluginFolder);

    // Service "Name" is the library "libName.so" (or "Name.so") of the plug-in folder. Names that could
    // reach outside the folder (separators, "..") and libraries that resolve outside it are refused.
    std::unique_ptr<IFormulaServer> CreateServer(const QString& serviceName) override;

    // The path of the service's library in the plug-in folder, or an empty text.
    QString LibraryPathOf(const QString& serviceName) const;

private:
    QString m_strPluginFolder;
};
