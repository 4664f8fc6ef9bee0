#pragma once
// The command text that callers hand to the interpreter, with the statement being run and the switches of
// the recalculation that is running.
#include <QString>
#include <QtGlobal>

class CCommandBuffer
{
public:
    // Room of the command text, in UTF-16 characters, terminator included.
    static constexpr qsizetype kCapacity = 12000;

    // Which recalculation runs (m_nCalcKind).
    static constexpr qint16 kCalcNone = 0;
    static constexpr qint16 kCalcDependents = 1;
    static constexpr qint16 kCalcPage = 2;
    static constexpr qint16 kCalcTable = 3;

    CCommandBuffer() = default;
    virtual ~CCommandBuffer() = default;

    // Puts `text` into the command text; false (the text unchanged) when it does not fit.
    bool SetCommandText(const QString& text);
    const QString& CommandText() const { return m_szCommand; }

    // The name of the statement the interpreter is executing (the first member of its record); none between
    // statements.
    const QString* m_pCurrentStatement = nullptr;
    int m_bSuppressRecalc = 0;
    qint16 m_nCalcKind = kCalcNone;

private:
    QString m_szCommand;
};
