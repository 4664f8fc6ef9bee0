#pragma once
// The consolidated-statements companion of one report document: CConsClientFile working on the document
// through IConsClientDocument. The failures of the XML files are shown as "<folder>:XML文件错误" and end the
// step; nothing is half written (the files go through a temporary file and a rename).
#include "document/IConsClientCompanion.h"
#include "services/ConsClientDocument.h"
#include "services/ConsClientFile.h"

class CZaqsDoc;

class CDocConsClient : public IConsClientCompanion, private IConsClientDocument
{
public:
    explicit CDocConsClient(CZaqsDoc& document);

    bool ValidateReport() override;
    void BuildPageDateList() override;
    bool IsSavingReport() const override { return m_file.IsSavingReport(); }
    [[nodiscard]] bool WritePages(const QString& reportPath) override;
    bool LoadSampleData(const QString& reportPath, bool mustCreate, bool formatChanged) override;

private:
    // --- IConsClientDocument over the report document
    CTable* GetTable() override;
    bool IsDataState() const override;
    int SwitchToFormatState() override;
    int SwitchToDataState() override;
    qint32 GetFileKind() const override;
    void SetFileKind(qint32 kind) override;
    QStringList& PageDates() override;
    bool DoSave(const QString& path) override;
    void SetCurrentPage(int page) override;
    void RefreshPageTabs(int pageCount) override;

    void Attach();

    CZaqsDoc& m_document;
    CConsClientFile m_file;
};
