/*
 * Checks a condition typed as text and rewrites it as SQL with bound values. Tokenize cuts the
 * text into m_tokens; Parse then descends through ParseOr, ParseAnd, ParseUnary and
 * ParseComparison to ParseOperand, each adding to m_result as it moves on through the tokens. With
 * the columns QTY and Name, the condition qty >= 5 and name like 'A%' becomes QTY >= ? AND Name
 * LIKE ?, the names quoted by m_quoteIdentifier, with the values 5 and "A%". Whatever the grammar
 * does not know makes the whole condition fail.
 */
#include "exchange/SqlConditionParser.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The two-character operators come first because the first match wins: with "<" ahead of "<=", the
// text "<=" would split into two operators and the comparison would fail.
const QStringList& ComparisonOperators()
{
    static const QStringList operators{QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                       QStringLiteral("!="), QStringLiteral("="),  QStringLiteral("<"),
                                       QStringLiteral(">")};
    return operators;
}

bool IsNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

CSqlConditionParser::CSqlConditionParser(QStringList columns, std::function<QString(const QString&)> quoteIdentifier)
    : m_columns(std::move(columns)), m_quoteIdentifier(std::move(quoteIdentifier))
{
}

bool CSqlConditionParser::Tokenize(const QString& condition)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]*)?([eE][-+]?[0-9]+)?"));
    m_tokens.clear();
    qsizetype position = 0;
    while (position < condition.size()) {
        const QChar c = condition.at(position);
        if (c.isSpace()) {
            ++position;
            continue;
        }
        Token token;
        // Both quote characters make a text value, so "Name" in double quotes is compared as a
        // text and not taken as a column.
        if (c == u'\'' || c == u'"') {
            // A text ends at the same quote; there is no escape.
            const qsizetype end = condition.indexOf(c, position + 1);
            if (end < 0)
                return false;
            token = {TokenKind::Text, condition.mid(position + 1, end - position - 1)};
            position = end + 1;
        } else if (c == u'[') {
            // Brackets allow column names with spaces, and names that are keywords: [and] is a
            // name, while a bare and joins two conditions.
            const qsizetype end = condition.indexOf(u']', position + 1);
            if (end < 0)
                return false;
            token = {TokenKind::Name, condition.mid(position + 1, end - position - 1)};
            position = end + 1;
        } else if (c.isDigit() || ((c == u'-' || c == u'.') && position + 1 < condition.size()
                                   && condition.at(position + 1).isDigit())) {
            // The pattern knows no sign, so matching starts behind the minus and the token takes
            // it back in: for -12.5e3 the match is 6 characters long and the token 7.
            const qsizetype start = c == u'-' ? position + 1 : position;
            const QRegularExpressionMatch match = number.match(condition.mid(start));
            if (!match.hasMatch())
                return false;
            token = {TokenKind::Number, condition.mid(position, start - position + match.capturedLength())};
            position = start + match.capturedLength();
        } else if (IsNameStart(c)) {
            qsizetype end = position;
            while (end < condition.size() && IsNameChar(condition.at(end)))
                ++end;
            const QString word = condition.mid(position, end - position);
            const QString upper = word.toUpper();
            const TokenKind kind = upper == QLatin1String("AND")    ? TokenKind::And
                                   : upper == QLatin1String("OR")   ? TokenKind::Or
                                   : upper == QLatin1String("NOT")  ? TokenKind::Not
                                   : upper == QLatin1String("LIKE") ? TokenKind::Like
                                                                    : TokenKind::Name;
            token = {kind, word};
            position = end;
        } else if (c == u'(' || c == u')') {
            token = {c == u'(' ? TokenKind::Open : TokenKind::Close, QString(c)};
            ++position;
        } else {
            QString found;
            for (const QString& op : ComparisonOperators())
                if (condition.mid(position, op.size()) == op) {
                    found = op;
                    break;
                }
            if (found.isEmpty())
                return false;
            // Both spellings of "not equal" reach the SQL as "<>".
            token = {TokenKind::Operator, found == QLatin1String("!=") ? QStringLiteral("<>") : found};
            position += found.size();
        }
        m_tokens.append(token);
    }
    // The closing default token is what the tests for TokenKind::End in Parse rely on.
    m_tokens.append(Token());
    return true;
}

