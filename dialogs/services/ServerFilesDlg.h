#pragma once
// Dialog 124 "服务器上的文件": the report copies kept on the ERP file server, with 上传, 读取, 删除 and 关闭.
// It draws the session's rows and forwards its buttons; the work is CServerFilesSession's.
#include "services/ServerFilesSession.h"

#include <QDialog>

#include <functional>

class QTreeWidget;

class CServerFilesDlg : public QDialog, protected IServerFilesUi
{
    Q_OBJECT

public:
    static constexpr int kListId = 1334;
    static constexpr int kUploadId = 1332;
    static constexpr int kDownloadId = 1333;
    static constexpr int kDeleteId = 1335;

    using ReportOpener = std::function<void(const QString& path)>;

    CServerFilesDlg(IServerFileLogin& login, CFileServerClient::HostCheck hostAnswers, ReportOpener openReport,
                    QWidget* parent = nullptr);
    ~CServerFilesDlg() override;

    // Fills the list; false when the file server or its table cannot be read (the reason was shown).
    bool OnInitDialog();
    // Shows the dialog unless the list cannot be filled.
    int exec() override;

private:
    // The questions, asked with the standard file dialog and message boxes.
    QString ChooseReportToUpload() override;
    Overwrite AskOverwrite(const QString& question) override;
    bool ConfirmDelete(const QString& question) override;
    void OpenReport(const QString& path) override;

    void ShowItems();
    QList<int> SelectedPositions() const;

    CServerFilesSession m_session;
    ReportOpener m_openReport;
    QTreeWidget* m_pList = nullptr;
};
