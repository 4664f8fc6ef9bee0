#include "document/CommandStateRules.h"

#include "document/CmdUI.h"
#include "document/CommandIds.h"
#include "document/CommandTable.h"
#include "document/IReportView.h"
#include "document/ZaqsDoc.h"
#include "model/AreaPropertyOp.h"
#include "model/Table.h"


#include <algorithm>

namespace {

using State = DocCommandState;

constexpr int kEditCell = 0;
constexpr int kEditKeyword = 2;
constexpr int kModifyAttributes = 1;
constexpr int kAddRow = 3;
constexpr int kDeleteRow = 4;
constexpr int kAddColumn = 5;
constexpr int kDeleteColumn = 6;

bool FormatTest(const State& s, int key) { return !s.dataState && !s.locked[size_t(key)]; }

bool UsedLines(const State& s, int kind, int line)
{
    return s.varKind == kind && line >= s.varStart && line <= s.varStart + s.usedLines - 1;
}
bool UsedRows(const State& s) { return UsedLines(s, 1, s.currentRow); }
bool UsedColumns(const State& s) { return UsedLines(s, 2, s.currentCol); }

// Format state: the format test with `key`; data state: the used-lines test of the direction.
template <int key, bool columns>
bool LineCommand(const State& s)
{
    return s.dataState ? (columns ? UsedColumns(s) : UsedRows(s)) : FormatTest(s, key);
}
template <bool columns>
bool SwapCommand(const State& s)
{
    return s.dataState ? (columns ? UsedColumns(s) : UsedRows(s)) : true;
}
template <int key>
bool Format(const State& s)
{
    return FormatTest(s, key);
}

bool DataState(const State& s) { return s.dataState; }
bool FormatState(const State& s) { return !s.dataState; }
bool Always(const State&) { return true; }

int Centred(const State& s) { return s.alignment == 2; }
int LeftAligned(const State& s) { return s.alignment == 1; }
int RightAligned(const State& s) { return s.alignment == 3; }
int HasStyle(const State& s, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), s.fontStyle) != codes.end();
}

namespace Id = CommandId;

} // namespace

const std::vector<CommandStateRule>& CCommandStateRules::Rules()
{
    static const std::vector<CommandStateRule> rules = {
        {{Id::SetKeyword}, Format<kEditKeyword>},
        {{Id::AppendPages, Id::SwapPages, Id::InsertPages, Id::DeletePages}, DataState},
        {{Id::InputKeywords}, [](const State& s) { return s.dataState && s.keywordPlaced; }},
        {{Id::SortPages, Id::DrawTickLines, Id::Locate, Id::DataCollection, Id::Find, Id::TableConsolidation,
          Id::Pivot, Id::SavePageAs},
         DataState},
        {{Id::SortVarArea}, [](const State& s) { return s.dataState && (s.varKind == 1 || s.varKind == 2); }},
        {{Id::AlignCenter}, Format<kModifyAttributes>, Centred},
        {{Id::AlignLeft}, Format<kModifyAttributes>, LeftAligned},
        {{Id::AlignRight}, Format<kModifyAttributes>, RightAligned},
        {{Id::CancelKeyword}, [](const State& s) { return FormatTest(s, kEditKeyword) && s.keywordPlaced; }},
        {{Id::DeleteTickLines}, [](const State& s) { return s.dataState && s.tickLines; }},
        {{Id::RoundingCheck}, [](const State& s) { return s.dataState && s.roundingFormulas; }},
        {{Id::AuditCheck}, [](const State& s) { return s.dataState && s.auditFormulas; }},
        {{Id::EditAuditFormulas, Id::EditRoundingFormulas, Id::RowHeight, Id::ApplyFormat, Id::CustomTemplate,
          Id::CellStyle, Id::ReportTemplate, Id::ColumnWidth, Id::CommonReports, Id::FormatReadOnly,
          Id::ReadOnlyEditableCells},
         FormatState},
        {{Id::CancelVarArea}, [](const State& s) { return !s.dataState && s.varKind != 0; }},
        {{Id::SetVarArea}, [](const State& s) { return !s.dataState && s.varKind == 0; }},
        {{Id::AppendColumns}, LineCommand<kAddColumn, true>},
        {{Id::AppendRows, Id::InsertRows}, LineCommand<kAddRow, false>},
        {{Id::InsertColumns}, LineCommand<kAddColumn, true>},
        {{Id::DeleteColumns}, LineCommand<kDeleteColumn, true>},
        {{Id::DeleteRows}, LineCommand<kDeleteRow, false>},
        {{Id::SwapColumns}, SwapCommand<true>},
        {{Id::SwapRows}, SwapCommand<false>},
        {{Id::FillDown, Id::FillLeft, Id::FillRight, Id::FillUp}, Always},
        {{Id::EditReplace, Id::FormulaList}, Always},
        {{Id::AutoSumDown, Id::AutoSumRight, Id::AutoSumBoth}, [](const State& s) { return !s.locked[kEditCell]; }},
        {{Id::CombineCells, Id::DrawAreaLines}, Format<kModifyAttributes>},
        {{Id::FormatLock}, [](const State& s) { return !s.formatPassword; }},
        {{Id::FormatUnlock}, [](const State& s) { return s.formatPassword; }},
        {{Id::CurrencyStyle}, Format<kModifyAttributes>, [](const State& s) { return int(s.currency); }},
        {{Id::PercentStyle}, Format<kModifyAttributes>, [](const State& s) { return int(s.percent); }},
        {{Id::ThousandsStyle}, Format<kModifyAttributes>, [](const State& s) { return int(s.thousands); }},
        {{Id::Bold}, Format<kModifyAttributes>, [](const State& s) { return HasStyle(s, {1, 4, 5, 7}); }},
        {{Id::Italic}, Format<kModifyAttributes>, [](const State& s) { return HasStyle(s, {2, 4, 6, 7}); }},
        {{Id::Underline}, Format<kModifyAttributes>, [](const State& s) { return HasStyle(s, {3, 5, 6, 7}); }},
        {{Id::KeywordOffset}, [](const State& s) { return s.keywordPlaced; }},
        {{Id::FilePassword}, [](const State& s) { return s.reportFileIsRep; }},
        {{Id::InsertChartFromArea},
         [](const State& s) { return s.dataState && !s.editingChart && !s.chartWindowOpen; }},
    };
    return rules;
}

