/*
 * Decides whether a file name chosen by the user may be used, with rules that depend on the mode.
 * Each check either shows a message or question and returns an empty Result as refusal, or returns
 * the path, possibly with an extension added. Disk, lock and dialog access go through the
 * interfaces given to the constructor. Accept also remembers the path's folder for the whole
 * program. A save may move the old file aside, and PutBack restores it from the name in the
 * Result.
 */
#include "app/FileNameCheck.h"

#include "model/ReportFileService.h"
#include "model/Table.h"
#include "model/UiHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

// Shared by all CFileNameCheck objects, not kept per dialog.
QString s_rememberedFolder;

const QString kOpenElsewhere = QStringLiteral("文件已打开，请保存为另一文件！");
const QString kInUseBy = QStringLiteral("本表已经被 ");
const QString kInUseTail = QStringLiteral(" 使用！ 不能覆盖！\r\n");
const QString kOtherName = QStringLiteral("\r\n请输入一个不同的文件名！");
const QString kOverwrite = QStringLiteral("\r\n文件已经存在！\r\n\r\n是否覆盖？");
const QString kCannotOverwrite = QStringLiteral("\r\n文件已经存在！\r\n\r\n不能覆盖！请另命名.");
const QString kChooseMenuFile = QStringLiteral("请选择菜单文件<mnu>！");
const QString kMenuFileMissing = QStringLiteral("此菜单文件不存在，请重新选择！");
const QString kBadCondition = QStringLiteral("采集条件错误");
const QString kBadPath = QStringLiteral("无效的路径或文件名!");

// The text after the last "." of the file name, empty when it has none.
QString ExtensionOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// Differs from testing ExtensionOf for empty: "list." has a dot but no extension, so no default
// extension is added to it.
bool HasDot(const QString& path)
{
    return QFileInfo(path).fileName().contains(u'.');
}

// A free hidden name beside `path` for moving it aside.
QString HiddenNameBeside(const QString& path)
{
    const QFileInfo info(path);
    // The name stays in the same folder, so the move is a plain rename there. "a.rep" becomes
    // something like ".a.rep.1b2c3d4e.old"; the random part keeps leftovers from colliding.
    return info.dir().filePath(QStringLiteral(".%1.%2.old")
                                   .arg(info.fileName(), QUuid::createUuid().toString(QUuid::WithoutBraces).left(8)));
}

} // namespace

bool CProgramFileSystem::Exists(const QString& path) const
{
    return QFileInfo::exists(path);
}

bool CProgramFileSystem::IsReportOpen(const QString& path) const
{
    return CTable::FindOpenTable(path) != nullptr;
}

std::optional<QString> CProgramFileSystem::LockHolder(const QString& path) const
{
    const CReportFileService* service = CTable::Services().fileService;
    QString name;
    // Only the answer 1 counts as locked; any other answer, or no file service, means no holder.
    if (service && service->QueryReportFileLock(path, name) == 1)
        return name;
    return std::nullopt;
}

bool CProgramFileSystem::Rename(const QString& path, const QString& hiddenPath)
{
    return QFile::rename(path, hiddenPath);
}

CFileNameCheck::CFileNameCheck(IFileNameSystem& files, IUiHost& ui, CommandRunner runCommand)
    : m_files(files), m_ui(ui), m_runCommand(std::move(runCommand))
{
}

CFileNameCheck::Result CFileNameCheck::Check(int mode, const QString& path, const QString& condition)
{
    switch (mode) {
    case SaveAs:
        return CheckSaveAs(path);
    case Save:
        return CheckSave(path);
    case MenuFile:
        return CheckMenuFile(path);
    case CollectWithCondition:
        return CheckCollect(path, condition);
    default:
        // Other modes accept the path unchecked and just remember its folder.
        return Accept(path);
    }
}

CFileNameCheck::Result CFileNameCheck::CheckSaveAs(QString path)
{
    if (!HasDot(path))
        path += QStringLiteral(".REP");
    // Only existing report files are tested for being open or locked. Both tests come before the
    // overwrite question, so the user is not asked about a file that cannot be replaced.
    if (ExtensionOf(path).toUpper() == u"REP" && m_files.Exists(path)) {
        if (m_files.IsReportOpen(path)) {
            m_ui.ShowMessage(path + kOpenElsewhere);
            return {};
        }
        if (const std::optional<QString> holder = m_files.LockHolder(path)) {
            m_ui.ShowMessage(path + QStringLiteral("\r\n") + kInUseBy + *holder + kInUseTail + kOtherName);
            return {};
        }
    }
    // Asked for files of any extension; No is the preset answer.
    if (m_files.Exists(path) && m_ui.AskYesNo(path + kOverwrite, IUiHost::Answer::No) != IUiHost::Answer::Yes)
        return {};
    return Accept(path);
}

