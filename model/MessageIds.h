#pragma once
// String ids of the messages that more than one part of the core shows: each id has its name here once. An id
// that only one file shows stays beside its use.

namespace MessageId {
inline constexpr int kNoActiveReport = 61891;       // "没有活动的报表"
inline constexpr int kExpressionTooComplex = 61893; // "表达式太复杂！"
inline constexpr int kNoVarArea = 61897;            // "表中没有可变区"
inline constexpr int kDataType = 61900;             // "数据类型错误！"
inline constexpr int kBadRecordCondition = 61910;   // "从记录错误！"
inline constexpr int kCannotOpenReport = 61938;     // "无法打开报表！"
inline constexpr int kInvalidArea = 61944;          // "指定的区域无效！"
inline constexpr int kConversionFailed = 62620;     // "转换不成功！请检查文件版本或使用DOS文件转换工具。"
inline constexpr int kSaveFailed = 62629;           // "保存文件失败！"
inline constexpr int kPageSortFailed = 62678;       // "表页排序失败！"
inline constexpr int kRecordSortFailed = 62681;     // "可变区排序失败！"
inline constexpr int kCalculated = 62719;           // "计算完毕！"
inline constexpr int kCellFormula = 62874;          // "单元公式："
inline constexpr int kUseDataState = 62963;         // "请到数据状态使用本命令！"
} // namespace MessageId
