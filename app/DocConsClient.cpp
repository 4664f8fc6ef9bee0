#include "app/DocConsClient.h"

#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"

namespace {
const QString kXmlFileError = QStringLiteral(":XML文件错误");
} // namespace

CDocConsClient::CDocConsClient(CZaqsDoc& document) : m_document(document) {}

void CDocConsClient::Attach()
{
    m_file.AttachDocument(this, m_document.GetPathName());
}

bool CDocConsClient::ValidateReport()
{
    Attach();
    return m_file.ValidateReport();
}

void CDocConsClient::BuildPageDateList()
{
    Attach();
    m_file.BuildPageDateList();
}

bool CDocConsClient::WritePages(const QString& reportPath)
{
    try {
        return m_file.WritePages(reportPath);
    } catch (const CXmlError&) {
        ShowMessageBox(CConsClientFile::GetUploadFolder(reportPath) + kXmlFileError);
        return false;
    }
}

bool CDocConsClient::LoadSampleData(const QString& reportPath, bool mustCreate, bool formatChanged)
{
    try {
        return m_file.LoadSampleData(reportPath, this, mustCreate, formatChanged);
    } catch (const CXmlError&) {
        ShowMessageBox(CConsClientFile::GetDownloadFolder(reportPath) + kXmlFileError);
        return false;
    }
}

CTable* CDocConsClient::GetTable()
{
    return m_document.GetTable();
}

bool CDocConsClient::IsDataState() const
{
    return m_document.IsDataState();
}

int CDocConsClient::SwitchToFormatState()
{
    return m_document.SwitchToFormatState();
}

int CDocConsClient::SwitchToDataState()
{
    return m_document.SwitchToDataState(false);
}

qint32 CDocConsClient::GetFileKind() const
{
    return m_document.GetFileKind();
}

void CDocConsClient::SetFileKind(qint32 kind)
{
    m_document.SetFileKind(kind);
}

QStringList& CDocConsClient::PageDates()
{
    return m_document.ConsClientPageDates();
}

bool CDocConsClient::DoSave(const QString& path)
{
    return m_document.DoSave(path);
}

void CDocConsClient::SetCurrentPage(int page)
{
    m_document.SetCurrentPage(page);
}

void CDocConsClient::RefreshPageTabs(int pageCount)
{
    m_document.SyncPagesFromTable();
    if (pageCount > 0 && m_document.IsDataState())
        m_document.SetCurrentPage(pageCount);
}
