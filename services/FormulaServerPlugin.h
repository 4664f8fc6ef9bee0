#pragma once
// A formula server that is a plug-in library of the install's plug-in folder.
#include "calc/FormulaServer.h"

#include <QLibrary>

#include <memory>

class CFormulaServerPlugin : public IFormulaServer
{
public:
    // Loads the library at `libraryPath` (already checked to lie in the plug-in folder); nullptr when it does
    // not load or lacks srvInitialize, srvCheck, srvCall or srvEnd.
    static std::unique_ptr<CFormulaServerPlugin> Load(const QString& libraryPath);
    ~CFormulaServerPlugin() override;

    std::optional<QString> Describe() override;
    std::optional<qint32> FunctionCount() override;
    std::optional<QString> ItemForm(qint32 item) override;
    std::optional<QString> ItemDescription(qint32 item) override;
    std::optional<QString> ItemReference(qint32 item) override;
    std::optional<bool> Initialize(const QString& accountId, const QDateTime& loginDate,
                                   const QDateTime& currentTime) override;
    std::optional<qint32> Check(const QString& argumentText) override;
    std::optional<QVariant> Call(const QString& argumentText, const QString& preset) override;
    void End() override;

private:
    struct EntryPoints;

    CFormulaServerPlugin(std::unique_ptr<QLibrary> library, std::unique_ptr<EntryPoints> entries);

    std::unique_ptr<QLibrary> m_library;
    std::unique_ptr<EntryPoints> m_entries;
};
