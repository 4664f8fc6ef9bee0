#pragma once
// The two texts of one account call, built from the tokens between its parentheses: the call text that the
// formula servers read (the name, then one argument per line, each line ended by CR LF) and the display text
// (the call as typed, for messages and the log).
#include "calc/FormulaServerCallArgs.h"

#include <QString>
#include <QStringList>

class CAccountCallText
{
public:
    // `function` is the server function being called; names of other server functions met among the
    // arguments are plain argument text and never replace it.
    explicit CAccountCallText(const FormulaServerCallArgs& function);

    // The texts of a call whose arguments were already collected, one text per argument (a call without
    // arguments has one empty argument), with the display text as typed. Throws CAccountCallError(17) when
    // an argument holds a line break.
    static CAccountCallText FromArguments(const FormulaServerCallArgs& function, const QStringList& arguments,
                                          const QString& displayText);

    // A "," or "(" token (also the full-width forms): the next argument begins.
    void AddSeparator(const QString& tokenText);
    // Any other token; `piece` is what the servers read (a text literal without its quotes).
    // Throws CAccountCallError(17) when the piece holds a line break.
    void AddToken(const QString& tokenText, const QString& piece);
    void AddToken(const QString& tokenText) { AddToken(tokenText, tokenText); }
    // A variable: the servers read its text, or its number truncated toward zero.
    void AddVariable(const QString& variableName, const QString& text);
    void AddVariable(const QString& variableName, double number);
    // The closing parenthesis.
    void Finish();

    const FormulaServerCallArgs& Function() const { return m_function; }
    const QString& CallText() const { return m_strCallText; }
    const QString& DisplayText() const { return m_strDisplayText; }

    // A number truncated toward zero and written as a decimal integer, in no locale.
    static QString IntegerText(double number);

private:
    FormulaServerCallArgs m_function;
    QString m_strCallText;
    QString m_strDisplayText;
};
