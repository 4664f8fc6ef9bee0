/*
 * Answers dictionary questions from three public containers that a test fills directly or takes
 * ready from Ledger. Each query passes its data through Checked, so setting m_failing turns every
 * one of them into an exception. Lookups lead from a system to its tables and from a table's
 * definition to its table name, which is also the key of the fields.
 */
#pragma once
// A report dictionary held in memory, for the wizards' tests and pictures: systems, their tables and the
// fields of each table. It can be made to fail, as a database that cannot be reached does.
#include "dialogs/forms/ErpDictionary.h"

#include <QMap>

#include <stdexcept>

class CFakeErpDictionary : public IErpDictionary
{
public:
    std::vector<DictionarySystem> Systems() override { return Checked(m_systems); }
    std::vector<DictionaryTable> AllTables() override { return Checked(m_tables); }
    std::vector<DictionaryTable> TablesOfSystem(const QString& system) override
    {
        std::vector<DictionaryTable> tables;
        for (const DictionaryTable& table : Checked(m_tables)) {
            // The caller may give the id or the name of the system: in the Ledger fixture both GL
            // and 总账 find gl_code and gl_voucher, while AR finds none.
            if (table.systemId == system || SystemName(table.systemId) == system)
                tables.push_back(table);
        }
        return tables;
    }
    QString TableNameOf(const QString& definition) override
    {
        // The first table with the definition wins; an unknown definition gives a null string, not
        // an exception.
        for (const DictionaryTable& table : Checked(m_tables)) {
            if (table.definition == definition)
                return table.tableName;
        }
        return QString();
    }
    std::vector<DictionaryField> FieldsOfTable(const QString& tableName) override
    {
        // A table without an entry, such as gl_code in the fixture, gives an empty list. The
        // temporary from value() lives until the returned vector has been copied from it.
        return Checked(m_fields.value(tableName));
    }

    // The usual fixture: 总账 with 凭证 and 科目表, 应收 without tables, 应付 with 应付单.
    static CFakeErpDictionary Ledger()
    {
        CFakeErpDictionary dictionary;
        dictionary.m_systems = {{QStringLiteral("AP"), QStringLiteral("应付")}, {QStringLiteral("AR"), QStringLiteral("应收")},
                                {QStringLiteral("GL"), QStringLiteral("总账")}};
        dictionary.m_tables = {{QStringLiteral("AP"), QStringLiteral("ap_bill"), QStringLiteral("应付单")},
                               {QStringLiteral("GL"), QStringLiteral("gl_code"), QStringLiteral("科目表")},
                               {QStringLiteral("GL"), QStringLiteral("gl_voucher"), QStringLiteral("凭证")}};
        dictionary.m_fields[QStringLiteral("gl_voucher")] = {
            {QStringLiteral("ccode"), QStringLiteral("科目"), QStringLiteral("凭证")},
            {QStringLiteral("md"), QStringLiteral("金额"), QStringLiteral("凭证")},
            {QStringLiteral("cdigest"), QStringLiteral("摘要"), QStringLiteral("凭证")}};
        dictionary.m_fields[QStringLiteral("ap_bill")] = {
            {QStringLiteral("cvencode"), QStringLiteral("供应商"), QStringLiteral("应付单")}};
        return dictionary;
    }

    std::vector<DictionarySystem> m_systems;
    std::vector<DictionaryTable> m_tables;
    QMap<QString, std::vector<DictionaryField>> m_fields;
    bool m_failing = false;

private:
    // Reads m_systems without Checked: when the dictionary is failing, TablesOfSystem has already
    // thrown before it gets here.
    QString SystemName(const QString& id) const
    {
        for (const DictionarySystem& system : m_systems)
            if (system.id == id)
                return system.name;
        return QString();
    }
    // Hands back the very reference it was given, so the loops above run over the member without a
    // copy. Do not pass a temporary to it in the head of a range-based for.
    template <class T>
    const T& Checked(const T& value) const
    {
        if (m_failing)
            throw std::runtime_error("the dictionary cannot be reached");
        return value;
    }
};
