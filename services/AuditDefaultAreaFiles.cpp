/*
 * Supplies the built-in area definitions and writes them as XML. FixedDefault picks the cells by
 * list name, and both HasFixedDefault and WriteFixedDefault rest on it, so a new list needs only a
 * branch there. The budget lists differ just in their column names, which BudgetCells turns into
 * ranges by position.
 */
#include "services/AuditDefaultAreaFiles.h"

#include "model/A1Reference.h"
#include "model/AuditDefaults.h"
#include "model/XmlDoc.h"

#include <QStringList>

namespace AuditDefaultAreaFiles {

namespace {

constexpr int kFirstDataRow = 4;
constexpr int kLastDataRow = 50;

const QString kYearWord = QStringLiteral("年");
const QString kMonthWord = QStringLiteral("月");

// The year and period columns, then one report column each from column A on, rows 4 to 50.
Cells BudgetCells(const QStringList& columns)
{
    Cells cells = {{QStringLiteral("会计年度"), kYearWord}, {QStringLiteral("会计期间号"), kMonthWord}};
    for (int i = 0; i < columns.size(); ++i) {
        // CellName is given the row less one, as it counts from zero like the column index: i = 0
        // gives A4:A50 and i = 1 gives B4:B50.
        const QString range = CellName(i, kFirstDataRow - 1) + u':' + CellName(i, kLastDataRow - 1);
        cells.push_back({columns[i], range});
    }
    return cells;
}

Cells BudgetIncomeCells()
{
    // The order of the names fixes the report columns: these 11 run from A to K, so inserting one
    // shifts the ranges of all that follow.
    return BudgetCells({QStringLiteral("收入分类代码"), QStringLiteral("收入分类名称"), QStringLiteral("收入项目代码"),
                        QStringLiteral("收入项目名称"), QStringLiteral("本年预算金额"), QStringLiteral("本期调增金额"),
                        QStringLiteral("本期调减金额"), QStringLiteral("累计调增金额"), QStringLiteral("累计调减金额"),
                        QStringLiteral("本期收入金额"), QStringLiteral("累计收入金额")});
}

// The nine leading columns, A to I, that the expenditure and indicator lists share; a change here
// moves the columns after them in both.
QStringList BudgetClassificationColumns()
{
    return {QStringLiteral("支出功能分类代码"), QStringLiteral("支出功能分类名称"), QStringLiteral("支出经济分类代码"),
            QStringLiteral("支出经济分类名称"), QStringLiteral("项目编码"),         QStringLiteral("资金性质代码"),
            QStringLiteral("资金性质名称"),     QStringLiteral("预算来源代码"),     QStringLiteral("预算来源名称")};
}

Cells BudgetExpenditureCells()
{
    // Eleven more names follow the shared nine, from J for "支付方式代码" to T for "本年预算结余金额".
    return BudgetCells(BudgetClassificationColumns()
                       << QStringLiteral("支付方式代码") << QStringLiteral("支付方式名称") << QStringLiteral("本年预算金额")
                       << QStringLiteral("上年结余金额") << QStringLiteral("本期调增金额") << QStringLiteral("本期调减金额")
                       << QStringLiteral("累计调增金额") << QStringLiteral("累计调减金额") << QStringLiteral("本期支出金额")
                       << QStringLiteral("累计支出金额") << QStringLiteral("本年预算结余金额"));
}

Cells BudgetIndicatorCells()
{
    // Four amounts follow the shared nine, in columns J to M.
    return BudgetCells(BudgetClassificationColumns() << QStringLiteral("本年预算金额") << QStringLiteral("累计调增金额")
                                                     << QStringLiteral("累计调减金额") << QStringLiteral("合计"));
}

Cells OwnersEquityCells(const QString& listName)
{
    // The item ranges belong together: codes, names and values all cover rows 7 to 32, and the
    // values' columns C to G match the headings C5:G5 joined to the name range. A changed row or
    // column has to be changed in each of them.
    return {{QStringLiteral("报表编号"), QStringLiteral("N2")},
            {QStringLiteral("报表名称"), listName},
            {QStringLiteral("报表报告日"), kYearWord},
            {QStringLiteral("报表报告期"), kYearWord},
            {QStringLiteral("编制单位"), QStringLiteral("单位名称")},
            {QStringLiteral("货币单位"), QStringLiteral("N3")},
            {QStringLiteral("报表项编号"), QStringLiteral("B7:B32")},
            {QStringLiteral("报表项名称"), QStringLiteral("A7:A32-C5:G5")},
            {QStringLiteral("报表项公式"), QString()},
            {QStringLiteral("报表项数值"), QStringLiteral("C7:G32")}};
}

} // namespace

Cells FixedDefault(const QString& listName, AuditFlavour flavour)
{
    if (listName == AuditDefaults::kBudgetIncomeList)
        return BudgetIncomeCells();
    if (listName == AuditDefaults::kBudgetExpenditureList)
        return BudgetExpenditureCells();
    if (listName == AuditDefaults::kBudgetIndicatorList)
        return BudgetIndicatorCells();
    // Only this name depends on the flavour; the three budget names are the same for each.
    if (listName == AuditDefaults::OwnersEquityListName(flavour))
        return OwnersEquityCells(listName);
    return {};
}

bool HasFixedDefault(const QString& listName, AuditFlavour flavour)
{
    // Builds the cells just to see whether there are any, so the answer cannot differ from what
    // FixedDefault returns.
    return !FixedDefault(listName, flavour).empty();
}

bool WriteFixedDefault(const QString& listName, const QString& path, AuditFlavour flavour)
{
    const Cells cells = FixedDefault(listName, flavour);
    // Checked before the document is made, so a list without a default, or an empty path, writes
    // nothing.
    if (cells.empty() || path.isEmpty())
        return false;
    CXmlDoc document;
    document.CreateNewUtf8(path);
    const CXmlDoc::Element area = document.AddChildElement(document.GetRootElement(), QStringLiteral("Area"));
    // Each pair becomes one Cell under the single Area, in the order of the vector, with the
    // column name as its "name" attribute.
    for (const auto& [name, range] : cells) {
        const CXmlDoc::Element cell = document.AddChildElement(area, QStringLiteral("Cell"), range);
        document.SetAttributeText(cell, QStringLiteral("name"), name);
    }
    return document.Save() == 1;
}

} // namespace AuditDefaultAreaFiles
