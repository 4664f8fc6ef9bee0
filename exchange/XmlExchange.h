#pragma once
// The XML exchange format of the suite's web edition (root "izaq_export"): one report's format, the values of
// chosen pages, its cell formulas and its keyword values. ExportReportToXml writes it with QXmlStreamWriter
// (attributes in the format's order, through a temporary file and a rename); ImportReportFromXml reads it with
// pugixml in two passes, the format pass (mode 10000) and the data pass (any other mode). The reader takes no
// document type declaration and expands no entity, and refuses files above kMaxFileBytes.
#include <QString>

#include <functional>
#include <vector>

class CTable;

namespace XmlExchange {

inline constexpr int kFormatPass = 10000;
inline constexpr qint64 kMaxFileBytes = qint64(256) * 1024 * 1024;

// The answers of the export settings dialog.
struct ExportSettings
{
    bool data = true;
    bool format = true;
    bool formula = true;
    bool allPages = false;
    std::vector<int> pages; // chosen pages in list order; none: page 1
};
// Shows the settings dialog for the table; false on Cancel. The window layer installs the dialog; without one
// the defaults are taken (everything, page 1).
using SettingsAsker = std::function<bool(CTable& table, ExportSettings& settings)>;
void SetSettingsAsker(SettingsAsker asker);

// Writes the report open at `reportPath` to `targetPath` after the settings dialog; 1, also after Cancel (then
// nothing is written), or 0 when a cell could not be mapped or the report is not open.
[[nodiscard]] int ExportReportToXml(const QString& targetPath, const QString& reportPath);
// The writer itself, without the dialog: 1 written, 0 not.
[[nodiscard]] int WriteReport(CTable& table, const QString& reportPath, const ExportSettings& settings, const QString& targetPath);

// The file the next XML import reads (set by the main frame's import commands).
void SetPendingImportPath(const QString& path);
QString PendingImportPath();

// One pass over the file at `path` into `table`; 1 when it ran to its end, 0 when it stopped on an error.
[[nodiscard]] int ImportReportFromXml(CTable& table, const QString& path, int mode);

} // namespace XmlExchange
