#pragma once
// The data files of an import service, for the INDB dialog's tests: /d/a.dbf holds the tables a and b; a has
// the fields 金额 and 科目 and one without a name. Every file opened is recorded.
#include "model/IDataImportService.h"

#include <QStringList>

class CFakeDataFiles : public CBasicDataImportService
{
public:
    int OpenDataFile(const QString& path) override
    {
        m_opened << path;
        return path == QStringLiteral("/d/a.dbf") ? 0 : -1;
    }
    int CountSourceTables(const QString&) override { return 2; }
    std::optional<QString> GetSourceTableName(const QString&, int index) override
    {
        return index == 0 ? QStringLiteral("a") : QStringLiteral("b");
    }
    int GetSourceFieldCount(const QString&, const QString& table) override { return table == QStringLiteral("a") ? 3 : 0; }
    std::optional<DataFieldInfo> GetSourceFieldInfo(const QString&, const QString&, int index) override
    {
        const QString names[] = {QStringLiteral("金额"), QString(), QStringLiteral("科目")};
        DataFieldInfo info;
        info.name = names[index];
        return info;
    }

    QStringList m_opened;
};
