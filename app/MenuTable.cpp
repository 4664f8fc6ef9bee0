/*
 * Turns constant tables into the trees of the menu bars and context menus, and answers lookups of
 * a command's path, prompt and tooltip. A menu bar comes from one row table: the rows are filtered
 * by a menu bit, their paths split into parts, and drop-downs grown along the way down. A context
 * menu comes from a list of ids whose texts are looked up in that same row table first, so
 * renaming a main-menu item also renames its context entry. Prompts and tooltips live in a
 * separate table keyed by command id. No state is kept between calls, so they can come in any
 * order, and each build returns a fresh tree by value.
 */
#include "app/MenuTable.h"

#include "document/CommandIds.h"

#include <QStringList>

#include <algorithm>
#include <span>

namespace {

// One bit per menu, so that a row can belong to several menus at once; a new menu needs the next
// free power of two and a case in MenuBit.
constexpr int kNoReport = 1;
constexpr int kReport = 2;
// 1 | 2 = 3 covers the two standard menus only; the chart menus have bits of their own, so a row
// marked with this is absent from them (3 & 4 = 0).
constexpr int kBoth = kNoReport | kReport;
constexpr int kChartFrame = 4;
constexpr int kChartEdit = 8;
constexpr int kCharts = kChartFrame | kChartEdit;

// One line of a menu. The order of the rows is the order on screen, and a drop-down takes its
// place from the first of its rows that belongs to the menu being built.
struct MenuRow
{
    // Mask of the bits above; the row is used when it shares a bit with the requested menu.
    int menus;
    const char16_t* path; // parts joined by "/" ("\\/" inside a part); "-" as the last part: a separator
    // The command sent by the item, or 0 for a separator. An id may stand in several rows for
    // different menus, as 57650 does for the report and chart edit menus.
    int id;
};

namespace Id = CommandId;

// The menu tree of both menus, top to bottom. The orders follow the menus' own groups: file work first, then
// editing, formats, data, tools, windows and help.
constexpr MenuRow kRows[] = {
    {kBoth, u"文件(&F)/新建(&N)\tCtrl+N", Id::FileNew},
    {kBoth, u"文件(&F)/打开(&O)...\tCtrl+O", Id::FileOpen},
    {kReport, u"文件(&F)/关闭(&C)", Id::FileClose},
    {kReport, u"文件(&F)/保存(&S)\tCtrl+S", Id::FileSave},
    {kReport, u"文件(&F)/另存为(&A)...", Id::FileSaveAs},
    {kReport, u"文件(&F)/表页另存为(&G)...", Id::SavePageAs},
    {kReport, u"文件(&F)/文件口令(&W)...", Id::FilePassword},
    {kBoth, u"文件(&F)/-", 0},
    {kBoth, u"文件(&F)/其他格式(&T)/从XML导入(&I)...", 33324},
    {kBoth, u"文件(&F)/其他格式(&T)/转换成HTML(&H)...", 33325},
    {kReport, u"文件(&F)/其他格式(&T)/转换成PDF(&P)", 33357},
    {kReport, u"文件(&F)/其他格式(&T)/导出XML(&X)...", Id::ExportXml},
    {kBoth, u"文件(&F)/其他财务软件数据(&D)/导入(&I)...", 33257},
    {kReport, u"文件(&F)/其他财务软件数据(&D)/导出(&O)...", 33258},
    {kReport, u"文件(&F)/审计署接口/设置", Id::AuditSettings},
    {kBoth, u"文件(&F)/打开服务器文件(&V)...", 33358},
    {kBoth, u"文件(&F)/-", 0},
    {kBoth, u"文件(&F)/执行(&E)...", 33078},
    {kBoth, u"文件(&F)/常用批命令(&B)...", 33269},
    {kBoth, u"文件(&F)/命令窗(&M)", Id::CommandWindow},
    {kBoth, u"文件(&F)/自定义菜单(&U)...", 33268},
    {kBoth, u"文件(&F)/货币符号(&Y)...", 33228},
    {kBoth, u"文件(&F)/-", 0},
    {kReport, u"文件(&F)/页面设置(&U)...", Id::FilePageSetup},
    {kBoth, u"文件(&F)/打印设置(&R)...", Id::FilePrintSetup},
    {kReport, u"文件(&F)/打印预览(&V)", Id::FilePrintPreview},
    {kReport, u"文件(&F)/打印(&P)...\tCtrl+P", Id::FilePrint},
    {kReport, u"文件(&F)/数据套打(&F)", Id::PrintDataOnly},
    {kReport, u"文件(&F)/生成HTML(&H)", Id::ExportHtml},
    {kBoth, u"文件(&F)/-", 0},
    {kBoth, u"文件(&F)/最近文件", Id::FileMruFirst},
    {kBoth, u"文件(&F)/最近文件2", Id::FileMruFirst + 1},
    {kBoth, u"文件(&F)/最近文件3", Id::FileMruFirst + 2},
    {kBoth, u"文件(&F)/最近文件4", Id::FileMruFirst + 3},
    {kBoth, u"文件(&F)/-", 0},
    {kBoth, u"文件(&F)/退出(&X)", 57665},

    {kReport, u"编辑(&E)/撤消(&U)\tCtrl+Z", Id::EditUndo},
    {kReport, u"编辑(&E)/恢复(&R)\tCtrl+Y", Id::EditRedo},
    {kReport, u"编辑(&E)/-", 0},
    {kReport, u"编辑(&E)/剪切(&T)\tCtrl+X", Id::EditCut},
    {kReport, u"编辑(&E)/复制(&C)\tCtrl+C", Id::EditCopy},
    {kReport, u"编辑(&E)/粘贴(&P)\tCtrl+V", Id::EditPaste},
    {kReport, u"编辑(&E)/选择性粘贴(&S)...", Id::EditPasteSpecial},
    {kReport, u"编辑(&E)/清除(&A)\tDel", Id::EditClear},
    {kReport, u"编辑(&E)/全选(&L)", Id::SelectAll},
    {kReport, u"编辑(&E)/-", 0},
    {kReport, u"编辑(&E)/单元公式(&F)...", Id::DefineCellFormula},
    {kReport, u"编辑(&E)/区域填充(&E)/向下(&D)", Id::FillDown},
    {kReport, u"编辑(&E)/区域填充(&E)/向右(&R)", Id::FillRight},
    {kReport, u"编辑(&E)/区域填充(&E)/向上(&U)", Id::FillUp},
    {kReport, u"编辑(&E)/区域填充(&E)/向左(&L)", Id::FillLeft},
    {kReport, u"编辑(&E)/-", 0},
    {kReport, u"编辑(&E)/插入(&I)/行(&R)...", Id::InsertRows},
    {kReport, u"编辑(&E)/插入(&I)/列(&C)...", Id::InsertColumns},
    {kReport, u"编辑(&E)/插入(&I)/表页(&P)...", Id::InsertPages},
    {kReport, u"编辑(&E)/追加(&B)/行(&R)...", Id::AppendRows},
    {kReport, u"编辑(&E)/追加(&B)/列(&C)...", Id::AppendColumns},
    {kReport, u"编辑(&E)/追加(&B)/表页(&P)...", Id::AppendPages},
    {kReport, u"编辑(&E)/交换(&X)/行(&R)...", Id::SwapRows},
    {kReport, u"编辑(&E)/交换(&X)/列(&C)...", Id::SwapColumns},
    {kReport, u"编辑(&E)/交换(&X)/表页(&P)...", Id::SwapPages},
    {kReport, u"编辑(&E)/删除(&D)/行(&R)", Id::DeleteRows},
    {kReport, u"编辑(&E)/删除(&D)/列(&C)", Id::DeleteColumns},
    {kReport, u"编辑(&E)/删除(&D)/表页(&P)...", Id::DeletePages},
    {kReport, u"编辑(&E)/-", 0},
    {kReport, u"编辑(&E)/查找(&F)...", Id::Find},
    {kReport, u"编辑(&E)/替换(&H)...", Id::EditReplace},
    {kReport, u"编辑(&E)/定位(&M)...", Id::Locate},

    {kBoth, u"查看(&V)/常用工具条", 59392},
    {kReport, u"查看(&V)/格式工具条", 59399},
    {kBoth, u"查看(&V)/图表工具条", 59398},
    {kBoth, u"查看(&V)/状态栏", 59393},
    {kReport, u"查看(&V)/-", 0},
    {kReport, u"查看(&V)/格式\\/数据状态\tCtrl+D", Id::ToggleState},
    {kReport, u"查看(&V)/显示比例(&Z)...", Id::Zoom},
    {kReport, u"查看(&V)/显示风格(&S)...", Id::DisplayStyle},

    {kReport, u"格式(&S)/表尺寸(&Z)...", Id::TableSize},
    {kReport, u"格式(&S)/行高(&H)...", Id::RowHeight},
    {kReport, u"格式(&S)/列宽(&W)...", Id::ColumnWidth},
    {kReport, u"格式(&S)/单元属性(&E)...", Id::CellAttributes},
    {kReport, u"格式(&S)/单元风格(&Y)...", Id::CellStyle},
    {kReport, u"格式(&S)/组合单元(&C)...", Id::CombineCells},
    {kReport, u"格式(&S)/区域画线(&T)...", Id::DrawAreaLines},
    {kReport, u"格式(&S)/-", 0},
    {kReport, u"格式(&S)/可变区(&V)/设置(&S)...", Id::SetVarArea},
    {kReport, u"格式(&S)/可变区(&V)/取消(&C)", Id::CancelVarArea},
    {kReport, u"格式(&S)/套用格式(&A)...", Id::ApplyFormat},
    {kReport, u"格式(&S)/报表模板(&M)...", Id::ReportTemplate},
    {kReport, u"格式(&S)/自定义模板(&U)...", Id::CustomTemplate},
    {kBoth, u"格式(&S)/生成常用报表(&Q)", Id::CommonReports},
    {kReport, u"格式(&S)/-", 0},
    {kReport, u"格式(&S)/保护(&P)/格式加锁(&L)...", Id::FormatLock},
    {kReport, u"格式(&S)/保护(&P)/格式解锁(&U)", Id::FormatUnlock},
    {kReport, u"格式(&S)/保护(&P)/格式只读", Id::FormatReadOnly},
    {kReport, u"格式(&S)/保护(&P)/允许用户编辑区域", Id::ReadOnlyEditableCells},

    {kReport, u"数据(&D)/关键字(&K)/设置(&S)...", Id::SetKeyword},
    {kReport, u"数据(&D)/关键字(&K)/取消(&D)", Id::CancelKeyword},
    {kReport, u"数据(&D)/关键字(&K)/录入(&I) ...", Id::InputKeywords},
    {kReport, u"数据(&D)/关键字(&K)/偏移(&P)...", Id::KeywordOffset},
    {kReport, u"数据(&D)/-", 0},
    {kReport, u"数据(&D)/编辑公式(&F)/审核公式(&T)...", Id::EditAuditFormulas},
    {kReport, u"数据(&D)/编辑公式(&F)/舍位公式(&B)...", Id::EditRoundingFormulas},
    {kReport, u"数据(&D)/公式列表(&L)...", Id::FormulaList},
    {kReport, u"数据(&D)/审核(&C)", Id::AuditCheck},
    {kReport, u"数据(&D)/舍位平衡(&B)", Id::RoundingCheck},
    {kReport, u"数据(&D)/-", 0},
    {kReport, u"数据(&D)/整表重算(&A)", Id::RecalcTable},
    {kReport, u"数据(&D)/表页重算(&P)", Id::RecalcPage},
    {kReport, u"数据(&D)/表页不计算(&N)", Id::PageNoCalc},
    {kReport, u"数据(&D)/计算时提示选择账套(&Q)", Id::AskAccountSetOnCalc},
    {kReport, u"数据(&D)/-", 0},
    {kReport, u"数据(&D)/排序(&S)/表页(&P)...", Id::SortPages},
    {kReport, u"数据(&D)/排序(&S)/可变区(&G)...", Id::SortVarArea},
    {kReport, u"数据(&D)/汇总(&T)/表页(&P)...", Id::TableConsolidation},
    {kReport, u"数据(&D)/汇总(&T)/可变区(&G)...", Id::VarAreaConsolidation},
    {kReport, u"数据(&D)/透视(&D)", Id::Pivot},
    {kReport, u"数据(&D)/数据采集(&D)...", Id::DataCollection},

    {kBoth, u"工具(&T)/文件管理器(&F)", 33340},
    {kReport, u"工具(&T)/图表窗口(&C)", 33024},
    {kReport, u"工具(&T)/强制分页", Id::ForcePageBreak},
    {kReport, u"工具(&T)/显示分页(&W)", Id::ShowPageBreaks},
    {kReport, u"工具(&T)/取消全部分页(&R)", Id::ClearPageBreaks},
    {kReport, u"工具(&T)/标准的数据接口转换程序", Id::InterfaceProgram},
    {kBoth, u"工具(&T)/-", 0},
    {kBoth, u"工具(&T)/发送和接收(&M)/发送(&S)", 33265},
    {kBoth, u"工具(&T)/发送和接收(&M)/接收(&R)", 33266},
    {kBoth, u"工具(&T)/发送和接收(&M)/设置(&T)...", 33267},
    {kBoth, u"工具(&T)/合并报表(&H)/下载或接收(&D)", 33334},
    {kBoth, u"工具(&T)/合并报表(&H)/上报(&U)", 33335},
    {kBoth, u"工具(&T)/定时任务(&K)...", Id::ScheduledTasks},
    {kBoth, u"工具(&T)/-", 0},
    {kBoth, u"工具(&T)/计算器\tF9", 33077},
    {kBoth, u"工具(&T)/字处理", 33091},
    {kBoth, u"工具(&T)/DOS文件转换", 33261},
    {kBoth, u"工具(&T)/二次开发", 33209},
    {kBoth, u"工具(&T)/-", 0},
    {kBoth, u"工具(&T)/选项(&O)...", 33352},

    {kReport, u"窗口(&W)/层叠(&C)", 57650},
    {kReport, u"窗口(&W)/平铺(&T)", 57651},
    {kReport, u"窗口(&W)/排列图标(&A)", Id::WindowArrange},
    {kReport, u"窗口(&W)/拆分窗口", Id::WindowSplit},

    {kBoth, u"帮助(&H)/帮助主题(&H)\tF1", Id::Help},
    {kBoth, u"帮助(&H)/业务函数帮助(&F)", 33353},
    {kBoth, u"帮助(&H)/日积月累...", 33231},
    {kBoth, u"帮助(&H)/网上Tarvik", 33272},
    {kBoth, u"帮助(&H)/-", 0},
    {kBoth, u"帮助(&H)/关于ZAQ报表(&A)...", 57664},

    // The chart menus.
    {kChartFrame, u"图表(&F)/打开(&O)...", 33042},
    {kChartFrame, u"图表(&F)/删除(&D)", 33031},
    {kChartFrame, u"图表(&F)/-", 0},
    {kChartFrame, u"图表(&F)/退出图表窗口(&X)", 33034},
    {kCharts, u"编辑(&E)/主标题(&T)...", 33008},
    {kCharts, u"编辑(&E)/X轴标题(&X)...", 33009},
    {kCharts, u"编辑(&E)/Y轴标题(&Y)...", 33010},
    {kCharts, u"编辑(&E)/标题字体...", 33225},
    {kCharts, u"编辑(&E)/-", 0},
    {kCharts, u"编辑(&E)/改变图表的行列序列组", 33013},
    {kCharts, u"编辑(&E)/定义数据组(&M)...", 33036},
    {kCharts, u"编辑(&E)/用上一组数据作图", 33229},
    {kCharts, u"编辑(&E)/用下一组数据作图", 33230},
    {kCharts, u"格式(&S)/普通直方图(&A)", 33014},
    {kCharts, u"格式(&S)/求和直方图(&B)", 33015},
    {kCharts, u"格式(&S)/堆积直方图(&C)", 33016},
    {kCharts, u"格式(&S)/成组直方图(&D)", 33017},
    {kCharts, u"格式(&S)/普通折线图(&E)", 33018},
    {kCharts, u"格式(&S)/成组折线图(&F)", 33019},
    {kCharts, u"格式(&S)/普通面积图(&G)", 33021},
    {kCharts, u"格式(&S)/普通圆饼图(&H)", 33020},
    {kCharts, u"格式(&S)/立体直方图(&I)", 33022},
    {kCharts, u"格式(&S)/立体成组直方图(&J)", 33023},
    {kChartEdit, u"窗口(&W)/层叠(&C)", 57650},
    {kChartEdit, u"窗口(&W)/平铺(&T)", 57651},
    {kCharts, u"帮助(&H)/帮助主题(&H)\tF1", Id::Help},
};

// An id with a text, shared by two tables that read the text differently: as a menu caption in
// one, as prompt and tooltip in the other.
struct CommandStringRow
{
    int id;
    // For the command strings the tooltip part may be absent: the row of 33034 holds a prompt and
    // no "\n", so its tooltip is empty.
    const char16_t* text;
};

// Commands of the context menus that no main menu holds, with their texts.
constexpr CommandStringRow kContextOnlyTexts[] = {
    {Id::InsertChartFromArea, u"插入图表"},
    {Id::DrillToLedger, u"联查明细账(&L)"},
    {Id::ObjectPrintPreview, u"对象打印预览(&V)"},
    {Id::ObjectPrint, u"对象打印(&P)..."},
    {33241, u"置于顶层(&F)"},
    {33243, u"置于底层(&B)"},
    {57860, u"属性(&R)..."},
    {33259, u"外观(&O)..."},
};

// The context menus' entries in order; 0 is a separator.
constexpr int kObjectContextEntries[] = {
    Id::EditCut, Id::EditCopy, Id::EditPaste, Id::EditClear, 0, Id::ObjectPrintPreview, Id::ObjectPrint, 0,
    33241, 33243, 0, 57860, 33259,
};
// The separators are written for the full list. Entries that a state leaves out can make two of
// them adjacent or put one at the end, which BuildContextMenu tidies, so no separate list per
// state is needed.
constexpr int kReportContextEntries[] = {
    Id::EditCut, Id::EditCopy, Id::EditPaste, Id::EditClear, 0, Id::RowHeight, Id::ColumnWidth,
    Id::CellAttributes, Id::CombineCells, Id::ApplyFormat, 0, Id::Find, Id::Locate, 0, Id::DrillToLedger,
    Id::InsertChartFromArea,
};
// The entries each state leaves out.
constexpr int kLeftOutInDataState[] = {Id::RowHeight, Id::ColumnWidth, Id::CellAttributes, Id::CombineCells,
                                       Id::ApplyFormat};
// These two lists are applied to the object menu as well, but none of its entries is named in
// them, so that menu looks the same in both states. Adding one of its commands here would change
// it too.
constexpr int kLeftOutInFormatState[] = {Id::DrillToLedger, Id::Locate, Id::Find, Id::InsertChartFromArea};

// The commands' strings: the prompt of pane 0, "\n", the tooltip.
constexpr CommandStringRow kCommandStrings[] = {
    {Id::FileNew, u"建立新报表\n新建"},
    {Id::FileOpen, u"打开一个已有的报表\n打开"},
    {Id::FileClose, u"关闭当前报表\n关闭"},
    {Id::FileSave, u"保存当前报表\n保存"},
    {Id::FileSaveAs, u"以新文件名保存当前报表\n另存为"},
    {33332, u"从XML表格文件导入新报表\n导入XML表格"},
    {Id::FilePrint, u"打印当前报表\n打印"},
    {Id::FilePrintPreview, u"显示整页打印效果\n打印预览"},
    {Id::EditUndo, u"撤消上一次操作\n撤消"},
    {Id::EditRedo, u"恢复撤消的操作\n恢复"},
    {Id::EditCut, u"剪切选中区域并放到剪贴板\n剪切"},
    {Id::EditCopy, u"复制选中区域并放到剪贴板\n复制"},
    {Id::EditPaste, u"插入剪贴板内容\n粘贴"},
    {Id::EditPasteSpecial, u"以选定的格式插入剪贴板内容\n选择性粘贴"},
    {Id::DefineCellFormula, u"定义单元公式\n单元公式"},
    {Id::Bold, u"粗体\n粗体"},
    {Id::Italic, u"斜体\n斜体"},
    {Id::Underline, u"下划线\n下划线"},
    {Id::AlignLeft, u"左对齐\n左对齐"},
    {Id::AlignCenter, u"居中\n居中"},
    {Id::AlignRight, u"右对齐\n右对齐"},
    {Id::FewerDecimals, u"减少小数位数\n减少小数位"},
    {Id::MoreDecimals, u"增加小数位数\n增加小数位"},
    {Id::RecalcTable, u"重新计算全部表页\n整表重算"},
    {Id::RecalcPage, u"重新计算当前表页\n表页重算"},
    {Id::ToggleState, u"在格式状态和数据状态之间切换\n格式/数据状态"},
    {Id::CommonReports, u"打开与账套行业匹配的模版\n生成常用报表"},
    {Id::CommandWindow, u"打开或关闭命令窗\n命令窗"},
    {33078, u"执行批命令文件或装入菜单文件\n执行"},
    {33340, u"显示或隐藏文件管理器\n文件管理器"},
    {33352, u"设置系统选项\n选项"},
    {Id::Help, u"显示帮助主题\n帮助"},
    {57665, u"退出系统\n退出"},
    {59392, u"显示或隐藏常用工具条\n常用工具条"},
    {59399, u"显示或隐藏格式工具条\n格式工具条"},
    {59398, u"显示或隐藏图表工具条\n图表工具条"},
    {59393, u"显示或隐藏状态栏\n状态栏"},
    {33034, u"关闭图表窗口"},
    {33013, u"改变图表的行列序列组"},
    {33027, u"显示上一个图表"},
    {33028, u"显示下一个图表"},
    {33029, u"显示第一个图表"},
    {33030, u"显示最后一个图表"},
    {33229, u"用上一组数据作图"},
    {33230, u"用下一组数据作图"},
};

// Reads up to the terminating zero, so the table texts need no stored length.
QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// The text of `id` in `rows`, empty when it has none.
QString TextIn(std::span<const CommandStringRow> rows, int id)
{
    // Takes the first row with the id; a second row for the same id in one table would never be
    // seen.
    const auto row = std::ranges::find(rows, id, &CommandStringRow::id);
    return row == rows.end() ? QString() : Text(row->text);
}

// The parts of a menu path: "/" separates, "\/" stays inside a part.
QStringList PathParts(const QString& path)
{
    // For example, the path written "查看(&V)/格式\\/数据状态\tCtrl+D" in the table gives two parts,
    // "查看(&V)" and "格式/数据状态\tCtrl+D". The shortcut after the tab stays in the last part.
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < path.size(); ++i) {
        // Tested before the plain slash, so that an escaped one does not split the part. A
        // backslash followed by anything else, or at the very end, is kept as an ordinary
        // character.
        if (path.at(i) == u'\\' && i + 1 < path.size() && path.at(i + 1) == u'/') {
            part += u'/';
            // Steps over the slash just added; otherwise the next round would take it for a
            // separator.
            ++i;
        } else if (path.at(i) == u'/') {
            parts.push_back(part);
            part.clear();
        } else {
            part += path.at(i);
        }
    }
    // The last part has no slash after it and is added here, even when empty. The list therefore
    // holds at least one part, which is what lets the callers use last() without a check.
    parts.push_back(part);
    return parts;
}

