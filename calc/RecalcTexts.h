#pragma once
// The status texts of the formula check and the recalculations, by their string-table ids.
#include "model/MessageIds.h"

#include <QString>
#include <QStringList>

namespace RecalcText {
inline constexpr int kStopHint = 62747;       // "[按Esc键终止计算]"
inline constexpr int kCheckProgress = 62748;  // "正在检查公式请稍等,已经完成%d%%,%s"
inline constexpr int kCheckStopped = 62749;   // "公式检查被终止！"
inline constexpr int kCheckDone = 62750;      // "检查公式已经完成"
inline constexpr int kAskRecalcPage = 62751;  // "是否重算第%d页？"
inline constexpr int kPageProgress = 62752;   // "正在计算第%d页,已经完成%d%%  %s　"
inline constexpr int kTableProgress = 62753;  // "正在计算第%d页,共%d页,已经完成%d%%,  %s"
inline constexpr int kAskStop = 62604;        // "确认是否终止当前计算？"
inline constexpr int kCalcDone = MessageId::kCalculated;
inline constexpr int kCellFormula = MessageId::kCellFormula;

// The text of `id` with its %d and %s marks filled in order and "%%" made "%".
QString Format(int id, const QStringList& values);
} // namespace RecalcText
