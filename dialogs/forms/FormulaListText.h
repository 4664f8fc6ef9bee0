#pragma once
// The formula list's text: the document's formula text split into lines, and the export of those lines to a
// text file or a batch-command file.
#include <QString>
#include <QStringList>

#include <optional>

namespace FormulaListText {

// The lines the list shows at most.
inline constexpr int kMaxListLines = 28001;

// The lines of `text`, split at CR LF, a lone CR or a lone LF; a break at the very end opens no line. At most
// `maxLines` lines when it is not negative.
QStringList SplitLines(const QString& text, int maxLines = -1);

enum class ExportForm
{
    Text,  // the lines as they are
    Batch, // each line as a "let" command
};

// The form an export path asks for by its extension, compared in lower case: "txt" or "shl"; none for any
// other.
std::optional<ExportForm> FormOfPath(const QString& path);

// Writes the byte-order mark FF FE and every line in UTF-16LE followed by CR LF, "let " in front of each
// in the batch form. The file appears only whole: false when it could not be written, the old file unchanged.
bool WriteExport(const QString& path, const QStringList& lines, ExportForm form);

} // namespace FormulaListText
