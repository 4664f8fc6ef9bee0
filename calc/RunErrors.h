#pragma once
// The error state of a run: the code of the last run error, the formula being calculated (which the next error
// message names), where the compiler was when it failed, and whether a write of the run failed. It also knows
// which message a run error shows; the run context shows it.
#include "calc/CompileEnvironment.h"

#include <QString>

class CRunErrors
{
public:
    static constexpr int kNoTextOfItsOwn = 0;

    // The message of a run error: a string id and what fills its placeholder.
    struct Message
    {
        int stringId = kNoTextOfItsOwn;
        QString argument;
        bool operator==(const Message&) const = default;
    };

    // The string id of a code's own message, kNoTextOfItsOwn when the error context speaks for it.
    static int MessageIdOfCode(int code);
    // The message of `code`: the code's own, else the one of the compiler's error context (a function context
    // names the function, a command context `commandName`), else the text of the code as a string id.
    Message MessageOf(int code, const QString& commandName) const;
    // The text of a string id with its placeholder (%s, or %d for a number) filled; an id without a text gives
    // the generic "invalid command" text.
    static QString TextOf(int stringId, const QString& argument);
    // `text` after the formula being calculated, which it then forgets; `text` alone when not calculating or
    // there is no formula.
    QString AfterFormula(const QString& text, bool calculating);

    int LastCode() const { return m_nLastCode; }
    void SetLastCode(int code) { m_nLastCode = code; }
    // The "let" statement of the formula being calculated; empty: none.
    void SetFormula(const QString& statement) { m_strFormula = statement; }
    CompileErrorState& CompileState() { return m_compileState; }
    const CompileErrorState& CompileState() const { return m_compileState; }
    void NoteSaveFailure() { m_bSaveFailed = true; }
    bool SaveFailed() const { return m_bSaveFailed; }

private:
    int m_nLastCode = 0;
    QString m_strFormula;
    CompileErrorState m_compileState;
    bool m_bSaveFailed = false;
};
