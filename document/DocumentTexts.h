#pragma once
// The string-table ids of the texts the report document shows.
#include "model/MessageIds.h"

namespace DocumentText {

inline constexpr int kChartWindowOpen = 62439;      // 关闭本报表的图形窗口后，才能关闭本窗口
inline constexpr int kReady = 62475;                // 准备
inline constexpr int kClearFailed = 62477;          // 删除公式失败！
inline constexpr int kDrawFailed = 62478;           // 区域画线失败！
inline constexpr int kInsertRowsFailed = 62479;     // 插入行失败！
inline constexpr int kInsertColumnsFailed = 62480;  // 插入列失败！
inline constexpr int kTableSizeFailed = 62481;      // 设置表尺寸错误！
inline constexpr int kSetVarAreaFailed = 62482;     // 设置可变区失败！
inline constexpr int kCancelVarAreaFailed = 62483;  // 取消可变区失败！
inline constexpr int kNoVarArea = 62484;            // 不存在可变区！
inline constexpr int kVarAreaExists = 62485;        // 已经存在可变区！请调用VARSIZE命令！
inline constexpr int kResizeVarAreaFailed = 62486;  // 重新设置可变区失败！
inline constexpr int kNoVarAreaForSize = 62487;     // 不存在可变区！请调用VAREA命令！
inline constexpr int kColumnWidthFailed = 62488;    // 设置列宽失败！
inline constexpr int kRowHeightFailed = 62489;      // 设置行高失败！
inline constexpr int kSetRowHeightFailed = 62493;   // 设置行高错误！
inline constexpr int kSetColumnWidthFailed = 62494; // 设置列宽错误！
inline constexpr int kUnitNameCaption = 62500;      // "单位名称: " ... 62505 " 日"
inline constexpr int kYearPattern = 62506;          // xxxx 年 ... 62509 xx 日
inline constexpr int kCockpitNoDesign = 62514;      // 管理驾驶舱！不能进入格式设计！
inline constexpr int kConsClientDesign = 62515;     // 合并报表客户端文件！行列的变动 ...
inline constexpr int kWrongFormatPassword = 62516;  // 口令错误！不能进入格式设计！
inline constexpr int kOpenTableFailed = 62609;      // 打开表失败
inline constexpr int kReadOnlySuffix = 62611;       // -只读
inline constexpr int kLockedSuffix = 62612;         // -加锁
inline constexpr int kEmbeddingUpdated = 62613;     // 更新Zaq电子表对象!
inline constexpr int kInUseSaveAs1 = 62614;         // 此文件他人正在使用或为只读状态\n
inline constexpr int kInUseSaveAs2 = 62615;         //    按确定将保存为另一文件
inline constexpr int kSaveFilter = 62616;           // 报表文件(*.rep)|*.rep|...
inline constexpr int kSaveOnePageWarning = 62617;   // 警告!!! 所有格式信息将丢失,此功能仅保存当前页 ...
inline constexpr int kSaveNoFormatWarning = 62618;  // 警告!!! 所有格式信息将丢失 ...
inline constexpr int kConversionFailed = MessageId::kConversionFailed;
inline constexpr int kInvalidReport1 = 62623;       // 无效的REP文件,请检查文件版本或
inline constexpr int kInvalidReport2 = 62624;       // 是否被破坏!
inline constexpr int kTooManyFiles = 62625;         // 打开文件个数超过限制！
inline constexpr int kOpenFailed = 62626;           // 打开文件失败
inline constexpr int kOpenException = 62627;        // 打开文件失败
inline constexpr int kCreateFailed = 62628;         // 创建文件失败！
inline constexpr int kSaveFailed = MessageId::kSaveFailed;
inline constexpr int kSaveAs = 62462;               // 另存为
inline constexpr int kNoFormulaInVarArea = 62511; // 不能在可变区内输入公式！
inline constexpr int kSetFormulaFailed = 62513;   // 输入公式失败！
inline constexpr int kEditClearFailed = 63154;    // 清除失败
inline constexpr int kAskEnlargeForFormula = 63202; // 公式单元超出表,是否扩大当前表?
inline constexpr int kAskContinueImport = 63203;  // 有错误公式,是否继续导入?
inline constexpr int kCalculating = 62718;          // 正在计算！
inline constexpr int kCalculated = MessageId::kCalculated;
inline constexpr int kPageNotCalculated = 62720;    // 当前表页已设置了<不计算标志>！
inline constexpr int kAskCalculatePage = 62721;     // 此操作将取消当前表页的不计算标志，是否计算当前表页？
inline constexpr int kAskRecalcTable = 62717;       // 是否确定全表重算？
inline constexpr int kChartInFormatState = 62722;   // 格式状态下不能创建图表对象
inline constexpr int kFormatPageTitle = 62723;      // 格式页
inline constexpr int kPageSaveAsTitle = 62724;      // 第%d页另存为
inline constexpr int kTargetOpen = 63033;           // 目标文件已打开不能覆盖!
inline constexpr int kDateCaption = 63246;          // 日期
inline constexpr int kOperationNames = 63208;       // the read-only operations' names: see CZaqsDoc
inline constexpr int kOperationReadOnly = 63241;    // 此操作只读
inline constexpr int kFormatNotSupported = 62976;   // 文件格式不支持!
inline constexpr int kExportSetFilter = 62559;      // 初始化文件 (*.ini)|*.ini||
inline constexpr int kExportSetTitle = 62772;       // 报表导出

// Texts of our own.
inline constexpr int kSaveChanges = 64200;          // 是否保存对%1的修改？
inline constexpr int kDialogCancelled = 64201;      // 无窗口运行：对话框%1按“取消”处理。
inline constexpr int kItemsFollowUnknownObject = 64380; // 其后有不能识别的对象，不能删除或移动！
inline constexpr int kChartAreaInvalid = 64381;     // 图表数据区域无效

} // namespace DocumentText
