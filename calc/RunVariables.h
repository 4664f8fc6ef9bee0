#pragma once
// The user's variables of a run (`&name`): at most 80, names compared without regard to case, kept in the order
// they were made. A slot handed out stays where it is for the life of the run: compiled code points at it, so a
// deleted variable is retired, not freed, and a name that comes back gets its old slot again.
#include "calc/EvalValue.h"

#include <QString>

#include <memory>
#include <vector>

class CRunVariables
{
public:
    static constexpr int kMaxVariables = 80;
    static constexpr int kMaxName = 9; // characters of a name, its "&" included

    enum class StoreOutcome
    {
        Stored,
        NameTooLong, // a new name longer than kMaxName
        TooMany,     // a new name while kMaxVariables exist
    };
    // Which variables a listing names.
    enum ListKind
    {
        kListAll = 0,
        kListNumbers = 1,
        kListTexts = 2,
    };

    // The value slot of a variable; none when it does not exist.
    EvalValue* Find(const QString& name);
    const EvalValue* Find(const QString& name) const;
    // Stores a value: into `slot` when it is one of ours, else into the variable `name`, made when missing.
    [[nodiscard]] StoreOutcome Store(const QString& name, EvalValue* slot, const EvalValue& value);
    // True when the named variable existed and is gone.
    [[nodiscard]] bool Delete(const QString& name);
    void DeleteAll();
    // The number of variables of a kind (a ListKind; any other value lists all) and one line for each.
    int List(int kind, QString& lines) const;
    int Count() const { return int(m_live.size()); }

private:
    struct Variable
    {
        QString name;
        EvalValue value;
    };
    using Variables = std::vector<std::unique_ptr<Variable>>;

    static Variables::iterator Named(Variables& variables, const QString& name);
    Variable* OfSlot(const EvalValue* slot) const;
    std::unique_ptr<Variable> Reclaim(const QString& name);

    Variables m_live; // creation order
    Variables m_retired;
};
