#pragma once
// Runs batch files: the command `do` with its arguments, the flow words while / if / else / break / return /
// end, check blocks, prompts for values, the progress text and the question whether to go on after a failing
// line. The file is read whole into memory; a level keeps a read position into the text, so a `while` goes
// back to its line by position as a file seek would.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CShlInterpreter;

class CBatchFileRunner
{
public:
    static constexpr int kMaxNesting = 5;
    static constexpr int kMaxArguments = 4;
    static constexpr int kMaxArgumentText = 80; // the rest of a `do` line, its terminator included
    static constexpr int kMaxLine = 12000;

    // Results of RunBatchLines.
    static constexpr int kStop = -1;
    static constexpr int kBlockEnd = 0;
    static constexpr int kBreak = 1;
    static constexpr int kReturn = -10;

    // The text a prompt call (`getstr(` / `getint(`) is answered with; none for an empty entry.
    using PromptReader = std::function<std::optional<QString>(const QString& prompt, bool number)>;

    explicit CBatchFileRunner(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    // The handler of `do`: 0 when the file ran (whatever happened inside it), -1 when it does not exist or an
    // error was thrown while it ran.
    [[nodiscard]] int CmdDo();
    // Runs the batch file at `path` (complete, checked) as `do` does from step 6 on.
    [[nodiscard]] int RunFile(const QString& path, const QStringList& arguments);

    void SetPromptReader(PromptReader reader) { m_promptReader = std::move(reader); }
    // Called when the outermost level has ended, after the reports that commands opened were released.
    void SetRunEndHandler(std::function<void()> handler) { m_runEndHandler = std::move(handler); }
    // Every level ends after the line that runs now (the program's `exit`).
    void RequestExit() { m_bExitRequested = true; }
    bool ExitRequested() const { return m_bExitRequested; }
    // Whether the last outermost run stopped on an error rather than at its end, `return` or `exit`.
    bool StoppedOnError() const { return m_bStoppedOnError; }
    static int NestingDepth() { return s_nDepth; }

private:
    struct Level
    {
        QString path;
        QString text;
        qsizetype position = 0;
        int lineCounter = 1;
        QStringList arguments;
    };

    int RunBatchLines(Level& level);
    // 1 a line was read (maybe empty), 0 the end of the text, -1 after its message.
    int ReadBatchLine(Level& level, QString& line);
    // Whether the block that starts at the level's position holds an `else` of its own (not one of a nested block).
    bool HasOwnElse(const Level& level);
    // Skips to the `end` of the current block: 1 when it stopped at the block's own `else` (with the flag).
    int SkipBatchBlock(Level& level, bool stopAtElse);
    // 1 true, 0 false; an error thrown while compiling leaves every level.
    [[nodiscard]] int EvaluateFlowCondition(const QString& line);
    [[nodiscard]] int SubstituteBatchArguments(QString& line, const QStringList& arguments);
    [[nodiscard]] int SubstitutePromptCalls(QString& line);
    // 1 stops the level, 0 skips the failing line.
    [[nodiscard]] int AskContinueBatch(const QString& line);
    [[nodiscard]] int ExecuteLine(const QString& line);
    // The first word of a statement in lower case, and whether it is the keyword `end`.
    static QString FirstWord(const QString& line);
    void ShowProgress(const Level& level);
    void LeaveLevel(const QString& path);

    CShlInterpreter& m_interpreter;
    PromptReader m_promptReader;
    std::function<void()> m_runEndHandler;
    bool m_bExitRequested = false;
    bool m_bStoppedOnError = false;
    static qint16 s_nDepth;
};