bool CCommandStateRules::Apply(const DocCommandState& state, CCmdUI& ui)
{
    for (const CommandStateRule& rule : Rules()) {
        if (std::find(rule.ids.begin(), rule.ids.end(), ui.Id()) == rule.ids.end())
            continue;
        if (!state.hasTable)
            return true; // the command keeps the state it shows
        ui.Enable(rule.enabled(state));
        if (rule.check)
            ui.SetCheck(rule.check(state));
        return true;
    }
    return false;
}

DocCommandState CCommandStateRules::Read(const CZaqsDoc& doc)
{
    DocCommandState s;
    CTable* table = doc.GetTable();
    if (!table)
        return s;
    s.hasTable = true;
    s.dataState = doc.IsDataState();
    for (int key = 0; key < int(s.locked.size()); ++key)
        s.locked[size_t(key)] = doc.IsOperationLocked(key);
    const VarAreaInfo area = doc.GetVarAreaInfo();
    s.varKind = area.kind;
    s.varStart = area.firstLine;
    s.usedLines = s.dataState && area.kind != VarAreaInfo::None ? area.usedMinusOne + 1 : 0;
    const DocSelection selection = doc.GetSelection();
    s.currentRow = selection.active.row;
    s.currentCol = selection.active.col;
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 8}) {
        int row = 0, col = 0;
        s.keywordPlaced = s.keywordPlaced || doc.GetKeywordCellPos(kind, row, col);
    }
    CellRect ticks;
    s.tickLines = doc.GetPageTickLines(ticks);
    s.roundingFormulas = !table->GetRoundingFormulas().isEmpty();
    s.auditFormulas = !table->GetAuditFormulas().isEmpty();
    s.formatPassword = !table->GetPassword(0).isEmpty();
    const CellRange cell{{0, qint16(s.currentRow + 1), qint16(s.currentCol + 1)},
                         {0, qint16(s.currentRow + 1), qint16(s.currentCol + 1)}};
    auto property = [&](quint32 code) {
        int value = 0;
        return AreaPropertyOp(*table, 0, code, value, cell) == 0 ? value : 0;
    };
    s.alignment = property(AreaProperty::kHAlign);
    s.percent = property(AreaProperty::kPercent) != 0;
    s.thousands = property(AreaProperty::kThousands) != 0;
    s.currency = property(AreaProperty::kCurrency) != 0;
    s.fontStyle = property(AreaProperty::kFontStyle);
    s.reportFileIsRep = doc.GetReportFile().endsWith(u".rep", Qt::CaseInsensitive);
    const IReportView* view = doc.FirstView();
    s.editingChart = view && view->IsEditingChart();
    s.chartWindowOpen = doc.IsChartWindowOpen();
    return s;
}

void CCommandStateRules::AddTo(CCommandTable& commands, const CZaqsDoc& doc)
{
    for (const CommandStateRule& rule : Rules()) {
        for (int id : rule.ids) {
            if (const CCommandTable::Entry* entry = commands.Find(id); entry && entry->update)
                continue;
            commands.AddUpdate({id}, [&doc](CCmdUI& ui) { (void)Apply(Read(doc), ui); }); // a rule names `id`
        }
    }
}