// Maps a menu id to its single bit in the row masks.
int MenuBit(int menu)
{
    switch (menu) {
    case CMenuTable::kReportMenu:
        return kReport;
    case CMenuTable::kChartFrameMenu:
        return kChartFrame;
    case CMenuTable::kChartEditMenu:
        return kChartEdit;
    // Any id not named above counts as the menu without a report, so an unknown id yields that
    // menu rather than an empty one.
    default:
        return kNoReport;
    }
}

bool InMenu(const MenuRow& row, int menu)
{
    return (row.menus & MenuBit(menu)) != 0;
}

// The child of `parent` with the text `text`, made as a drop-down when missing.
CMenuTable::Node& PopupOf(std::vector<CMenuTable::Node>& parent, const QString& text)
{
    // The whole text must match, mnemonic included: a row spelling "文件(&F)" differently would open
    // a second drop-down beside the first. Only popups are considered, so a command with the same
    // text is not taken for one.
    for (CMenuTable::Node& node : parent) {
        if (node.IsPopup() && node.text == text)
            return node;
    }
    // Adding a node may move the vector's elements, so a reference returned earlier for this same
    // vector must not be used after this call.
    parent.push_back(CMenuTable::Node{text, 0, {}});
    return parent.back();
}

// The text of command `id` in a menu: its main-menu item's text, else its context-menu text.
QString EntryText(int id)
{
    // Menu bits are ignored and the first row with the id wins, so a command held by several menus
    // gets the text of its topmost row. The shortcut is part of the result: EditCut gives
    // "剪切(&T)\tCtrl+X". Separator rows have id 0, so the id passed in must not be 0.
    for (const MenuRow& row : kRows) {
        if (row.id == id)
            return PathParts(Text(row.path)).last();
    }
    // Reached by commands such as DrillToLedger that no row of the menu tree holds. An id missing
    // here too gives an empty text, so a new context-only command needs its row in this table.
    return TextIn(kContextOnlyTexts, id);
}

} // namespace

