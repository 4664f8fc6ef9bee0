#pragma once
// INDBSQL's arguments (dialog 523 "读取数据库数据函数"): an account set of the login, a system of the report
// dictionary, one of its tables and one of that table's fields (written as their bracketed definitions), the
// record number and a condition.
#include "dialogs/forms/ArgumentForm.h"
#include "dialogs/forms/FunctionCallFields.h"

#include <QHash>

#include <functional>
#include <vector>

class IErpDictionary;

// One account set of the login with its year.
struct LoginAccountSet
{
    QString number;
    int year = 0;
};

class CDbSqlForm : public CArgumentForm
{
public:
    static constexpr int kAccountSetId = 1023;
    static constexpr int kSystemId = 1024;
    static constexpr int kTableId = 1022;
    static constexpr int kFieldId = 1012;
    static constexpr int kRecordId = 1233;
    static constexpr int kConditionId = 1234;

    using AccountSets = std::function<std::vector<LoginAccountSet>()>;

    // `accountSets` gives the login's account sets at each opening.
    CDbSqlForm(DbReadFields& fields, IErpDictionary* dictionary, AccountSets accountSets)
        : m_fields(fields), m_dictionary(dictionary), m_accountSets(std::move(accountSets))
    {
    }

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    void OnSystemChanged(IDialogControls& controls);
    void OnTableChanged(IDialogControls& controls);
    // Runs `read` on the dictionary; a failure shows 62243. False then.
    template <class Read>
    bool Guarded(IDialogControls& controls, Read read);

    DbReadFields& m_fields;
    IErpDictionary* m_dictionary;
    AccountSets m_accountSets;
    QHash<QString, QString> m_tableNames; // definition to name, of the chosen system
};
