#pragma once
// What the server files dialog does, without its window: the listing of the copies on the file server, its
// sort, and the upload, download and deletion of copies. The dialog draws the rows and forwards its buttons.
#include "services/FileServerClient.h"
#include "services/ServerFileTable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class IServerFileLogin;

// The questions the session asks through its window.
class IServerFilesUi
{
public:
    enum class Overwrite
    {
        Yes,
        No,
        Cancel,
    };

    virtual ~IServerFilesUi() = default;
    // The report to upload; empty when the user chose none.
    virtual QString ChooseReportToUpload() = 0;
    // "您在本机上传过同名文件，是否覆盖？"
    virtual Overwrite AskOverwrite(const QString& question) = 0;
    // "确定要删除所选文件？": true for OK.
    virtual bool ConfirmDelete(const QString& question) = 0;
    // Opens a downloaded report as the application opens a document.
    virtual void OpenReport(const QString& path) = 0;
};

class CServerFilesSession
{
public:
    static constexpr int kColumnCount = 5;  // name, edit time, user, computer, ID (hidden)

    CServerFilesSession(IServerFileLogin& login, IServerFilesUi& ui, CFileServerClient::HostCheck hostAnswers);
    ~CServerFilesSession();

    // Lists the copies anew; false (after the reason was shown) when the file server or the table fails.
    [[nodiscard]] bool RefreshList();
    // The rows in display order, each the texts of the five columns; the last is the listing index.
    const QList<QStringList>& Items() const { return m_items; }
    static QStringList ColumnHeadings();

    // Sorts by the column's text: a new column descending first, the same column again the other way.
    void SortBy(int column);
    static void ResetSortState();

    // The buttons; `selected` are positions in Items().
    void Upload();
    void Download(const QList<int>& selected);
    void Delete(const QList<int>& selected);

    // The folder downloads are written to: "Rep" in the work directory.
    static QString DownloadFolder();

private:
    const ServerFileRow* RowOfItem(int position) const;
    void ShowItems();
    void ApplySort();
    [[nodiscard]] bool DeleteCopy(const ServerFileRow& row);
    QString DownloadTarget(const QString& baseName);

    IServerFileLogin& m_login;
    IServerFilesUi& m_ui;
    CFileServerClient::HostCheck m_hostAnswers;
    std::unique_ptr<CFileServerClient> m_client;
    std::unique_ptr<CServerFileTable> m_table;
    QList<QStringList> m_items;
    QHash<QString, int> m_downloads;  // base name -> downloads while the dialog is open
};