std::optional<CSqlConditionParser::Result> CSqlConditionParser::Parse(const QString& condition)
{
    // The result and index start afresh, so one parser can take several conditions in turn.
    m_result = Result();
    m_index = 0;
    if (!Tokenize(condition))
        return std::nullopt;
    // A blank condition is valid and gives an empty result, as distinct from nullopt for a faulty
    // one.
    if (Current().kind == TokenKind::End)
        return m_result;
    // Tokens left over, as in "a = 1 b" or after a surplus closing parenthesis, make the condition
    // fail.
    if (!ParseOr(0) || Current().kind != TokenKind::End)
        return std::nullopt;
    return m_result;
}

bool CSqlConditionParser::ParseOr(int depth)
{
    if (!ParseAnd(depth))
        return false;
    // AND is handled one level further down and so binds tighter than OR. Chains of either run in
    // a loop and do not count as nesting.
    while (Current().kind == TokenKind::Or) {
        Advance();
        m_result.sql += QStringLiteral(" OR ");
        if (!ParseAnd(depth))
            return false;
    }
    return true;
}

bool CSqlConditionParser::ParseAnd(int depth)
{
    if (!ParseUnary(depth))
        return false;
    while (Current().kind == TokenKind::And) {
        Advance();
        m_result.sql += QStringLiteral(" AND ");
        if (!ParseUnary(depth))
            return false;
    }
    return true;
}

bool CSqlConditionParser::ParseUnary(int depth)
{
    // NOT and parentheses both add to the depth, which bounds the recursion: kMaxNesting levels
    // pass, one more fails.
    if (depth > kMaxNesting)
        return false;
    if (Current().kind == TokenKind::Not) {
        Advance();
        m_result.sql += QStringLiteral("NOT ");
        return ParseUnary(depth + 1);
    }
    if (Current().kind == TokenKind::Open) {
        Advance();
        m_result.sql += u'(';
        if (!ParseOr(depth + 1) || Current().kind != TokenKind::Close)
            return false;
        Advance();
        m_result.sql += u')';
        return true;
    }
    return ParseComparison();
}

bool CSqlConditionParser::ParseComparison()
{
    if (!ParseOperand())
        return false;
    // Either side may be a column or a value, so 5 < Qty passes as well. The operator's text is
    // added before Advance moves on from it.
    if (Current().kind == TokenKind::Like)
        m_result.sql += QStringLiteral(" LIKE ");
    else if (Current().kind == TokenKind::Operator)
        m_result.sql += u' ' + Current().text + u' ';
    else
        return false;
    Advance();
    return ParseOperand();
}

bool CSqlConditionParser::ParseOperand()
{
    const Token& token = Current();
    switch (token.kind) {
    case TokenKind::Name: {
        // The table's own spelling of the column is the one written.
        const auto column = std::find_if(m_columns.cbegin(), m_columns.cend(), [&](const QString& name) {
            return name.compare(token.text, Qt::CaseInsensitive) == 0;
        });
        if (column == m_columns.cend())
            return false;
        // The name written comes from m_columns, not from the condition; a name that is not listed
        // there fails.
        m_result.sql += m_quoteIdentifier(*column);
        break;
    }
    // Numbers and texts leave a question mark in the SQL and go to values in the same order, so
    // the n-th mark belongs to the n-th value.
    case TokenKind::Number:
        m_result.sql += u'?';
        m_result.values.append(token.text.toDouble());
        break;
    case TokenKind::Text:
        m_result.sql += u'?';
        m_result.values.append(token.text);
        break;
    default:
        return false;
    }
    Advance();
    return true;
}
