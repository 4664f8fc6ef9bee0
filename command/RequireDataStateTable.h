#pragma once
class CShlInterpreter;
class CTable;

// The current table of a page or record command in data state; none after the message: the run error
// "没有活动的报表" without a table, "请到数据状态使用本命令！" without the mode's target or in format state.
CTable* RequireDataStateTable(CShlInterpreter& interpreter);
