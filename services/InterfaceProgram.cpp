/*
 * Carries the dialog's state from an interface file to a finished result library. Reading and
 * checking the file decides whether StartGeneration may go ahead; a single-shot timer then drives
 * one step of CInterfaceRun per Tick until the run ends or is stopped. Both endings meet in
 * EndGeneration, which halts the ticks and leaves the progress visible until a second timer hides
 * it. The run object stays after its end, so the progress maximum can still be read.
 */
#include "services/InterfaceProgram.h"

#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <QFileInfo>

namespace {

constexpr int kFormulaLibrarySuffixId = 62363; // 公式库.ini
constexpr int kNoTimeId = 62371;               // 用时0秒
constexpr int kHideAfterMs = 1000;

const char16_t* const kIndustries[] = {
    u"工业", u"商品流通业", u"农业", u"邮电通信", u"施工企业", u"建设单位", u"房地产开发业", u"运输(交通)",
    u"运输(铁路)", u"运输(民用航空)", u"金融业", u"保险业", u"旅游饮食", u"对外经济合作企业", u"外商投资企业",
    u"股份制", u"普通事业", u"科学事业", u"行政", u"地质勘探", u"医院", u"高校", u"中小学校", u"社保失业",
    u"社保养老", u"社保医疗", u"社保其他", u"<<空>>",
};

// Must stay equal to the last entry of kIndustries, because FormulaLibraryPath recognises that
// choice by comparing the text.
const QString kNoLibrary = QStringLiteral("<<空>>");

} // namespace

CInterfaceProgram::CInterfaceProgram(Environment environment, QObject* parent)
    : QObject(parent), m_env(std::move(environment))
{
    m_tick.setInterval(m_env.tickMs);
    m_tick.setSingleShot(true);
    connect(&m_tick, &QTimer::timeout, this, &CInterfaceProgram::Tick);
    m_hide.setInterval(kHideAfterMs);
    m_hide.setSingleShot(true);
    connect(&m_hide, &QTimer::timeout, this, &CInterfaceProgram::HideProgress);
}

CInterfaceProgram::~CInterfaceProgram() = default;

QStringList CInterfaceProgram::FormulaLibraryChoices()
{
    QStringList entries;
    int number = 0;
    for (const char16_t* industry : kIndustries)
        entries.append(QStringLiteral("%1 %2").arg(++number).arg(QString::fromUtf16(industry)));
    return entries;
}

// Works for numbers of one and two digits: "1 工业" loses "1 " and gives "工业", while "11 金融业" leaves
// " 金融业", whose blank is then trimmed.
QString CInterfaceProgram::ChoiceOfEntry(const QString& entry)
{
    return entry.mid(2).trimmed();
}

QString CInterfaceProgram::FormulaLibraryPath(const QString& industry)
{
    if (industry == kNoLibrary)
        return QString();
    return GlobalServices().GetWorkDir() + QStringLiteral("/Library/") + industry + LoadResString(kFormulaLibrarySuffixId);
}

void CInterfaceProgram::ReadInterfaceFile(const QString& path)
{
    m_strInterfacePath = path;
    // Cleared first, so that a file failing a check below also withdraws the permission given by
    // the file read before it.
    m_bCanGenerate = false;
    m_settings = CInterfaceFile::ReadSettings(path, GlobalServices().GetConversionToolDir());
    const QStringList missing = m_settings.MissingItems();
    if (!missing.isEmpty()) {
        QString items = missing.join(QString());
        items.chop(1);
        const QString text = QStringLiteral("在") + path + QStringLiteral("文件中,请指定") + items;
        ShowMessageBox(text);
        m_strInformation = QStringLiteral("信息提示: ") + text;
    } else if (!CInterfaceFile::IsValidAccountSet(m_settings.accountSet)) {
        m_strInformation = QStringLiteral("信息提示: ZT_NO只能由字母和数字组成");
    } else {
        if (m_env.keepLogPath)
            m_env.keepLogPath(m_settings.logFile);
        if (m_env.setBusinessDate)
            m_env.setBusinessDate(QDate(m_settings.end.year, m_settings.end.month, m_settings.end.day));
        m_strInformation = QStringLiteral("信息提示: 接口文件 ") + path + QStringLiteral(" 已打开");
        m_bCanGenerate = true;
    }
    Q_EMIT changed();
}

void CInterfaceProgram::ChooseFormulaLibrary(const QString& industry)
{
    if (industry.isEmpty())
        return;
    // The choice "<<空>>" stores an empty path here. The settings were read with the old library,
    // so an interface file already chosen has to be read again.
    GlobalServices().SetConversionToolDir(FormulaLibraryPath(industry));
    if (!m_strInterfacePath.isEmpty())
        ReadInterfaceFile(m_strInterfacePath);
    else
        Q_EMIT changed();
}

bool CInterfaceProgram::StartGeneration()
{
    if (!m_bCanGenerate || m_bGenerating || !m_env.runner)
        return false;
    m_run = std::make_unique<CInterfaceRun>(*m_env.runner, m_env.clock, m_env.today, m_env.seed);
    if (!m_run->Begin(m_settings)) {
        m_run.reset();
        return false;
    }
    // A hide still pending from a run that ended less than a second ago would otherwise take the
    // new progress away.
    m_hide.stop();
    m_bGenerating = true;
    m_bProgressShown = true;
    m_nProgress = 0;
    m_strPercent = QStringLiteral("0%");
    m_strElapsed = LoadResString(kNoTimeId);
    StartTimer(m_tick);
    Q_EMIT changed();
    return true;
}

void CInterfaceProgram::Tick()
{
    if (!m_bGenerating || !m_run)
        return;
    // The next tick is started after the step is done, so a step longer than the interval does not
    // pile up ticks. Stopping here also covers a caller that ticks by hand.
    m_tick.stop();
    if (!m_run->Step()) {
        EndGeneration(true);
        return;
    }
    m_nProgress = m_run->Done();
    m_strPercent = m_run->PercentText();
    m_strElapsed = m_run->ElapsedText();
    if (m_run->IsFinished())
        EndGeneration(true);
    else
        StartTimer(m_tick);
    Q_EMIT changed();
}

void CInterfaceProgram::StopGeneration()
{
    if (m_bGenerating)
        EndGeneration(false);
}

void CInterfaceProgram::EndGeneration(bool finished)
{
    m_tick.stop();
    // A stopped run skips Finish: its result library keeps the DBValidFlag "1" from the head and
    // gets no End section.
    if (finished && m_run)
        m_run->Finish();
    m_bGenerating = false;
    StartTimer(m_hide);
    Q_EMIT changed();
}

void CInterfaceProgram::StartTimer(QTimer& timer)
{
    // Below 0 neither timer runs, so the progress also stays shown after the end.
    if (m_env.tickMs >= 0)
        timer.start();
}

void CInterfaceProgram::HideProgress()
{
    m_bProgressShown = false;
    m_nProgress = 0;
    Q_EMIT changed();
}
