#pragma once
// The command language as far as the data-interface run needs it, held in memory.
#include "services/InterfaceRun.h"

#include <QHash>
#include <QStringList>

// "let" of a number or of a known expression, "free".
class FakeRunner : public IInterfaceCommandRunner
{
public:
    bool Run(const QString& statement) override
    {
        m_statements.append(statement);
        if (statement.startsWith(QStringLiteral("free "))) {
            m_variables.remove(statement.mid(5).toLower());
            return true;
        }
        const qsizetype equals = statement.indexOf(QStringLiteral(" = "));
        if (!statement.startsWith(QStringLiteral("let ")) || equals < 0)
            return false;
        const QString name = statement.mid(4, equals - 4).toLower();
        const QString expression = statement.mid(equals + 3);
        bool isNumber = false;
        const double number = expression.toDouble(&isNumber);
        if (isNumber)
            m_variables[name] = Value{false, number, {}};
        else if (m_results.contains(expression))
            m_variables[name] = m_results[expression];
        else
            return false; // the variable keeps its value
        return true;
    }
    std::optional<Value> FindVariable(const QString& name) const override
    {
        const auto found = m_variables.find(name.toLower());
        return found == m_variables.end() ? std::nullopt : std::optional<Value>(*found);
    }
    int VariableCount() const override { return int(m_variables.size()); }

    QHash<QString, Value> m_variables;
    QHash<QString, Value> m_results;
    QStringList m_statements;
};