// Works in one pass: entries that the state leaves out are skipped, and separators are added only
// where they still divide something.
std::vector<CMenuTable::Node> CMenuTable::BuildContextMenu(int menu, bool dataState)
{
    // Every value other than the object menu's id selects the report entries. The spans only view
    // the constant arrays, whose different lengths would otherwise keep them from sharing one
    // variable.
    const std::span<const int> entries = menu == kObjectContextMenu ? std::span<const int>(kObjectContextEntries)
                                                                    : std::span<const int>(kReportContextEntries);
    const std::span<const int> leftOut = dataState ? std::span<const int>(kLeftOutInDataState)
                                                   : std::span<const int>(kLeftOutInFormatState);
    std::vector<Node> nodes;
    for (int id : entries) {
        // A separator is dropped at the start or right after another one. In data state the five
        // format entries vanish from the report menu, and the separator that followed them is
        // skipped because the one after EditClear is already there.
        if (id == 0) {
            if (!nodes.empty() && !nodes.back().IsSeparator())
                nodes.push_back(Node{});
        } else if (std::ranges::find(leftOut, id) == leftOut.end()) {
            nodes.push_back(Node{EntryText(id), id, {}});
        }
    }
    // In format state Find, Locate, DrillToLedger and InsertChartFromArea are left out, so the
    // separator after ApplyFormat ends up last and is removed here.
    if (!nodes.empty() && nodes.back().IsSeparator())
        nodes.pop_back();
    return nodes;
}

