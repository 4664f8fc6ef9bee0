#pragma once
// Runs an audit text held in memory line by line: check blocks, single check statements and the flow words of
// batch files (while, if, else, break, end) on the lines of the text instead of a file.
#include <QString>
#include <QStringList>
#include <vector>

class CCheckRunner;
class CShlInterpreter;

class CAuditTextRunner
{
public:
    static constexpr int kTextEnded = -1;
    static constexpr int kBlockFailed = -2;
    static constexpr int kFlowError = -3;

    CAuditTextRunner(CShlInterpreter& interpreter, CCheckRunner& checks, const QString& text);

    // 0 at an `end`, `else` or `break` outside any block, kTextEnded at the end of the text, kBlockFailed after
    // a check block with a failed statement, kFlowError when a flow condition cannot be evaluated.
    [[nodiscard]] int Run();

private:
    enum class Word
    {
        Blank,
        While,
        If,
        Else,
        Break,
        End,
        CheckBlock,
        Statement,
    };
    // An open block: a while loop (its line) or the running part of an if.
    struct Frame
    {
        bool isWhile;
        qsizetype whileLine;
    };

    // Scans the first word of a line; the compiler stands after it.
    Word FirstWord(qsizetype line);
    // 1 true, 0 false, -1 error: the rest of the scanned line as a condition.
    [[nodiscard]] int EvaluateFlowCondition();
    // The line after the `end` that closes the block opened before `from`; with `stopAtElse` the line after an
    // `else` of the same block, with `stoppedAtElse` set.
    qsizetype SkipBlock(qsizetype from, bool stopAtElse, bool& stoppedAtElse);
    // The check block starting at `line`; the line after it in `next`. The number of statements that failed.
    [[nodiscard]] int RunCheckBlock(qsizetype line, qsizetype& next);
    // `break`: leaves the innermost while loop; false when there is none.
    [[nodiscard]] bool BreakLoop(qsizetype& line);

    CShlInterpreter& m_interpreter;
    CCheckRunner& m_checks;
    QStringList m_lines;
    std::vector<Frame> m_frames;
};
