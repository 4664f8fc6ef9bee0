/*
 * Runs the two XML imports on a table and tests whether a formula is built from ledger calls. Both
 * imports take the pending import path, bring in the layout, let the caller refresh its windows
 * and then move the table to data state. The report import follows this with a second pass for the
 * values, while the spreadsheet import leaves its reading to CXmlSpreadsheetReader. The formula
 * test shares no state with the imports.
 */
#include "exchange/XmlImportCommands.h"

#include "calc/AccountSetLogin.h"
#include "exchange/XmlExchange.h"
#include "exchange/XmlSpreadsheetReader.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableWriteCheck.h"
#include "model/TableStatus.h"

#include <QSet>

namespace {

constexpr int kUnsupportedXmlId = 62017; // "不支持该格式的XML文件"

// A table already in data state is left alone, so the callers need not know which state their
// import ended in.
void SwitchToDataState(CTable& table)
{
    if (table.IsInFormatState())
        CheckTableWrite(table.LeaveFormatState(0));
}

// The servers' answer counts only when the name is their other-language name of the function.
// Otherwise the name comes back as written, and IsLedgerFormula does the trimming and
// upper-casing.
QString MainNameOfLoadedServers(const QString& name)
{
    CAccountSetLogin& login = ProgramAccountSetLogin();
    if (!login.IsLoggedIn())
        return name;
    const FormulaServerCallArgs function = login.GetAccountSetLogin().FindFunction(name);
    return function.HasServer() && function.otherName.compare(name.trimmed(), Qt::CaseInsensitive) == 0 ? function.name
                                                                                                        : name;
}

bool IsLedgerFunction(const QString& name)
{
    static const QSet<QString> kNames = {
        QStringLiteral("QC"),   QStringLiteral("SQC"),  QStringLiteral("WQC"),  QStringLiteral("QM"),
        QStringLiteral("SQM"),  QStringLiteral("WQM"),  QStringLiteral("FS"),   QStringLiteral("SFS"),
        QStringLiteral("WFS"),  QStringLiteral("JE"),   QStringLiteral("SJE"),  QStringLiteral("WJE"),
        QStringLiteral("TFS"),  QStringLiteral("STFS"), QStringLiteral("WTFS"), QStringLiteral("DFS"),
        QStringLiteral("SDFS"), QStringLiteral("WDFS"), QStringLiteral("LFS"),  QStringLiteral("SLFS"),
        QStringLiteral("WLFS")};
    return name.endsWith(QStringLiteral("EX")) || kNames.contains(name);
}

} // namespace

int XmlImportCommands::ImportReportXml(CTable& table, const Refresh& refresh)
{
    const QString path = XmlExchange::PendingImportPath();
    if (XmlExchange::ImportReportFromXml(table, path, XmlExchange::kFormatPass) == 0)
        return 0;
    if (refresh)
        refresh();
    SwitchToDataState(table);
    // A values pass that stops has been shown; the new report keeps its format and the values read so far.
    (void)XmlExchange::ImportReportFromXml(table, path, 1);
    return 1;
}

int XmlImportCommands::ImportSpreadsheetXml(CTable& table, const Refresh& refresh)
{
    CXmlSpreadsheetReader reader;
    if (!reader.Load(XmlExchange::PendingImportPath())) {
        ShowMessageBox(LoadResString(kUnsupportedXmlId));
        return 0;
    }
    reader.ListWorksheets(reader.GetRootElement());
    const std::vector<CXmlDoc::Element> sheets = reader.Worksheets();
    // ReadTable needs format state. When the table refuses to enter it, nothing is read, yet the
    // refresh and the return value 1 still follow.
    if (!sheets.empty() && (table.IsInFormatState() || table.EnterFormatState() == TableStatus::kOk))
        reader.ReadTable(sheets.front(), table, true);
    if (refresh)
        refresh();
    SwitchToDataState(table);
    return 1;
}

bool XmlImportCommands::IsLedgerFormula(const QString& formula, const NameResolver& resolver)
{
    if (!formula.contains(u'('))
        return false;
    QString rest = formula;
    // Each round tests the text before "(" as a name and drops everything through the next ")".
    // "QC(1)+JE(2)" leaves "+JE(2)", loses the operator and then tests "JE". Text after the last
    // call is not tested, so "QC(1)+5" passes, while "5+QC(1)" fails on the name "5+QC".
    for (qsizetype open = rest.indexOf(u'('); open >= 0; open = rest.indexOf(u'(')) {
        const QString written = rest.left(open);
        const QString name = (resolver ? resolver(written) : MainNameOfLoadedServers(written)).toUpper().trimmed();
        if (!IsLedgerFunction(name))
            return false;
        const qsizetype close = rest.indexOf(u')');
        rest = close >= 0 ? rest.mid(close + 1) : QString();
        if (!rest.contains(u'('))
            break;
        rest.remove(0, 1); // the operator that joins two calls
    }
    return true;
}
