#pragma once
// Holder of the report-file container operations and of a few file helpers.
#include <QString>

class CReportFileService
{
public:
    CReportFileService() = default;
    virtual ~CReportFileService() = default;

    QString m_strPendingXmlImport;
    qint32 m_nUnused = 0;
    qint32 m_bAppClosing = 0;
    qint32 m_bCockpitMode = 0;
};
