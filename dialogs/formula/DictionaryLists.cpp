#include "dialogs/formula/DictionaryLists.h"

#include "dialogs/forms/ErpDictionary.h"
#include "dialogs/forms/MessageSeam.h"
#include "dialogs/formula/TableFieldTreeCtrl.h"
#include "model/StringTable.h"

#include <exception>
#include <stdexcept>

namespace {
constexpr int kDictionaryFailureId = 62243;

template <class Read>
void Guarded(IMessageSeam& messages, IErpDictionary* dictionary, Read read)
{
    try {
        if (!dictionary)
            throw std::runtime_error("no report dictionary");
        read(*dictionary);
    } catch (const std::exception&) {
        messages.Tell(LoadResString(kDictionaryFailureId));
    }
}
} // namespace

namespace DictionaryLists {

void FillSystemTree(CTableFieldTreeCtrl& tree, IErpDictionary* dictionary, IMessageSeam& messages)
{
    tree.clear();
    Guarded(messages, dictionary, [&](IErpDictionary& source) {
        const std::vector<SystemTableGroup> groups = BuildSystemTableTree(source.Systems(), source.AllTables());
        for (const SystemTableGroup& group : groups) {
            QTreeWidgetItem* system = tree.AddGroup(group.systemName);
            for (const QString& table : group.tableDefinitions)
                tree.AddItem(system, table);
        }
    });
}

void FillFieldList(QTreeWidget& list, IErpDictionary* dictionary, const QString& tableDefinition,
                   IMessageSeam& messages)
{
    list.clear();
    Guarded(messages, dictionary, [&](IErpDictionary& source) {
        for (const DictionaryField& field : source.FieldsOfTable(source.TableNameOf(tableDefinition))) {
            if (!IsBracketableDefinition(field.definition))
                continue;
            auto* row = new QTreeWidgetItem(&list, {field.definition});
            row->setData(0, kFieldNameRole, field.name);
            row->setData(0, kTableDefinitionRole, tableDefinition);
        }
    });
}

QString FieldNameOf(const QTreeWidgetItem& row)
{
    return row.data(0, kFieldNameRole).toString();
}

QString TableDefinitionOf(const QTreeWidgetItem& row)
{
    return row.data(0, kTableDefinitionRole).toString();
}

} // namespace DictionaryLists
