#pragma once
// What the SQL and condition wizards show of the report dictionary: the tree of systems and tables, and the
// fields of a chosen table (the field's definition shown, its name and its table's definition kept as data).
// A dictionary that fails shows "业务数据库问题，请与系统管理员或支持人员联系" and leaves the list empty.
#include <QString>

class CTableFieldTreeCtrl;
class IErpDictionary;
class IMessageSeam;
class QTreeWidget;
class QTreeWidgetItem;

namespace DictionaryLists {
inline constexpr int kFieldNameRole = Qt::UserRole + 2;
inline constexpr int kTableDefinitionRole = Qt::UserRole + 3;

void FillSystemTree(CTableFieldTreeCtrl& tree, IErpDictionary* dictionary, IMessageSeam& messages);
void FillFieldList(QTreeWidget& list, IErpDictionary* dictionary, const QString& tableDefinition,
                   IMessageSeam& messages);

QString FieldNameOf(const QTreeWidgetItem& row);
QString TableDefinitionOf(const QTreeWidgetItem& row);
} // namespace DictionaryLists
