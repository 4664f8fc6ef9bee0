#include "services/InterfaceFile.h"

#include "exchange/ProfileFile.h"
#include "model/StringTable.h"

#include <QRegularExpression>

namespace {

constexpr int kDebitId = 62356;      // 借
constexpr int kCreditId = 62357;     // 贷
constexpr int kYuanId = 62359;       // 元
constexpr int kWholeYearId = 62358;  // 全年
constexpr int kMonthId = 62039;      // 月
constexpr int kDayId = 62040;        // 日
constexpr int kMaxDecimals = 8;
constexpr int kMaxUnitName = 20;
constexpr int kMaxAccountSet = 10;

const QString kInterCs = QStringLiteral("InterCS");
const QString kReportSoft = QStringLiteral("ReportSoft");

bool AllDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

} // namespace

InterfaceDate InterfaceDate::Parse(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    const InterfaceDate date{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
        return {};
    return date;
}

QString InterfaceDate::ToText() const
{
    return QStringLiteral("%1-%2-%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
}

QStringList InterfaceFileSettings::MissingItems() const
{
    QStringList missing;
    if (indicatorLibrary.isEmpty())
        missing.append(QStringLiteral("财务指标库,"));
    if (formulaLibrary.isEmpty())
        missing.append(QStringLiteral("财务公式库,"));
    if (resultLibrary.isEmpty())
        missing.append(QStringLiteral("生成结果库,"));
    if (logFile.isEmpty())
        missing.append(QStringLiteral("错误记录文件,"));
    return missing;
}

InterfaceFileSettings CInterfaceFile::ReadSettings(const QString& path, const QString& formulaLibrary)
{
    const CProfileFile file(path, CProfileFile::Narrow::CodePage936);
    InterfaceFileSettings settings;
    settings.path = path;
    settings.start = InterfaceDate::Parse(file.GetString(kInterCs, QStringLiteral("StartTime")));
    settings.end = InterfaceDate::Parse(file.GetString(kInterCs, QStringLiteral("EndTime")));
    settings.indicatorLibrary = file.GetString(kInterCs, QStringLiteral("CWZBK_File"));
    settings.formulaLibrary = formulaLibrary;
    settings.resultLibrary = file.GetString(kInterCs, QStringLiteral("CWSJK_File"));
    settings.logFile = file.GetString(kInterCs, QStringLiteral("Log_File"));
    settings.accountSet = file.GetString(kInterCs, QStringLiteral("ZT_NO"));
    settings.accountYear = file.GetInt(kInterCs, QStringLiteral("KJ_ND"), 0);
    if (settings.accountYear < 1)
        settings.accountYear = settings.end.year;
    const QString direction = file.GetString(kInterCs, QStringLiteral("KM_FX"));
    settings.direction = direction == LoadResString(kDebitId)    ? AccountDirection::Debit
                         : direction == LoadResString(kCreditId) ? AccountDirection::Credit
                                                                 : AccountDirection::None;
    int periodId = kWholeYearId;
    if (settings.start.year == settings.end.year)
        periodId = settings.start.month == settings.end.month ? kDayId : kMonthId;
    settings.periodText = LoadResString(periodId);
    return settings;
}

ReportSoftOptions CInterfaceFile::ReadOptions(const QString& path)
{
    const CProfileFile file(path, CProfileFile::Narrow::CodePage936);
    ReportSoftOptions options;
    options.decimals = std::clamp(file.GetInt(kReportSoft, QStringLiteral("Decimal"), 2), 0, kMaxDecimals);
    options.unitName = LoadResString(kYuanId);
    const QString moneyUnit = file.GetString(kReportSoft, QStringLiteral("MoneyUnit")).trimmed();
    if (AllDigits(moneyUnit)) {
        options.divisor = std::max(1, moneyUnit.toInt());
    } else if (!moneyUnit.isEmpty()) {
        options.unitName = moneyUnit.left(kMaxUnitName);
        options.unitNamed = true;
    }
    const int merge = file.GetInt(kReportSoft, QStringLiteral("Merge"), 0);
    options.merge = merge == 1 ? 1 : 0;
    options.corp = file.GetString(kReportSoft, QStringLiteral("RCorp"));
    options.version = file.GetString(kReportSoft, QStringLiteral("RVersion"));
    return options;
}

QStringList CInterfaceFile::ReadIndicatorCodes(const QString& path)
{
    static const QStringList kOwnSections = {QStringLiteral("type"), QStringLiteral("reportsoft"),
                                             QStringLiteral("financesoft"), QStringLiteral("intercs")};
    QStringList codes;
    for (const QString& fullLine : CProfileFile(path, CProfileFile::Narrow::CodePage936).Lines()) {
        const QString line = fullLine.trimmed().section(QRegularExpression(QStringLiteral("\\s")), 0, 0);
        if (line.size() < 2 || !line.startsWith(u'[') || !line.endsWith(u']'))
            continue;
        const QString code = line.mid(1, line.size() - 2).toLower();
        if (code == u"end")
            break;
        if (!code.isEmpty() && !kOwnSections.contains(code))
            codes.append(code);
    }
    return codes;
}

bool CInterfaceFile::IsValidAccountSet(const QString& accountSet)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9]{0,10}$"));
    return accountSet.size() <= kMaxAccountSet && form.match(accountSet).hasMatch();
}
