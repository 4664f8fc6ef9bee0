// The server files dialog over a small account database of its own.
#include "dialogs/services/ServerFilesDlg.h"
#include "services/ServerFileLogin.h"
#include "services/ServerFileTable.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Pictures the server files dialog over an SQLite database and three uploaded files, all in a
// temporary folder. PictureLogin stands for the logged-in user and supplies the connection text,
// the file server and the rights; its two public fields can be changed between calls. The picture
// first creates the schema, then for each report sets the user, adds the file through
// CFileServerClient and records it through CServerFileTable, and finally opens the dialog on the
// same login.
class PictureLogin : public IServerFileLogin
{
public:
    QString connectionText;
    QString userName = QStringLiteral("张三");

    QString ConnectionText() override { return connectionText; }
    std::optional<QString> FileServerInfo() override { return QStringLiteral("<FileServer HostName=\"fs01\"/>"); }
    bool HasRight(const QString&) override { return true; }
    QString UserId() override { return QStringLiteral("u01"); }
    QString UserName() override { return userName; }
};

} // namespace

ZAQ_SCREENSHOT("dialog-server-files.png",
               "服务器上的文件: the list 文件名称, 修改时间, 上传用户, 上传客户端 with three reports (利润表.rep, "
               "现金流量表.rep, 资产负债表.rep) uploaded by 张三 and 李四; 上传 读取 删除 on the left, 关闭 on the right")
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("TKSystem.db"));
    // Creates an empty file, which SQLite accepts as a new database; the temporary QFile closes it
    // at the end of the statement.
    QFile(database).open(QIODevice::WriteOnly);
    PictureLogin login;
    login.connectionText = QStringLiteral("Driver=QSQLITE;Database=") + database;
    // Answers true for whatever it is asked, so the picture does not depend on a network.
    const auto reachable = [](const QString&) { return true; };
    {
        CServerFileTable table(login);
        for (const QString& statement : table.Sql().SchemaScript())
            QSqlQuery(table.Connection().Database()).exec(statement);
    }
    const char16_t* reports[][2] = {{u"利润表.rep", u"张三"}, {u"资产负债表.rep", u"李四"}, {u"现金流量表.rep", u"张三"}};
    for (const auto& [name, user] : reports) {
        const QString path = dir.filePath(QString::fromUtf16(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("report");
        // Closing flushes the text to disk before AddFile is given the path.
        file.close();
        // Set before the client and the table are made, so that the record carries this report's
        // user rather than the previous one.
        login.userName = QString::fromUtf16(user);
        CFileServerClient client(login, reachable);
        CServerFileTable table(login);
        QString serverName;
        // serverName is filled by AddFile, so a record is inserted only after the file was added.
        if (client.AddFile(path, serverName))
            (void)table.InsertRecord(path, serverName, client.FileServerName()); // the picture lists what was recorded
    }
    CServerFilesDlg dialog(login, reachable, {});
    dialog.OnInitDialog();
    return DialogPicture(dialog);
}
