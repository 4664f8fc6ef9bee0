#pragma once
// The program's standard menus, built from one table of command ids: menu 128 while no report is open, menu
// 129 while a report window is active, 222 in the chart frame and 419 while a chart is edited over the sheet. Each row names the item's path in the menu tree ("文件(&F)/打开(&O)...")
// and the menus that carry it; a row with id 0 is a separator. The tree is built here, without windows, and the
// main frame turns it into a menu bar. The prompt and tooltip of a command ("prompt\ntooltip", as the string
// table has them) come from the same place.
#include <QString>

#include <vector>

class CMenuTable
{
public:
    static constexpr int kNoReportMenu = 128;
    static constexpr int kReportMenu = 129;
    // The chart frame's menu and the chart menu of a chart edited over the sheet.
    static constexpr int kChartFrameMenu = 222;
    static constexpr int kChartEditMenu = 419;
    // The report view's context menus: the object menu while an item is selected, else the report menu.
    static constexpr int kObjectContextMenu = 102;
    static constexpr int kReportContextMenu = 115;
    static constexpr int kMaxTooltipLength = 80;

    // One node of a built menu: a drop-down (children, id 0), an item (id) or a separator (id 0, no text).
    struct Node
    {
        QString text;          // "打开(&O)...\tCtrl+O"
        int id = 0;
        std::vector<Node> children;

        bool IsSeparator() const { return id == 0 && text.isEmpty(); }
        bool IsPopup() const { return id == 0 && !text.isEmpty(); }
    };

    // The top-level drop-downs of menu 128, 129, 222 or 419, in order.
    static std::vector<Node> Build(int menu);

    // The entries of context menu 102 or 115 as the view's state shows it: data state leaves out the format
    // commands (row height, column width, cell attributes, combine, apply format), format state the data ones.
    // An entry has the text its command has in the main menus.
    static std::vector<Node> BuildContextMenu(int menu, bool dataState);

    // The path of an item in menu `menu` ("文件(&F)/打开(&O)..."), empty when the menu has no such item.
    static QString PathOf(int menu, int id);

    // The command's string ("prompt\ntooltip"), empty for a command that has none.
    static QString CommandString(int id);
    // Pane 0's prompt: the first part of the command's string.
    static QString PromptOf(int id);
    // The tooltip: the second part, at most 80 characters.
    static QString TooltipOf(int id);
    // The tooltip of 33283 (fewer decimals) and 33284 (more decimals) carries the selection's decimals
    // ("(位数:%d)") when there are any.
    static QString DecimalsTooltip(int id, int decimals);

    // The text of 33285 in the tools menu: "撤消分页" when the selection starts right after a forced break.
    static QString ForcedBreakText(bool afterForcedBreak);
    // The text of 57653 in the window menu: "拆分窗口" while the report window is not split.
    static QString SplitWindowText(bool splitIntoOne);
};
