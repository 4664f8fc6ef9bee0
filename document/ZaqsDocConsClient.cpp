// The report document's side of the consolidated-statements client: its companion, made on first use, the
// exchange of the sample data and the upload files after each save.
#include "document/ZaqsDoc.h"

#include "document/DocumentEnvironment.h"

IConsClientCompanion* CZaqsDoc::ConsClientCompanion()
{
    if (!m_pConsClient) {
        const auto& make = CDocumentEnvironment::Instance().settings.makeConsClientCompanion;
        if (make)
            m_pConsClient = make(*this);
    }
    return m_pConsClient.get();
}

bool CZaqsDoc::ExchangeConsClientData(const QString& reportPath, bool mustCreate, bool formatChanged)
{
    IConsClientCompanion* companion = ConsClientCompanion();
    return companion && companion->LoadSampleData(reportPath, mustCreate, formatChanged);
}

bool CZaqsDoc::WriteConsClientUploads(const QString& reportPath)
{
    IConsClientCompanion* companion = ConsClientCompanion();
    return !companion || companion->IsSavingReport() || companion->WritePages(reportPath);
}
