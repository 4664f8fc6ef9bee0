#pragma once
// The fixed area-definition files that four audit-office lists get when they have none: the three budget
// lists take one report column each (rows 4 to 50) after the year and period, and the statement of changes
// in owners' equity takes its title cells and item areas. Each is one Area element; a range may also be a
// keyword word ("年", "月", "单位名称") that the export replaces with the page's keyword.
#include "model/AuditFlavour.h"

#include <QString>

#include <utility>
#include <vector>

namespace AuditDefaultAreaFiles {

using Cells = std::vector<std::pair<QString, QString>>; // column name, range

// True for the four lists with a fixed default file.
bool HasFixedDefault(const QString& listName, AuditFlavour flavour = AuditFlavour::Program);
// The cells of that file in order; empty for any other list.
Cells FixedDefault(const QString& listName, AuditFlavour flavour = AuditFlavour::Program);
// Writes the fixed default file of the list at `path` (through a temporary file and a rename); false when
// the list has none or the file could not be written.
[[nodiscard]] bool WriteFixedDefault(const QString& listName, const QString& path, AuditFlavour flavour = AuditFlavour::Program);

} // namespace AuditDefaultAreaFiles
