#pragma once
// The check a report passes before it opens in a window: a report with a file password opens only for the
// user who gives it. Batch runs pass the same check where their commands open reports.
#include <QString>

// True when `path` is no report file, or a report without a file password, or the user gave its password in
// the file-password prompt; false when the prompt was cancelled or the report cannot be read.
[[nodiscard]] bool ReportFilePasswordGiven(const QString& path);
