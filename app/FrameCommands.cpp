#include "app/FrameCommands.h"

#include "app/AppBatchRunner.h"
#include "document/ComposedCommand.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/UiHost.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kExecuteCommand = 33078;
constexpr int kImportSetCommand = 33257;

const QString kOpenTitle = QStringLiteral("打开");
const QString kXmlFilter = QStringLiteral("(*.xml)|*.xml||");
const QString kXmlExtension = QStringLiteral("*.XML");

const QString kNotMenuFile = QStringLiteral("此文件不是用户菜单文件");
const QString kPdfWritten = QStringLiteral("PDF转换完成！");
const QString kPdfFailed = QStringLiteral("PDF转换失败!");
const QString kNoConsolidationClient = QStringLiteral("登陆合并报表客户端失败!");

// The last three characters of a path, lower-cased: what a handed-over file is.
QString KindOf(const QString& path)
{
    return path.right(3).toLower();
}

} // namespace

int IFrameCommandHost::RunComposedCommand(const QString& command, quint8 modeBit)
{
    return CComposedCommand::Run(command, modeBit);
}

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
    const auto run = [this](const QString& command, quint8 modeBit) {
        return m_host.RunComposedCommand(command, modeBit);
    };
    return CAppBatchRunner(Ui(), run).Run(path);
}

bool CFrameCommands::RunCommonBatchFile(IAppDialogs& dialogs)
{
    constexpr int kMaxRunnablePath = 469;
    const std::optional<QString> path = dialogs.AskCommonBatchFile();
    if (!path || path->isEmpty() || path->size() > kMaxRunnablePath)
        return false;
    QDir::setCurrent(QFileInfo(*path).absolutePath());
    return RunBatchFile(*path);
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
    else if (path.size() > 3)
        m_host.OpenConsClientReport(path.chopped(3) + QStringLiteral("rep"));
}

int CFrameCommands::ImportXml()
{
    const QString path = m_host.ChooseFile(kOpenTitle, kXmlExtension, kXmlFilter, ExchangeMenuCommands::kImportXml);
    return path.isEmpty() ? 0 : ExchangeMenuCommands::ImportXmlFile(path, m_host.NewReport());
}

int CFrameCommands::ImportXmlSpreadsheet()
{
    const QString path =
        m_host.ChooseFile(kOpenTitle, kXmlExtension, kXmlFilter, ExchangeMenuCommands::kImportXmlSpreadsheet);
    return path.isEmpty() ? 0 : ExchangeMenuCommands::ImportXmlSpreadsheetFile(path, m_host.NewReport());
}

int CFrameCommands::ImportFinanceSet()
{
    const QString title = QStringLiteral("报表导入");
    const QString index =
        m_host.ChooseFile(title, QStringLiteral("*.ini"), QStringLiteral("初始化文件 (*.ini)|*.ini||"), kImportSetCommand);
    if (index.isEmpty())
        return 0;
    const auto choose = [this, &title](const QStringList& names, const QStringList&) {
        return m_host.ChooseFromList(title, names);
    };
    return ExchangeMenuCommands::ImportSet(index, choose, m_host.NewReport());
}

bool CFrameCommands::ConvertToHtml()
{
    const QStringList reports = m_host.ChooseFiles(QStringLiteral("(*.rep)|*.rep||"));
    if (reports.isEmpty())
        return false;
    return ExchangeMenuCommands::ConvertReportsToHtml(reports) == 1;
}

bool CFrameCommands::ConvertToPdf()
{
    if (!m_host.HasActiveReport())
        return false;
    const QString target = m_host.ChoosePdfTarget();
    if (target.isEmpty())
        return false;
    const bool written = m_host.WriteActiveReportPdf(target);
    Ui().ShowMessage(written ? kPdfWritten : kPdfFailed);
    return written;
}

void CFrameCommands::RunConsolidationClient()
{
    Ui().ShowMessage(kNoConsolidationClient);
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

bool CFrameCommands::ChooseCustomMenu(IAppDialogs& dialogs, QString& rememberedFile,
                                      const std::function<bool(const QString&)>& load)
{
    constexpr int kMenuFileChoice = 0;
    constexpr int kStandardMenuChoice = 1;
    CustomMenuFields fields;
    fields.choice = rememberedFile.isEmpty() ? kStandardMenuChoice : kMenuFileChoice;
    fields.fileName = rememberedFile;
    const std::optional<CustomMenuFields> chosen = dialogs.AskCustomMenu(fields);
    if (!chosen)
        return false;
    if (chosen->choice != kMenuFileChoice) {
        rememberedFile.clear();
        return true;
    }
    rememberedFile = chosen->fileName;
    QDir::setCurrent(QFileInfo(chosen->fileName).absolutePath());
    load(chosen->fileName);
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
