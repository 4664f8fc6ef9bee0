#pragma once
// The pivot grid saved as a report: one page holding the grid without its page labels (at most 9,999 rows
// and 255 columns), the titles in row 1. A cell is numeric when its source value is a number, except under
// the titles 年, 季, 月 and 日, which stay character; every other cell is character. The report is built under
// a temporary name beside the target and renamed over it: a failure leaves the old file as it was.
#include <QString>

class CPivotModel;

namespace PivotGridSaver {

inline constexpr int kMaxRows = 9999;
inline constexpr int kMaxColumns = 255;

// False when the report could not be written.
bool Save(const CPivotModel& model, const QString& path);

} // namespace PivotGridSaver
