#include "dialogs/forms/FunctionCallFields.h"

namespace {
QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// " N ( area , filter ) " and " N ( area ) " for an empty filter.
QString StatisticsCall(const QString& name, const StatAreaFields& fields)
{
    QString call = u' ' + name + QStringLiteral(" ( ") + fields.area;
    if (!fields.filter.isEmpty())
        call += QStringLiteral(" , ") + fields.filter;
    return call + QStringLiteral(" ) ");
}

QString DatabaseCall(const QString& name, const DbReadFields& fields)
{
    return u' ' + name + u'(' + Quoted(fields.source) + u',' + Quoted(fields.table) + u',' + Quoted(fields.field)
           + u',' + fields.record + u',' + fields.condition + u')';
}

QString MathCall(const FunctionCallFields& fields)
{
    const QString& name = fields.functionName;
    if (fields.mathIndex >= 1 && fields.mathIndex <= 10)
        return u' ' + name + u'(' + fields.mathArguments[fields.mathIndex] + u')';
    if (fields.mathIndex == 11)
        return u' ' + name + u'(' + fields.round.number + u',' + fields.round.decimals + u')';
    return QString();
}

QString TextCall(const FunctionCallFields& fields)
{
    const QString& name = fields.functionName;
    const int index = fields.textIndex;
    if (index == 2)
        return u' ' + name + u'(' + fields.textArguments[index] + u')';
    if (index >= 1 && index <= 6)
        return u' ' + name + u'(' + Quoted(fields.textArguments[index]) + u')';
    if (index == 7) {
        QString call = u' ' + name + u'(' + Quoted(fields.substr.string) + u',' + fields.substr.start;
        if (!fields.substr.length.isEmpty())
            call += u',' + fields.substr.length;
        return call + u')';
    }
    return QString();
}

QString DatabaseCategoryCall(const FunctionCallFields& fields)
{
    const QString& name = fields.functionName;
    if (name == u"INDB")
        return DatabaseCall(name, fields.dbRead);
    if (name == u"INDBSQL")
        return DatabaseCall(name, fields.dbSql);
    if (name == u"GETRECORD") {
        const SqlWizardResult& sql = fields.sqlWizard;
        return u' ' + name + u'(' + Quoted(sql.sql) + u',' + Quoted(sql.area) + u',' + sql.direction + u','
               + sql.recordLimit + u')';
    }
    return QString();
}
} // namespace

QString ComposeFunctionCall(const FunctionCallFields& fields)
{
    const QString& name = fields.functionName;
    switch (fields.category) {
    case FunctionCategory::kStatistics:
        if (fields.statForm < StatisticsForm::kVariableArea || fields.statForm > StatisticsForm::kSolid)
            return QString();
        return StatisticsCall(name, fields.statistics[fields.statForm]);
    case FunctionCategory::kTableHelpers:
        return u' ' + name + u'(' + fields.otherPage.area + u' ' + fields.otherPage.pageCondition + u')';
    case FunctionCategory::kAccount:
        return fields.account.functionName + u'(' + fields.account.argumentText + u')';
    case FunctionCategory::kMathematics:
        return MathCall(fields);
    case FunctionCategory::kConditional:
        return u' ' + name + QStringLiteral(" ( ") + fields.condValue.condition + u',' + fields.condValue.trueValue
               + u',' + fields.condValue.falseValue + QStringLiteral(" ) ");
    case FunctionCategory::kDatabase:
        return DatabaseCategoryCall(fields);
    case FunctionCategory::kText:
        return TextCall(fields);
    case FunctionCategory::kSystem:
        return QStringLiteral(" DWMC ( ") + Quoted(fields.unitAccountSet) + QStringLiteral(" ) ");
    default:
        return QString();
    }
}