// Drop-downs are made on demand by the rows that pass the filter, so a menu never shows an empty
// one: without a report no row under "编辑(&E)" qualifies and that drop-down is missing. Separators
// are taken as they stand, unlike in a context menu, so their masks must suit the rows around
// them.
std::vector<CMenuTable::Node> CMenuTable::Build(int menu)
{
    std::vector<Node> top;
    for (const MenuRow& row : kRows) {
        if (!InMenu(row, menu))
            continue;
        const QStringList parts = PathParts(Text(row.path));
        // Starts again from the top for every row. The pointer stays valid during the descent
        // because each step adds only to the vector it is leaving, never to one higher up.
        std::vector<Node>* level = &top;
        // Stops before the last part, which is the item itself. "文件(&F)/其他格式(&T)/转换成PDF(&P)" walks
        // through two drop-downs and leaves level at the children of the second.
        for (qsizetype i = 0; i + 1 < parts.size(); ++i)
            level = &PopupOf(*level, parts.at(i)).children;
        // The "-" of a separator's path is not used as a text; the id 0 alone decides, and an
        // empty node stands for the line.
        if (row.id == 0)
            level->push_back(Node{});
        else
            level->push_back(Node{parts.last(), row.id, {}});
    }
    return top;
}

// Finds where a command sits in one given menu, so the same id can have different paths in
// different menus.
QString CMenuTable::PathOf(int menu, int id)
{
    for (const MenuRow& row : kRows) {
        // Joining turns an escaped slash into a plain one, and the cut at the tab drops the
        // shortcut: ToggleState gives "查看(&V)/格式/数据状态". Such a result is for display or
        // comparison; splitting it again at "/" would give three parts instead of two. Mnemonics
        // stay in.
        if (row.id == id && InMenu(row, menu))
            return PathParts(Text(row.path)).join(u'/').section(u'\t', 0, 0);
    }
    // Also the answer for a command that exists but is not in this menu, such as FileSave in the
    // menu without a report.
    return QString();
}

