#pragma once
// Turns the condition of a data-file function (name = 'x' AND age > 3) into an SQL condition whose field names
// are checked against the table's columns and whose literals are bound as parameters: nothing of the formula
// text reaches the SQL text except column names the table really has.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

class CSqlConditionParser
{
public:
    struct Result
    {
        QString sql;         // with one "?" for every bound value
        QVariantList values; // in the order of the placeholders
    };
    static constexpr int kMaxNesting = 32;

    // `columns`: the table's column names; `quoteIdentifier` writes a column name as the database wants it.
    CSqlConditionParser(QStringList columns, std::function<QString(const QString&)> quoteIdentifier);

    // The SQL form of the condition, or none when it does not follow the grammar or names an unknown column.
    std::optional<Result> Parse(const QString& condition);

private:
    enum class TokenKind
    {
        End,
        Name,
        Number,
        Text,
        Operator,
        Open,
        Close,
        And,
        Or,
        Not,
        Like,
    };
    struct Token
    {
        TokenKind kind = TokenKind::End;
        QString text;
    };

    [[nodiscard]] bool Tokenize(const QString& condition);
    [[nodiscard]] bool ParseOr(int depth);
    [[nodiscard]] bool ParseAnd(int depth);
    [[nodiscard]] bool ParseUnary(int depth);
    [[nodiscard]] bool ParseComparison();
    [[nodiscard]] bool ParseOperand();
    const Token& Current() const { return m_tokens[m_index]; }
    void Advance() { if (m_index + 1 < m_tokens.size()) ++m_index; }

    QStringList m_columns;
    std::function<QString(const QString&)> m_quoteIdentifier;
    QList<Token> m_tokens;
    qsizetype m_index = 0;
    Result m_result;
};
