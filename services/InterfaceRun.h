#pragma once
// One run of the data-interface program: the result library written from the formula library, one indicator
// per step. Each indicator's expression has its macros replaced (period, account set, direction) and its
// references to other indicators ("%zb...%") evaluated first, and is then computed through the command
// language into a variable of the run. The command runner, the clock and the name source are injected, so
// that a run can be driven without a window and without the interpreter.
#include "services/InterfaceFile.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <random>

class CProfileFile;

// The command language as the run uses it: statements run, variables looked up.
class IInterfaceCommandRunner
{
public:
    struct Value
    {
        bool isText = false;
        double number = 0.0;
        QString text;
    };
    virtual ~IInterfaceCommandRunner() = default;
    // Runs one statement; false when it failed.
    [[nodiscard]] virtual bool Run(const QString& statement) = 0;
    virtual std::optional<Value> FindVariable(const QString& name) const = 0;
    virtual int VariableCount() const = 0;
};

// The interpreter of the program, with its mode bits kept around each statement.
class CInterpreterCommandRunner : public IInterfaceCommandRunner
{
public:
    [[nodiscard]] bool Run(const QString& statement) override;
    std::optional<Value> FindVariable(const QString& name) const override;
    int VariableCount() const override;
};

// Variable names "&" and seven lower-case letters, from a generator seeded once.
class CInterfaceVariableNames
{
public:
    explicit CInterfaceVariableNames(unsigned seed);
    // A name no variable of `runner` has.
    QString NewName(const IInterfaceCommandRunner& runner);

private:
    std::mt19937 m_generator;
};

// The macros of an expression: %beginyear% (with an optional +n or -n), %beginmonth%, %beginday%, %endyear%,
// %endmonth%, %endday%, %ztno%, %kjnd%, %kmfx%, %during%; without regard to case.
QString ReplaceInterfaceMacros(const QString& expression, const InterfaceFileSettings& settings);

class CInterfaceRun
{
public:
    static constexpr double kUnsetValue = -1.7E+308;
    static constexpr int kMaxVariables = 80;

    // `clock` gives monotonic milliseconds; `today` the creation date written.
    CInterfaceRun(IInterfaceCommandRunner& runner, std::function<qint64()> clock, std::function<QDate()> today,
                  unsigned seed);
    ~CInterfaceRun();

    // Opens the files and writes the head of the result library; false after the message of the first failure.
    [[nodiscard]] bool Begin(const InterfaceFileSettings& settings);
    int Count() const { return int(m_codes.size()); }
    int Done() const { return m_nDone; }
    bool IsFinished() const { return m_nDone >= Count(); }
    // Computes the next indicator; false when none was left or the result library could not be written (which
    // has then been shown).
    [[nodiscard]] bool Step();
    // Writes the run's validity flag and the End section; a result library that cannot be written is shown, and
    // after a failed write nothing more is written.
    void Finish();
    QString PercentText() const;
    QString ElapsedText() const;
    int ElapsedSeconds() const;

private:
    struct Indicator
    {
        QString code;
        QString name;
        QString moneyUnit;
        QString decimals;
        QString expression;
    };
    Indicator Settle(const QString& code) const;
    void Compute(int number, const Indicator& indicator);
    QString ExpandReferences(const QString& expression, bool& complete);
    QString EvaluateSubExpression(const QString& expression);
    std::optional<IInterfaceCommandRunner::Value> Evaluate(const QString& expression, QString& variable);
    void Report(const QString& text);
    // False after the message of a failed write.
    [[nodiscard]] bool WriteHead();
    // Writes one value of the result library. The first write that fails shows that the result library could
    // not be made; every later write is then refused.
    [[nodiscard]] bool WriteResult(const QString& section, const QString& key, const QString& value);

    IInterfaceCommandRunner& m_runner;
    std::function<qint64()> m_clock;
    std::function<QDate()> m_today;
    CInterfaceVariableNames m_names;
    InterfaceFileSettings m_settings;
    ReportSoftOptions m_options;
    QStringList m_codes;
    std::unique_ptr<CProfileFile> m_pInterface;
    std::unique_ptr<CProfileFile> m_pFormulas;
    std::unique_ptr<CProfileFile> m_pResult;
    int m_nDone = 0;
    bool m_bAnyComputed = false;
    bool m_bResultFailed = false;
    qint64 m_nStartMs = 0;
};