// Returns both halves unsplit, or an empty string for a command without a row; PromptOf and
// TooltipOf then return empty strings as well.
QString CMenuTable::CommandString(int id)
{
    return TextIn(kCommandStrings, id);
}

// The half before the line break, or the whole string when there is none.
QString CMenuTable::PromptOf(int id)
{
    return CommandString(id).section(u'\n', 0, 0);
}

// The half after the line break, cut to the maximum length; empty when the string has only a
// prompt.
QString CMenuTable::TooltipOf(int id)
{
    return CommandString(id).section(u'\n', 1, 1).left(kMaxTooltipLength);
}

// Adds the current number of decimals to the tooltips of the two decimals commands; other commands
// get their plain tooltip.
QString CMenuTable::DecimalsTooltip(int id, int decimals)
{
    QString tip = TooltipOf(id);
    // With 2 decimals MoreDecimals gives "增加小数位(位数:2)"; zero or a negative count adds nothing. The
    // suffix is appended after TooltipOf has cut the text, so it does not count towards the
    // maximum length.
    if ((id == CommandId::FewerDecimals || id == CommandId::MoreDecimals) && decimals > 0)
        tip += QStringLiteral("(位数:%1)").arg(decimals);
    return tip;
}

// One menu entry serves for setting and removing a break, and its text names what the command
// would do next. The false case repeats the caption of the ForcePageBreak row, so the two must be
// changed together.
QString CMenuTable::ForcedBreakText(bool afterForcedBreak)
{
    return afterForcedBreak ? QStringLiteral("撤消分页") : QStringLiteral("强制分页");
}

// True means the window is still in one piece, so the entry offers to split it; false offers to
// undo the split. The true case matches the caption in the WindowSplit row.
QString CMenuTable::SplitWindowText(bool splitIntoOne)
{
    return splitIntoOne ? QStringLiteral("拆分窗口") : QStringLiteral("撤消拆分窗口");
}
