/*
 * Grows the server text and the display text of one call in step. The constructor writes the name
 * and opens the first argument line, separators and tokens extend both texts, and Finish closes
 * them, so it has to come last and only once. FromArguments runs the same sequence over a ready
 * list.
 */
#include "calc/AccountCallText.h"

#include "calc/AccountCallError.h"

#include <cmath>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

CAccountCallText::CAccountCallText(const FormulaServerCallArgs& function)
    : m_function(function), m_strCallText(function.name + kLineBreak), m_strDisplayText(function.name + u'(')
{
}

CAccountCallText CAccountCallText::FromArguments(const FormulaServerCallArgs& function, const QStringList& arguments,
                                                const QString& displayText)
{
    CAccountCallText call(function);
    // For a function F the list a, b gives "F", "a" and "b", each ended by CR LF; an empty list
    // gives the name and one empty line.
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        if (index > 0)
            call.AddSeparator(QString());
        call.AddToken(QString(), arguments[index]);
    }
    call.Finish();
    // Set after Finish, which still appends a ")" to the display text.
    call.m_strDisplayText = displayText;
    return call;
}

void CAccountCallText::AddSeparator(const QString& tokenText)
{
    m_strDisplayText += tokenText;
    m_strCallText += kLineBreak;
}

void CAccountCallText::AddToken(const QString& tokenText, const QString& piece)
{
    // A line break would let a value split itself into further arguments.
    if (piece.contains(u'\r') || piece.contains(u'\n'))
        throw CAccountCallError(CAccountCallError::kBadArgument);
    // Reached only after the check, so a rejected piece leaves both texts unchanged.
    m_strDisplayText += tokenText;
    m_strCallText += piece;
}

void CAccountCallText::AddVariable(const QString& variableName, const QString& text)
{
    AddToken(variableName, text);
}

void CAccountCallText::AddVariable(const QString& variableName, double number)
{
    AddToken(variableName, IntegerText(number));
}

void CAccountCallText::Finish()
{
    m_strCallText += kLineBreak;
    m_strDisplayText += u')';
}

QString CAccountCallText::IntegerText(double number)
{
    // 12.9 gives "12" and -12.9 gives "-12"; infinity and NaN have no digits to write.
    if (!std::isfinite(number))
        return QStringLiteral("0");
    // Adding 0.0 turns the -0 of a truncated -0.5 into 0.
    return QString::number(std::trunc(number) + 0.0, 'f', 0);
}
