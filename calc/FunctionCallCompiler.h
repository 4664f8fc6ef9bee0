#pragma once
// Compiles one call of a function of the function table, by the function's class: into an argument block and a
// call item for the evaluator, or, for the functions evaluated while compiling, into a constant.
#include <QString>
#include <QStringList>

class CCmdCompiler;
struct EvalValue;
struct FunctionEntry;

class CFunctionCallCompiler
{
public:
    static constexpr double kPai = 3.1415926535;

    explicit CFunctionCallCompiler(CCmdCompiler& compiler);

    // Called with the function token current; returns the operand mark.
    int Compile();

private:
    int CompileByClass(const FunctionEntry& function, const QString& callName);
    int CompileClock(const FunctionEntry& function);
    int CompileUnitName(const FunctionEntry& function);
    int CompileFileExists();
    int CompileAreaAggregate(const FunctionEntry& function);
    int CompilePageAggregate(const FunctionEntry& function);
    int CompileOneArgument(const FunctionEntry& function);
    int CompileTablePages(const FunctionEntry& function);
    int CompileDataFileQuery(const FunctionEntry& function);
    int CompileIff(const FunctionEntry& function);
    int CompileRoundSubstr(const FunctionEntry& function);
    int CompileServerCall(const QString& callName);
    int CompileGetRecord();
    void CollectServerCallArguments(QStringList& arguments, QString& displayText);
    void EmitValue(const EvalValue& value);
    void RequireComma(int errorCode);
    bool InRunMode() const;

    CCmdCompiler& m_compiler;
};
