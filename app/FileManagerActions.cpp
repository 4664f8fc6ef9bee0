/*
 * Carries out the file manager's commands on disk and supplies the entries of its context menus. A
 * command takes the clicked path, works out the folder or file it concerns, and reports a failure
 * through the UI host before returning an empty text or false. No state is kept apart from the
 * function that writes a new report, which a caller can replace.
 */
#include "app/FileManagerActions.h"

#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"
#include "model/UiHost.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

using Actions = CFileManagerActions;

// Which entries each kind offers; a kind not listed offers the file entries.
struct KindRow
{
    int kind;
    QList<int> commands;
};

const KindRow kKinds[] = {
    {1, {Actions::kNewFolder, Actions::kNewFile, Actions::kFavourite, Actions::kProperties, Actions::kSendMail}},
    {2, {Actions::kNewCustomFile, Actions::kRefresh}},
    {3, {Actions::kDelete}},
    {4, {Actions::kDelete}},
    {5, {Actions::kUseDownloadFolder}},
};
// The entries for kinds without a row above, which include kOnFile (0).
const QList<int> kFileCommands = {Actions::kFavourite, Actions::kDelete, Actions::kProperties, Actions::kSendMail};

QString CommandText(int command)
{
    // Indexed by command number, so the order must follow the Command enum; number 0, the close
    // command, has no menu text.
    static const char16_t* const texts[] = {u"",     u"新增目录", u"新增文件", u"新增自定义文件", u"刷新", u"收藏",
                                            u"删除", u"使用下载目录", u"重命名", u"属性", u"发送邮件"};
    return command >= 0 && command <= Actions::kSendMail ? QString::fromUtf16(texts[command]) : QString();
}

// Saving is tried only when the new document could be set up.
bool WriteEmptyReport(const QString& path)
{
    CZaqsDoc document;
    return document.OnNewDocument() && document.OnSaveDocument(path);
}

IUiHost& Messages()
{
    return *GlobalServices().GetUiHost();
}

} // namespace

QList<CFileManagerActions::Entry> CFileManagerActions::EntriesOf(int kind)
{
    QList<int> commands = kFileCommands;
    for (const KindRow& row : kKinds) {
        if (row.kind == kind)
            commands = row.commands;
    }
    QList<Entry> entries;
    for (int command : commands)
        entries.push_back({command, CommandText(command)});
    return entries;
}

// An empty function is replaced by the default here, so NewFile can call the writer without
// testing it.
CFileManagerActions::CFileManagerActions(ReportWriter writer)
    : m_writeReport(writer ? std::move(writer) : ReportWriter(WriteEmptyReport))
{
}

QString CFileManagerActions::FreeName(const QString& folder, const QString& base, const QString& extension)
{
    const QDir dir(folder);
    QString name = base + extension;
    // Counting starts at 2: if "a.rep" and "a(2).rep" are taken, the result is "a(3).rep". The
    // name is only looked up, not reserved.
    for (int number = 2; dir.exists(name); ++number)
        name = QStringLiteral("%1(%2)%3").arg(base).arg(number).arg(extension);
    return dir.filePath(name);
}

// A folder stands for itself and a file for the folder it lies in: "D:/w/a.rep" gives "D:/w". New
// items therefore land beside a clicked file.
QString CFileManagerActions::FolderOf(const QString& target)
{
    const QFileInfo info(target);
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

QString CFileManagerActions::NewFolder(const QString& target) const
{
    const QString path = FreeName(FolderOf(target), QStringLiteral("新建目录"), QString());
    // mkdir makes one level only, so the folder around it must already exist.
    if (!QDir().mkdir(path)) {
        Messages().ShowMessage(QStringLiteral("新增目录失败！"));
        return QString();
    }
    return path;
}

QString CFileManagerActions::NewFile(const QString& target) const
{
    const QString path = FreeName(FolderOf(target), QStringLiteral("新建报表"), QStringLiteral(".rep"));
    if (!m_writeReport(path)) {
        Messages().ShowMessage(QStringLiteral("新增文件失败！"));
        return QString();
    }
    return path;
}

bool CFileManagerActions::Delete(const QString& target) const
{
    const QFileInfo info(target);
    // A target that no longer exists returns false without a question or a message.
    if (!info.exists())
        return false;
    const QString question = QStringLiteral("确实要删除“%1”吗？").arg(info.fileName());
    // No is the preset answer, and anything but Yes leaves the target alone.
    if (Messages().AskYesNo(question, IUiHost::Answer::No) != IUiHost::Answer::Yes)
        return false;
    // A folder goes with all its contents. This can fail halfway, so after the failure message
    // part of the folder may already be gone.
    const bool removed = info.isDir() ? QDir(info.absoluteFilePath()).removeRecursively()
                                      : QFile::remove(info.absoluteFilePath());
    if (!removed)
        Messages().ShowMessage(QStringLiteral("删除“%1”失败！").arg(info.fileName()));
    return removed;
}

QString CFileManagerActions::PropertiesText(const QString& target)
{
    const QFileInfo info(target);
    QString kind = QStringLiteral("文件");
    // The folder test comes first, so a folder named "x.rep" is still shown as a folder; the
    // suffix is compared without regard to case.
    if (info.isDir())
        kind = QStringLiteral("目录");
    else if (info.suffix().compare(u"rep", Qt::CaseInsensitive) == 0)
        kind = QStringLiteral("报表文件");
    QStringList lines = {QStringLiteral("名称: ") + info.fileName(),
                         QStringLiteral("位置: ") + QDir::toNativeSeparators(info.absolutePath()),
                         QStringLiteral("类型: ") + kind};
    // A folder gets no size line, so its text has four lines and a file's has five.
    if (!info.isDir())
        lines.push_back(QStringLiteral("大小: %1 字节").arg(info.size()));
    lines.push_back(QStringLiteral("修改时间: ") +
                    info.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    return lines.join(u'\n');
}