CFileNameCheck::Result CFileNameCheck::CheckSave(const QString& path)
{
    if (!m_files.Exists(path))
        return Accept(path);
    // The old file is moved aside, not deleted: a failed write puts it back.
    const QString hidden = HiddenNameBeside(path);
    if (m_files.Rename(path, hidden)) {
        Result result;
        result.accepted = true;
        result.path = path;
        // The caller needs this name to restore the old file if writing fails.
        result.movedAside = hidden;
        return result;
    }
    // Reached when the old file could not be moved. Yes refuses the path so that another name can
    // be chosen; any other answer accepts it with nothing moved aside.
    if (m_ui.AskYesNo(path + kCannotOverwrite, IUiHost::Answer::Yes) == IUiHost::Answer::Yes)
        return {};
    return Result{true, path, QString()};
}

CFileNameCheck::Result CFileNameCheck::CheckMenuFile(QString path)
{
    if (!HasDot(path))
        path += QStringLiteral(".MNU");
    // Tested after the default was added: "list" becomes "list.MNU" and passes, while "list." and
    // "list.txt" are refused.
    if (ExtensionOf(path).toUpper() != u"MNU") {
        m_ui.ShowMessage(kChooseMenuFile);
        return {};
    }
    if (!m_files.Exists(path)) {
        m_ui.ShowMessage(kMenuFileMissing);
        return {};
    }
    return Accept(path);
}

CFileNameCheck::Result CFileNameCheck::CheckCollect(const QString& path, const QString& condition)
{
    const QString trimmed = condition.trimmed();
    // Without a condition no command is run, and the remembered folder stays as it is.
    if (trimmed.isEmpty())
        return Result{true, path, QString()};
    const std::optional<QString> command = CollectCommand(path, trimmed);
    if (!command) {
        m_ui.ShowMessage(kBadPath);
        return {};
    }
    // The runner reports a bad condition with -1; having no runner counts as the same failure.
    if (!m_runCommand || m_runCommand(*command) == -1) {
        m_ui.ShowMessage(kBadCondition);
        return {};
    }
    return Accept(path);
}

CFileNameCheck::Result CFileNameCheck::Accept(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // absolutePath() ends in a slash only for a root, so "D:/work/a.rep" gives "D:/work/" while
    // "/" is not doubled.
    s_rememberedFolder = folder.endsWith(u'/') ? folder : folder + u'/';
    return Result{true, path, QString()};
}

bool CFileNameCheck::IsCommandSafePath(const QString& path)
{
    // A quote would end the quoted path in the command early, and a line break would end the
    // command line itself.
    return !path.contains(u'"') && !path.contains(u'\r') && !path.contains(u'\n');
}

std::optional<QString> CFileNameCheck::CollectCommand(const QString& path, const QString& condition)
{
    if (!IsCommandSafePath(path))
        return std::nullopt;
    // Both texts go into one arg() call, so a "%2" inside the path is not taken for a placeholder.
    return QStringLiteral("APPEND FROM \"%1\" FOR %2\r\n").arg(path, condition);
}

// Replaces the extension of a name with that of the chosen file type: "sum.rep" with "(*.xls)"
// gives "sum.xls". With several patterns the last one counts.
QString CFileNameCheck::NameForType(const QString& name, const QString& typeText)
{
    if (name.isEmpty())
        return name;
    const qsizetype typeDot = typeText.lastIndexOf(u'.');
    if (typeDot < 0)
        return name;
    QString extension = typeText.mid(typeDot + 1);
    const qsizetype close = extension.indexOf(u')');
    if (close >= 0)
        extension.truncate(close);
    extension = extension.trimmed();
    // "(*.*)" leaves "*", which names no extension, so the name is kept.
    if (extension.isEmpty() || extension.contains(u'*'))
        return name;
    QString stem = name;
    const qsizetype dot = stem.lastIndexOf(u'.');
    // A dot in first place belongs to the name: ".sum" becomes ".sum.xls", not ".xls".
    if (dot > 0)
        stem.truncate(dot);
    return stem + u'.' + extension;
}

bool CFileNameCheck::PutBack(const QString& movedAside, const QString& path)
{
    // Nothing was moved, so there is nothing to restore and this counts as success.
    if (movedAside.isEmpty())
        return true;
    // QFile::rename does not overwrite, so a partly written new file has to go first. Its absence
    // is no error; the rename decides the result.
    QFile::remove(path);
    return QFile::rename(movedAside, path);
}

QString CFileNameCheck::RememberedFolder()
{
    return s_rememberedFolder;
}

void CFileNameCheck::SetRememberedFolder(const QString& folder)
{
    s_rememberedFolder = folder;
}
