#pragma once
// The messages of the formula-server manager and of account calls, loaded by their string-table ids.
#include <QString>
#include <QStringList>

#include <functional>

struct FormulaServerTexts
{
    using TextLoader = std::function<QString(int)>;

    QString cannotInitialize;   // 62198 "不能初始化应用服务"
    QString ledgerServerName;   // 62603: description prefix of the ledger server
    QString confirmStop;        // 62604 "确认是否终止当前计算？"
    QString callFailed;         // 62605 "%s函数调用失败！"
    QString badArguments;       // 62607 "%s函数参数输入有误！"
    QString checkFailed;        // 62608 "%s检查失败！"
    QString functionDefinitionError;  // 62941 "函数定义错"
    QString keywordNotProvided;       // 62947 "不提供此关键字定义"

    static FormulaServerTexts Load(const TextLoader& loadText);
    static FormulaServerTexts FromStringTable();

    // Fills the %s and %d marks of `format` in order with `values`.
    static QString Format(const QString& format, const QStringList& values);
};
