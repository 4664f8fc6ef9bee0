#pragma once
// What the condition dialogs share: the six relations their operator combos list, the page keywords in their
// order, and one comparison composed of a field, a relation and a value, the value put between double quotes
// where the field asks for it and refused when it cannot stand between them.
#include "dialogs/forms/DialogControls.h"

#include <QStringList>

#include <array>
#include <optional>

namespace ConditionComposer {

// "<", "<=", "<>", "=", ">", ">=".
const QStringList& Relations();
// The names of the keywords whose flag is set, in the order 单位名称, 单位编号, 年, 季, 月, 日.
QStringList KeywordNames(const std::array<bool, 6>& flags);
// The position of `name` in that order (0 单位名称 ... 5 日), -1 for any other name.
int KeywordIndex(const QString& name);
// Whether the values of the field `name` go between quotes: unit names and numbers.
bool IsQuotedKeyword(const QString& name);

// "field relation value" of three controls; nothing when a part is empty, or after the refusal of a value to
// quote that holds a quote or a line break (its box shown, the value focused).
std::optional<QString> Comparison(IDialogControls& controls, int fieldId, int relationId, int valueId,
                                  bool quoted);

} // namespace ConditionComposer
