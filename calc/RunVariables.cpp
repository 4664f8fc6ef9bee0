/*
 * Keeps variables as separately allocated objects, so the address of a value slot stays the same
 * while the lists around it change. Deleting moves a variable to a retired list instead of
 * destroying it, and storing under that name brings the same object back. A name, compared without
 * case, is therefore in at most one of the two lists.
 */
#include "calc/RunVariables.h"

#include <algorithm>

CRunVariables::Variables::iterator CRunVariables::Named(Variables& variables, const QString& name)
{
    return std::find_if(variables.begin(), variables.end(), [&](const std::unique_ptr<Variable>& variable) {
        return variable->name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

EvalValue* CRunVariables::Find(const QString& name)
{
    const auto found = Named(m_live, name);
    return found == m_live.end() ? nullptr : &(*found)->value;
}

const EvalValue* CRunVariables::Find(const QString& name) const
{
    return const_cast<CRunVariables*>(this)->Find(name);
}

CRunVariables::Variable* CRunVariables::OfSlot(const EvalValue* slot) const
{
    // Only addresses are compared and the slot is never read. A null, foreign or retired slot
    // matches nothing, and Store then goes by name.
    for (const auto& variable : m_live) {
        if (&variable->value == slot)
            return variable.get();
    }
    return nullptr;
}

std::unique_ptr<CRunVariables::Variable> CRunVariables::Reclaim(const QString& name)
{
    const auto retired = Named(m_retired, name);
    if (retired == m_retired.end())
        return std::make_unique<Variable>();
    std::unique_ptr<Variable> variable = std::move(*retired);
    m_retired.erase(retired);
    return variable;
}

CRunVariables::StoreOutcome CRunVariables::Store(const QString& name, EvalValue* slot, const EvalValue& value)
{
    if (Variable* variable = OfSlot(slot)) {
        variable->value = value;
        return StoreOutcome::Stored;
    }
    if (EvalValue* existing = Find(name)) {
        *existing = value;
        return StoreOutcome::Stored;
    }
    // Both limits apply only to new variables; an existing one can still be updated when the count
    // is full.
    if (name.size() > kMaxName)
        return StoreOutcome::NameTooLong;
    if (Count() >= kMaxVariables)
        return StoreOutcome::TooMany;
    std::unique_ptr<Variable> variable = Reclaim(name);
    // A reclaimed object takes the new spelling: "Sum" deleted and then "SUM" stored is listed as
    // "SUM".
    variable->name = name;
    variable->value = value;
    m_live.push_back(std::move(variable));
    return StoreOutcome::Stored;
}

bool CRunVariables::Delete(const QString& name)
{
    const auto found = Named(m_live, name);
    if (found == m_live.end())
        return false;
    // Moves the pointer, not the object, so slot addresses handed out earlier stay valid and still
    // show the old value.
    m_retired.push_back(std::move(*found));
    m_live.erase(found);
    return true;
}

void CRunVariables::DeleteAll()
{
    for (auto& variable : m_live)
        m_retired.push_back(std::move(variable));
    m_live.clear();
}

int CRunVariables::List(int kind, QString& lines) const
{
    lines.clear();
    int count = 0;
    for (const auto& variable : m_live) {
        const bool listed = kind == kListNumbers ? variable->value.IsNumber()
                            : kind == kListTexts ? variable->value.IsText()
                                                 : true;
        if (!listed)
            continue;
        lines += QStringLiteral("    ") + variable->name + QStringLiteral("\r\n");
        ++count;
    }
    return count;
}
