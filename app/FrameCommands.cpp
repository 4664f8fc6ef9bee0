#include "app/FrameCommands.h"

#include "app/FileNameCheck.h"
#include "exchange/HtmlExporter.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/UiHost.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kExecuteCommand = 33078;

const QString kNotMenuFile = QStringLiteral("此文件不是用户菜单文件");
const QString kBadPath = QStringLiteral("无效的路径或文件名!");
const QString kConverted = QStringLiteral("文件转换完成");

// The last three characters of a path, lower-cased: what a handed-over file is.
QString KindOf(const QString& path)
{
    return path.right(3).toLower();
}

} // namespace

IUiHost& CFrameCommands::Ui() const
{
    return m_pUi ? *m_pUi : *GlobalServices().GetUiHost();
}

void CFrameCommands::Execute()
{
    const QString path = m_host.ChooseFile(QStringLiteral("执行"), QStringLiteral("*.shl"),
                                           QStringLiteral("批命令文件(*.shl)|*.shl|菜单文件(*.mnu)|*.mnu||"),
                                           kExecuteCommand);
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    if (file.suffix().size() > kMaxExtensionLength || path.size() > kMaxPathLength) {
        Ui().SetStatusText(kNotMenuFile);
        return;
    }
    QDir::setCurrent(file.absolutePath());
    const QString extension = file.suffix().toLower();
    if (extension == u"shl")
        RunBatchFile(file.absoluteFilePath());
    else if (extension == u"mnu")
        m_host.LoadMenuFile(file.absoluteFilePath());
}

bool CFrameCommands::RunBatchFile(const QString& path)
{
    if (!CFileNameCheck::IsCommandSafePath(path)) {
        Ui().ShowMessage(kBadPath);
        return false;
    }
    return m_host.RunCommandText(QStringLiteral("do \"%1\"").arg(path)) != -1;
}

void CFrameCommands::HandOverFile(const QString& path, int kind)
{
    const QString what = KindOf(path);
    if (what == u"pop")
        m_host.ShowFileManagerMenu(kind);
    else if (what == u"rep")
        m_host.OpenReport(path);
    else if (what == u"shl")
        RunBatchFile(path);
    else if (what == u"mnu")
        m_host.LoadMenuFile(path);
}

int CFrameCommands::ConvertToHtml()
{
    const QStringList reports = m_host.ChooseFiles(QStringLiteral("(*.rep)|*.rep||")).mid(0, kMaxHtmlReports);
    if (reports.isEmpty())
        return 0;
    int converted = 0;
    for (const QString& report : reports) {
        // The exporter writes into the folder; it is made here when the report has none yet.
        QDir(QFileInfo(report).absolutePath()).mkpath(QStringLiteral("html"));
        CHtmlExporter exporter;
        if (exporter.SetSourceReport(report, 0) == 1 && exporter.ExportReportToHtml() == 1)
            ++converted;
    }
    Ui().ShowMessage(kConverted);
    return converted;
}

bool CFrameCommands::ChooseCurrencySymbol(CConfigProfile& profile, IAppDialogs& dialogs)
{
    CurrencySymbolFields fields;
    fields.choice = profile.GetProfileInt(QStringLiteral("SQF"), QStringLiteral("Money"), 0);
    if (fields.choice < 0 || fields.choice >= kCurrencyChoices)
        fields.choice = 0;
    const std::optional<CurrencySymbolFields> chosen = dialogs.AskCurrencySymbol(fields);
    if (!chosen)
        return false;
    profile.SetProfileInt(QStringLiteral("SQF"), QStringLiteral("Money"), chosen->choice);
    return true;
}

void CFrameCommands::RunStartupBatch()
{
    m_host.FocusCommandWindow();
    if (m_strStartupBatch.isEmpty())
        return;
    // Emptied first: the batch file runs once, whatever it does.
    const QString path = m_strStartupBatch;
    m_strStartupBatch.clear();
    RunBatchFile(path);
}

QString CFrameCommands::AccountHelpFolder(const QString& helpFolder)
{
    const QFileInfo folder(helpFolder);
    QString name = folder.fileName();
    if (name.startsWith(u"ZAQ_"))
        name = QStringLiteral("TkSvr_") + name.mid(4);
    return QDir(folder.absolutePath()).filePath(name);
}
