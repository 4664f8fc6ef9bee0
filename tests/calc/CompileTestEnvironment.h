/*
 * Lets compiler tests run without a report or an interpreter. CompileTestEnvironment answers the
 * compiler's questions from its own fields, and CompilerFixture ties one such environment to one
 * compiler. A test sets the fields, has a text compiled through the fixture, and then inspects the
 * result, the current token or the error code. DescribeItems turns the compiled items into a
 * string that a test can compare in one line.
 */
#pragma once
// A compile environment for the tests: every fact the compiler asks for is a plain field to set.
#include "calc/CmdCompiler.h"
#include "calc/CodeItem.h"
#include "calc/CompileEnvironment.h"
#include "calc/EvalValue.h"

#include <QHash>
#include <QMap>

#include <map>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup and prints the text itself in failure
// messages, not the raw bytes of the object.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class CompileTestEnvironment : public ICompileEnvironment
{
public:
    QHash<int, QString> texts;
    int mode = 0;
    bool expectsAs = false;
    int calcPage = 1;
    QString commandText;
    std::optional<CurrentTableFacts> table;
    // FindVariable hands out pointers into this map. A std::map keeps its elements in place, so
    // adding further variables does not invalidate them.
    std::map<QString, EvalValue> variables; // by lower-cased name, "&" included
    CompileErrorState errorState;
    double stateValue = 0;
    // A fixed moment keeps results that depend on the date the same on each run.
    QDateTime now = QDateTime(QDate(2026, 5, 17), QTime(13, 45, 30));
    std::optional<QString> activeReportPath;
    QMap<QChar, QString> driveFolders;
    QStringList dataSourceTypes;
    // Both service pointers are borrowed: a test that sets one keeps the object alive while the
    // compiler may use it. Null means that there is no such service.
    IDataImportService* importService = nullptr;
    IServerFunctionHook* serverFunctions = nullptr;
    QList<int> appliedGetRecordPages;

    // The name is folded to lower case here and again on lookup, so &Rate and &rate are one
    // variable. Setting a name twice replaces the value in the same slot.
    void SetNumber(const QString& name, double value) { variables[name.toLower()] = EvalValue::Number(value); }
    void SetText(const QString& name, const QString& value) { variables[name.toLower()] = EvalValue::Text(value); }

    // An id that was not set gives an empty string.
    QString LoadText(int id) const override { return texts.value(id); }
    // Returns the masked bits, not 0 or 1: mode 6 with mask 4 gives 4.
    int TestMode(int mask) const override { return mode & mask; }
    bool ExpectsAs() const override { return expectsAs; }
    int CalcPage() const override { return calcPage; }
    QString CommandText() const override { return commandText; }
    std::optional<CurrentTableFacts> CurrentTable() const override { return table; }
    void ApplyGetRecordResults(int page) override { appliedGetRecordPages.append(page); }
    EvalValue* FindVariable(const QString& name) override
    {
        auto found = variables.find(name.toLower());
        return found == variables.end() ? nullptr : &found->second;
    }
    CompileErrorState& ErrorState() override { return errorState; }
    double StateValue() const override { return stateValue; }
    QDateTime Now() const override { return now; }
    std::optional<QString> ActiveReportPath() const override { return activeReportPath; }
    QString DriveLetterFolder(QChar driveLetter) const override { return driveFolders.value(driveLetter); }
    QStringList DataSourceTypes() const override { return dataSourceTypes; }
    IDataImportService* ImportService() override { return importService; }
    IServerFunctionHook* ServerFunctions() override { return serverFunctions; }
};

// Compact text of a code array, one word an item: numbers as themselves, "op<code>", "ref", "fn:<name>",
// texts in single quotes, "var" (or "var?" without a slot).
inline QString DescribeItems(const CompiledExpr& expression)
{
    QStringList words;
    for (const CodeItem& item : expression.Items()) {
        switch (item.kind) {
        // Twelve significant digits hide small rounding noise: 0.1+0.2 is written as 0.3. From
        // 1e12 on the exponent form appears.
        case CodeKind::Number: words << QString::number(item.payload.number, 'g', 12); break;
        case CodeKind::Operator: words << QStringLiteral("op%1").arg(item.payload.operatorCode); break;
        case CodeKind::Reference: words << QStringLiteral("ref"); break;
        case CodeKind::FunctionCall: words << QStringLiteral("fn:") + item.payload.call.function->name; break;
        case CodeKind::Text: words << u'\'' + *item.payload.text + u'\''; break;
        // The question mark shows that the item carries a null value pointer.
        case CodeKind::Variable: words << (item.payload.value ? QStringLiteral("var") : QStringLiteral("var?")); break;
        default: words << QStringLiteral("?"); break;
        }
    }
    return words.join(u' ');
}

// A compiler over a test environment with helpers that compile one text.
class CompilerFixture
{
public:
    CompileTestEnvironment environment;
    // Must stay declared after environment: members are constructed in that order, and the
    // compiler is given a reference to the environment.
    CCmdCompiler compiler{environment};

    void Start(const QString& text, int mode = 0)
    {
        // This releases what earlier texts compiled, so an expression returned by a helper may be
        // used only until the next Start.
        compiler.FreeAllTracked();
        compiler.Reset();
        compiler.SetSourceText(text, mode);
        // The compile methods begin at the current token, so the first one has to be read here.
        compiler.NextToken();
    }
    CompiledExpr Expression(const QString& text)
    {
        Start(text);
        CompiledExpr expression;
        compiler.CompileExpression(expression);
        return expression;
    }
    CompiledExpr Condition(const QString& text)
    {
        Start(text);
        CompiledExpr condition;
        compiler.CompileCondition(condition);
        return condition;
    }
    CompiledExpr RecordCondition(const QString& text)
    {
        Start(text);
        CompiledExpr condition;
        compiler.CompileRecordCondition(condition);
        return condition;
    }
    AreaDescriptor Area(const QString& text)
    {
        Start(text);
        AreaDescriptor area;
        compiler.ParseArea(area);
        return area;
    }
    // The code thrown while `compile` runs, 0 when nothing was thrown.
    template <class Compile>
    static int ErrorOf(Compile&& compile)
    {
        // Only CRunError is turned into a code. Another exception passes through and fails the
        // test.
        try {
            compile();
        } catch (const CRunError& error) {
            return error.Code();
        }
        return 0;
    }
};
