/*
 * Keeps each format as a list of lines, one column per line, and joins them with line feeds only
 * at the end, so that a variant is made by editing a copy of a base list. DefaultLists then puts
 * each entry together from sources that agree by position alone: the row of the name table, the
 * format at the same index and, for ZaqW, the string-table ids counted from a first id. Moving a
 * row means moving its format in both sixteen-entry lists and its string-table texts as well.
 */
#include "model/AuditDefaults.h"

#include "model/StringTable.h"

#include <QStringList>

namespace AuditDefaults {

namespace {

// Saved as text in the list file, where CAuditList picks the lists of a unit type by comparing
// with QString::number of it, so these must stay plain decimal numbers.
const QString kUnitEnterprise = QStringLiteral("1");
const QString kUnitInstitution = QStringLiteral("2");

// The lines of the enterprise format; the variants of the lists are made from them.
QStringList EnterpriseLines()
{
    return {QStringLiteral("报表编号,C..20"),   QStringLiteral("报表名称,C..60"),   QStringLiteral("报表报告日,C8"),
            QStringLiteral("报表报告期,C8"),    QStringLiteral("编制单位,C..60"),   QStringLiteral("货币单位,C..10"),
            QStringLiteral("报表项名称,C..60"), QStringLiteral("报表项编号,C..60"), QStringLiteral("报表项公式,C..512"),
            QStringLiteral("报表项数值,D20.2")};
}

// Unlike in the enterprise lines, both dates are C..8 instead of C8 and the item number comes
// before the item name, so indexes 6 and 7 mean different columns in the two bases.
QStringList LibraryLines()
{
    return {QStringLiteral("报表编号,C..20"),   QStringLiteral("报表名称,C..60"),   QStringLiteral("报表报告日,C..8"),
            QStringLiteral("报表报告期,C..8"),  QStringLiteral("编制单位,C..60"),   QStringLiteral("货币单位,C..10"),
            QStringLiteral("报表项编号,C..60"), QStringLiteral("报表项名称,C..60"), QStringLiteral("报表项公式,C..512"),
            QStringLiteral("报表项数值,D20.2")};
}

// The eleven columns that open both the indicator and the expenditure format. Each call returns a
// new list, so the callers can append to it.
QStringList BudgetHeadLines()
{
    return {QStringLiteral("会计年度,C..20"),         QStringLiteral("会计期间号,C..60"),
            QStringLiteral("支出功能分类代码,C8"),     QStringLiteral("支出功能分类名称,C..10"),
            QStringLiteral("支出经济分类代码,C..60"),  QStringLiteral("支出经济分类名称,C..60"),
            QStringLiteral("项目编码,C..60"),         QStringLiteral("资金性质代码,C..60"),
            QStringLiteral("资金性质名称,C..60"),     QStringLiteral("预算来源代码,C..60"),
            QStringLiteral("预算来源名称,C..60")};
}

QString Joined(const QStringList& lines)
{
    return lines.join(u'\n');
}

// Works on its own copy, so the caller's list keeps its last line. The list must not be empty,
// since last() needs an element.
QStringList WithLastLine(QStringList lines, const QString& last)
{
    lines.last() = last;
    return lines;
}

// Differs from the enterprise value line only in the blank after the comma; ProgramFormats uses it
// for lists 1, 4, 8 and 9, counted from 0.
const QString kSpacedValueLine = QStringLiteral("报表项数值, D20.2");

struct FixedList
{
    const char16_t* name;
    const char16_t* fileName;
    const QString& unitType;
};

// Names, output files and unit types of the 19 lists, in list order.
const FixedList kLists[kDefaultListCount] = {
    {u"企业资产负债表", u"Q_ZCFZB.TXT", kUnitEnterprise},
    {u"企业利润表", u"Q_LRB.TXT", kUnitEnterprise},
    {u"企业现金流量表", u"Q_XJLLB.TXT", kUnitEnterprise},
    {u"企业资产减值准备明细表", u"Q_ZCJZZBMXB.TXT", kUnitEnterprise},
    {u"企业股东权益增减变动表", u"Q_GDQYZJBDB.TXT", kUnitEnterprise},
    {u"所有者权益变动表", u"Q_SYZQYBDB.TXT", kUnitEnterprise},
    {u"企业利润分配表", u"Q_LRFPB.TXT", kUnitEnterprise},
    {u"企业会计报表附注", u"Q_KJBB.TXT", kUnitEnterprise},
    {u"小企业现金流量表", u"Q_XJLLB.TXT", kUnitEnterprise},
    {u"企业应交增值税明细表", u"Q_YJZZSMXB.TXT", kUnitEnterprise},
    {u"事业单位资产负债表", u"S_ZCFZB.TXT", kUnitInstitution},
    {u"事业单位收入支出表", u"S_SRZCB.TXT", kUnitInstitution},
    {u"事业单位事业支出明细表", u"S_SYZCB.TXT", kUnitInstitution},
    {u"事业单位经营支出明细表", u"S_JYZCB.TXT", kUnitInstitution},
    {u"事业单位会计报表附注", u"S_KJBB.TXT", kUnitInstitution},
    {u"企业现金流量表附表", u"Q_XJLLBF.TXT", kUnitEnterprise},
    {u"事业单位本年预算指标表", u"S_BNYSZB.TXT", kUnitInstitution},
    {u"事业单位预算支出情况表", u"S_YSZCB.TXT", kUnitInstitution},
    {u"事业单位预算收入情况表", u"S_YSSRB.TXT", kUnitInstitution},
};

// The program's formats of the first sixteen lists, in list order.
QStringList ProgramFormats()
{
    const QStringList enterprise = EnterpriseLines();
    QStringList exchangedItems = enterprise;
    exchangedItems.swapItemsAt(6, 7);
    QStringList distribution = enterprise;
    // Two amount columns take the place of the single value column, which makes eleven lines
    // instead of ten.
    distribution.removeLast();
    distribution << QStringLiteral("本年数,D20.2") << QStringLiteral("上年数,D20.2");
    QStringList institutionBalance = enterprise;
    // Index 5 is the currency unit, which has C..10 in the base lines.
    institutionBalance[5] = QStringLiteral("货币单位,C..30");
    const QString plain = Joined(enterprise);
    const QString spaced = Joined(WithLastLine(enterprise, kSpacedValueLine));
    // Position i belongs to row i of kLists, and all sixteen must be there because DefaultLists
    // reads formats[i] up to i = 15. The exchanged items go to list 5, the distribution to list 6
    // and the institution balance to list 10.
    return {plain,  spaced, plain,  plain, spaced, Joined(exchangedItems), Joined(distribution), plain,
            spaced, spaced, Joined(institutionBalance), plain, plain, plain, plain, plain};
}

// The library's formats of the first sixteen lists, in list order.
QStringList LibraryFormats()
{
    const QStringList library = LibraryLines();
    QStringList institutionBalance = library;
    // Takes out the formula line. The item number at index 6 lies before it and so keeps its index
    // for the next step.
    institutionBalance.removeAt(8);
    institutionBalance[6] = QStringLiteral("报表项编号,C..30");
    QStringList incomeExpenditure = library;
    // Moves the formula from index 8 to 7, so the item columns run number, formula, name, value.
    incomeExpenditure.move(8, 7);
    const QString plain = Joined(library);
    QStringList formats;
    // All sixteen are filled first so that indexes 10 and 11 exist when they are overwritten
    // below.
    for (int i = 0; i < kTranslatedLists; ++i)
        formats << plain;
    formats[10] = Joined(institutionBalance);
    formats[11] = Joined(incomeExpenditure);
    return formats;
}

// An empty string-table text counts as absent, so the built-in text takes its place.
QString TranslatedOr(int id, const QString& builtIn)
{
    const QString text = LoadResString(id);
    return text.isEmpty() ? builtIn : text;
}

} // namespace

QString EnterpriseFormat()
{
    return Joined(EnterpriseLines());
}

QString LibraryFormat()
{
    return Joined(LibraryLines());
}

QString BudgetIndicatorFormat()
{
    return Joined(BudgetHeadLines() << QStringLiteral("本年预算金额,D20.2") << QStringLiteral("累计调增金额,D20.2")
                                    << QStringLiteral("累计调减金额,D20.2") << QStringLiteral("合计,D20.2"));
}

QString BudgetExpenditureFormat()
{
    return Joined(BudgetHeadLines() << QStringLiteral("支付方式代码,C..60") << QStringLiteral("支付方式名称,C..60")
                                    << QStringLiteral("本年预算金额,D20.2") << QStringLiteral("上年结余金额,D20.2")
                                    << QStringLiteral("本期调增金额,D20.2") << QStringLiteral("本期调减金额,D20.2")
                                    << QStringLiteral("累计调增金额,D20.2") << QStringLiteral("累计调减金额,D20.2")
                                    << QStringLiteral("本期支出金额,D20.2") << QStringLiteral("累计支出金额,D20.2")
                                    << QStringLiteral("本年预算结余金额,D20.2"));
}

QString BudgetIncomeFormat()
{
    // Income has its own classification columns: only the first two lines agree with the budget
    // head, so the format is written out in full.
    return Joined({QStringLiteral("会计年度,C..20"), QStringLiteral("会计期间号,C..60"),
                   QStringLiteral("收入分类代码,C8"), QStringLiteral("收入分类名称,C..10"),
                   QStringLiteral("收入项目代码,C..60"), QStringLiteral("收入项目名称,C..60"),
                   QStringLiteral("本年预算金额,D20.2"), QStringLiteral("本期调增金额,D20.2"),
                   QStringLiteral("本期调减金额,D20.2"), QStringLiteral("累计调增金额,D20.2"),
                   QStringLiteral("累计调减金额,D20.2"), QStringLiteral("本期收入金额,D20.2"),
                   QStringLiteral("累计收入金额,D20.2")});
}

// Leaves filePath empty in every entry, so no list has a report until CAuditList::SetFilePath
// gives it one.
std::vector<AuditListEntry> DefaultLists(AuditFlavour flavour)
{
    const QStringList formats = flavour == AuditFlavour::Program ? ProgramFormats() : LibraryFormats();
    const QString budgetFormats[3] = {BudgetIndicatorFormat(), BudgetExpenditureFormat(), BudgetIncomeFormat()};
    std::vector<AuditListEntry> lists;
    for (int i = 0; i < kDefaultListCount; ++i) {
        AuditListEntry entry;
        entry.listName = QString::fromUtf16(kLists[i].name);
        entry.fileName = QString::fromUtf16(kLists[i].fileName);
        entry.unitType = kLists[i].unitType;
        // The last three lists take the budget formats: i = 16 gives budgetFormats[0] and i = 18
        // gives budgetFormats[2].
        entry.format = i < kTranslatedLists ? formats[i] : budgetFormats[i - kTranslatedLists];
        if (flavour == AuditFlavour::Program && i < kTranslatedLists) {
            // List 5, for example, has name id 63406 and format id 63426. The budget lists are not
            // looked up, so their names stay equal to the constants in the header.
            entry.listName = TranslatedOr(kFirstListNameId + i, entry.listName);
            entry.format = TranslatedOr(kFirstListFormatId + i, entry.format);
        }
        lists.push_back(entry);
    }
    return lists;
}

QString OwnersEquityListName(AuditFlavour flavour)
{
    // Index 5 and the id offset must name the same row as in DefaultLists, or a look-up by this
    // name would find another list or none.
    const QString builtIn = QString::fromUtf16(kLists[5].name);
    return flavour == AuditFlavour::Program ? TranslatedOr(kFirstListNameId + 5, builtIn) : builtIn;
}

QString DefinitionMismatchText(AuditFlavour flavour)
{
    return flavour == AuditFlavour::Program ? QStringLiteral("OpenDefInterfaceXML error")
                                            : QStringLiteral("数据对应关系错误,请使用ZAQ重新设置.");
}

} // namespace AuditDefaults
