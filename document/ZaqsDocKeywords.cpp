// The document's keyword commands: placing, removing and shifting the keywords of the format, typing the
// keyword values of the current page, and the keyword step of a PDF batch run.
#include "document/ZaqsDoc.h"

#include "calc/Recalc.h"
#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "document/IReportView.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/RecalcSwitches.h"
#include "model/ReportFileLayout.h"
#include "model/EditDialogFields.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableWriteCheck.h"

#include <algorithm>

namespace {

namespace Kind = ReportLayout::KeywordKind;

constexpr int kSetKeywordFailed = 62672;
constexpr int kCancelKeywordFailed = 62673;
constexpr int kKeywordOffsetFailed = 62674;
constexpr int kKeywordInputFailed = 62675;
// Both bounds are allowed: -300 and 300 are accepted, 301 is refused.
constexpr int kMaxKeywordOffset = 300;

// The keywords a command walks, in this order (the custom keyword once, as kind 6).
constexpr std::array<int, 8> kKeywordOrder = {Kind::kUnitName, Kind::kUnitNumber, Kind::kYear, Kind::kQuarter,
                                              Kind::kMonth,    Kind::kDay,        Kind::kCustom, Kind::kDate};
// Dialog slots index this array, so its length must equal the slot count. The assertion checks the
// length only; the order has to be kept in step with KeywordSlot by hand.
static_assert(kKeywordOrder.size() == KeywordSlot::Count);

// The table's kind of a keyword as the dialogs list them.
int KindOfSlot(int slot) { return kKeywordOrder[size_t(std::clamp(slot, 0, int(KeywordSlot::Count) - 1))]; }

void ShowText(int textId) { ShowMessageBox(LoadResString(textId)); }

// May be null, which is why each user tests the result before touching a member.
IShlInterpreter* Interpreter() { return GlobalServices().GetInterpreter(); }

// A page recalculation that a keyword change causes: it runs only while automatic calculation is on, with the
// interpreter's calculation flag set for the call.
void RecalcPageAsSideEffect(CTable& table)
{
    const RecalcSwitchGuard caused(RecalcSwitch::ExplicitRecalc, false);
    // The flag is raised only around the calculation. Without an interpreter the page is still
    // recalculated, just with no flag to set.
    IShlInterpreter* interpreter = Interpreter();
    if (interpreter)
        interpreter->m_bCalcStatement = 1;
    CRecalculation::RecalcPage(table, table.GetCurrentPage());
    if (interpreter)
        interpreter->m_bCalcStatement = 0;
}

} // namespace

// A keyword counts as placed when a cell is found for it; the position itself is dropped.
bool CZaqsDoc::IsKeywordPlaced(int kind) const
{
    int row = 0, col = 0;
    return GetKeywordCellPos(kind, row, col);
}

// The closing step of setting and cancelling a keyword. Beyond the usual refresh it runs the
// initial update of each view, which the offset and input commands do without.
void CZaqsDoc::RefreshAfterKeywords()
{
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
    for (IReportView* view : Views())
        view->OnInitialUpdate();
}

// Places one keyword at the active cell. The dialog's answer is first turned into the table's
// kind, then the custom name is stored if it changed, then the cell is set, and last the old
// values are cleared where the keyword is new.
void CZaqsDoc::OnSetKeyword()
{
    if (!m_pTable)
        return;
    CTableFile& file = m_pTable->File();
    // While the custom keyword has no cell, the dialog proposes the number type, whatever was
    // stored before.
    if (!IsKeywordPlaced(Kind::kCustom))
        file.SetCustomKeywordNumeric(true);
    SetKeywordFields ask;
    ask.customName = file.GetCustomKeywordName();
    ask.typeIsNumber = file.IsCustomKeywordNumeric() ? 1 : 0;
    const std::optional<SetKeywordFields> answer = DocumentDialogs().AskSetKeyword(ask);
    if (!answer)
        return;
    file.SetCustomKeywordNumeric(answer->typeIsNumber != 0);
    // The dialog answers the table's kind + 1; the custom keyword's cell is kept under its numeric kind.
    int kind = answer->kind > 0 ? answer->kind - 1 : KindOfSlot(answer->choice);
    // An answer of 3 has become kind 2 by now, while an answer of 0 or less was replaced by the
    // kind at the chosen list position.
    if (kind == Kind::kCustomText)
        kind = Kind::kCustom;
    bool newlyNamed = false;
    // The comparison ignores case, so changing "Total" to "TOTAL" neither stores the name nor
    // clears the values.
    if (kind == Kind::kCustom && answer->customName.compare(file.GetCustomKeywordName(), Qt::CaseInsensitive) != 0) {
        file.SetCustomKeywordName(answer->customName);
        // The interpreter keeps its own copy of the name. It is read back from the file object so
        // that both hold the same text.
        if (IShlInterpreter* interpreter = Interpreter())
            interpreter->m_strCustomKeywordName = file.GetCustomKeywordName();
        newlyNamed = true;
    }
    // Must be asked before the cell is written: afterwards the keyword would be found in any case,
    // and the values of a newly placed one would not be cleared.
    const bool placedBefore = IsKeywordPlaced(kind);
    // The selection counts from 0, the table from 1.
    int row = m_selection.active.row + 1, col = m_selection.active.col + 1;
    if (m_pTable->AccessKeywordCell(1, kind, row, col) != 0) {
        ShowText(kSetKeywordFailed);
        return;
    }
    // A keyword that is new, or that now means something else, starts empty on every page; cleared only once
    // it is placed, so that a refused placement keeps the values.
    if ((newlyNamed || !placedBefore) && !CheckTableWrite(m_pTable->ClearKeywordOnAllPages(kind)))
        return;
    RefreshAfterKeywords();
}

void CZaqsDoc::OnCancelKeyword()
{
    if (!m_pTable)
        return;
    // Every placed keyword starts ticked; a box the user clears removes its keyword.
    CancelKeywordFields ask;
    for (int slot = 0; slot < KeywordSlot::Count; ++slot) {
        // The state before the dialog is kept in `ask` and read again afterwards, so only keywords
        // that were placed when the dialog opened can be removed.
        ask.present[size_t(slot)] = IsKeywordPlaced(KindOfSlot(slot));
        ask.remove[size_t(slot)] = ask.present[size_t(slot)] ? 1 : 0;
    }
    const std::optional<CancelKeywordFields> answer = DocumentDialogs().AskCancelKeyword(ask);
    if (!answer)
        return;
    for (int slot = 0; slot < KeywordSlot::Count; ++slot) {
        // The tick means keep: a placed keyword is removed when its `remove` value comes back as
        // 0, and left alone when it is 1.
        if (!ask.present[size_t(slot)] || answer->remove[size_t(slot)] != 0)
            continue;
        const int kind = KindOfSlot(slot);
        // Row 0 and column 0 stand for no cell. The same write call that places a keyword at a
        // 1-based position takes it off with these values.
        int row = 0, col = 0;
        if (m_pTable->AccessKeywordCell(1, kind, row, col) != 0) {
            ShowText(kCancelKeywordFailed);
            return;
        }
        // The custom keyword's name goes with its cell, in the file object and in the
        // interpreter's copy alike, so that the two do not disagree.
        if (kind == Kind::kCustom) {
            m_pTable->File().SetCustomKeywordName(QString());
            if (IShlInterpreter* interpreter = Interpreter())
                interpreter->m_strCustomKeywordName.clear();
        }
    }
    RefreshAfterKeywords();
}

void CZaqsDoc::OnKeywordOffset()
{
    if (!m_pTable)
        return;
    CTableFile& file = m_pTable->File();
    KeywordOffsetFields ask;
    // Offsets are filled in for all slots, but the loop after the dialog writes back only those of
    // placed keywords.
    for (int slot = 0; slot < KeywordSlot::Count; ++slot) {
        ask.present[size_t(slot)] = IsKeywordPlaced(KindOfSlot(slot));
        ask.offset[size_t(slot)] = file.GetKeywordOffset(KindOfSlot(slot));
    }
    const std::optional<KeywordOffsetFields> answer = DocumentDialogs().AskKeywordOffset(ask);
    if (!answer)
        return;
    for (int slot = 0; slot < KeywordSlot::Count; ++slot) {
        if (!ask.present[size_t(slot)])
            continue;
        const int offset = answer->offset[size_t(slot)];
        if (offset < -kMaxKeywordOffset || offset > kMaxKeywordOffset) {
            ShowText(kKeywordOffsetFailed);
            return;
        }
        file.SetKeywordOffset(KindOfSlot(slot), offset);
    }
    file.MarkHeader();
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

// Lets the user type the current page's keyword values. Placed keywords are read into the dialog,
// its answers are written back slot by slot, and one recalculation follows when all are stored.
void CZaqsDoc::OnInputKeywords()
{
    if (!m_pTable)
        return;
    const CTableFile& file = m_pTable->File();
    const bool customNumeric = file.IsCustomKeywordNumeric();
    // Taken once, so that the values shown, the values written and their page belong together.
    const quint32 page = m_pTable->GetCurrentPage();
    // Slots of keywords without a cell keep their default values, so the code below can fill the
    // dialog without testing each slot.
    std::array<CellValue, KeywordSlot::Count> values;
    InputKeywordFields ask;
    for (int slot = 0; slot < KeywordSlot::Count; ++slot) {
        ask.present[size_t(slot)] = IsKeywordPlaced(KindOfSlot(slot));
        if (ask.present[size_t(slot)])
            m_pTable->GetPageKeyword(KindOfSlot(slot), values[size_t(slot)], page);
    }
    ask.unitName = values[KeywordSlot::UnitName].text;
    ask.unitCode = values[KeywordSlot::UnitCode].text;
    // Stored numbers may have fractions, the dialog's fields are whole: the conversion cuts 7.9 to
    // 7.
    ask.year = int(values[KeywordSlot::Year].number);
    ask.quarter = int(values[KeywordSlot::Quarter].number);
    ask.month = int(values[KeywordSlot::Month].number);
    ask.day = int(values[KeywordSlot::Day].number);
    ask.date = values[KeywordSlot::Date].text;
    ask.customIsNumber = customNumeric ? 1 : 0;
    ask.customNumber = int(values[KeywordSlot::Custom].number);
    ask.customText = values[KeywordSlot::Custom].text;
    // Done before the name is read, because the dialog's label comes from the interpreter's copy.
    RefreshCustomKeywordName();
    if (IShlInterpreter* interpreter = Interpreter())
        ask.customKeywordName = interpreter->m_strCustomKeywordName;
    const std::optional<InputKeywordFields> answer = DocumentDialogs().AskInputKeyword(ask);
    if (!answer)
        return;
    // One value for each slot, in the order of kKeywordOrder: custom is at index 6 and date at 7.
    // The loop below uses one index for the kind and the value, so a swap here would store a value
    // under the wrong keyword.
    const CellValue typed[KeywordSlot::Count] = {
        CellValue::OfText(answer->unitName), CellValue::OfText(answer->unitCode), CellValue::OfNumber(answer->year),
        CellValue::OfNumber(answer->quarter), CellValue::OfNumber(answer->month), CellValue::OfNumber(answer->day),
        customNumeric ? CellValue::OfNumber(answer->customNumber) : CellValue::OfText(answer->customText),
        CellValue::OfText(answer->date)};
    for (int slot = 0; slot < KeywordSlot::Count; ++slot) {
        if (!ask.present[size_t(slot)])
            continue;
        // The custom keyword has one cell, kept under kCustom, but a text value is stored under
        // kCustomText. The batch run makes the same distinction.
        const int kind = slot == KeywordSlot::Custom && !customNumeric ? Kind::kCustomText : KindOfSlot(slot);
        if (m_pTable->SetPageKeyword(kind, typed[slot], page, false) != 0) {
            ShowText(kKeywordInputFailed);
            return;
        }
    }
    // Runs after the last value is stored, so the formulas see the complete set and the page is
    // calculated once.
    RecalcPageAsSideEffect(*m_pTable);
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

// Fills the placed keywords of the current page from the given date and from fixed values, then
// recalculates it. Returns 1 when done. A missing page, an unreadable date or a refused keyword is
// logged and returns 0.
int CZaqsDoc::RunPdfBatchCalculation(const QString& batchDate)
{
    CLogWriter* log = GlobalServices().GetLogWriter();
    // The log writer may be absent; the messages are then dropped and the run goes on the same
    // way.
    auto logLine = [log](const QString& text) {
        if (log)
            log->WriteErrorLog(text);
    };
    if (!m_pTable || m_pTable->GetCurrentPage() == 0) {
        logLine(QStringLiteral("PDF batch: no table page to set keywords on"));
        return 0;
    }
    // year-month-day, split at the first and at the last "-".
    const qsizetype first = batchDate.indexOf(u'-');
    const qsizetype last = batchDate.lastIndexOf(u'-');
    // For "1234-5-6" the hyphens are at 4 and 6, so the pieces are the first 4 characters, 1
    // character from position 5, and the rest from position 7: 1234, 5 and 6. Spaces around a
    // piece are cut off.
    bool yearRead = false, monthRead = false, dayRead = false;
    const int year = batchDate.left(first).trimmed().toInt(&yearRead);
    const int month = batchDate.mid(first + 1, last - first - 1).trimmed().toInt(&monthRead);
    const int day = batchDate.mid(last + 1).trimmed().toInt(&dayRead);
    if (log) {
        log->WriteDebugLog(batchDate);
        log->WriteDebugLog(QStringLiteral("%1 %2 %3").arg(year).arg(month).arg(day));
    }
    // With no hyphen `first` is -1, and with a single one both positions are equal; either way the
    // numbers read above are not used. A third hyphen ends up in the middle piece, which then
    // fails to convert.
    if (first < 0 || first == last || !yearRead || !monthRead || !dayRead) {
        logLine(QStringLiteral("PDF batch: the date \"%1\" is not year-month-day").arg(batchDate));
        return 0;
    }
    // Comes after the checks, so a rejected date leaves the windows as they were.
    DocumentMainFrame().EnableMainWindows(false);
    const bool customNumeric = m_pTable->File().IsCustomKeywordNumeric();
    const quint32 page = m_pTable->GetCurrentPage();
    // Only keywords that have a cell are written. Year, month and day come from the date, the
    // others get constants, and kinds without a case of their own take the default text.
    for (int kind : kKeywordOrder) {
        if (!IsKeywordPlaced(kind))
            continue;
        CellValue value;
        switch (kind) {
        case Kind::kUnitNumber: value = CellValue::OfText(QStringLiteral("4")); break;
        case Kind::kYear: value = CellValue::OfNumber(year); break;
        case Kind::kQuarter: value = CellValue::OfNumber(4); break;
        case Kind::kMonth: value = CellValue::OfNumber(month); break;
        case Kind::kDay: value = CellValue::OfNumber(day); break;
        case Kind::kCustom:
            value = customNumeric ? CellValue::OfNumber(1) : CellValue::OfText(QStringLiteral("m_strUserKey"));
            break;
        default: value = CellValue::OfText(QString()); break;
        }
        const int storedKind = kind == Kind::kCustom && !customNumeric ? Kind::kCustomText : kind;
        if (m_pTable->SetPageKeyword(storedKind, value, page, false) != 0) {
            logLine(QStringLiteral("PDF batch: keyword %1 refused on page %2").arg(kind).arg(page));
            // A refusal goes to the log; a message box is added only for a numeric custom keyword.
            if (kind == Kind::kCustom && customNumeric)
                ShowText(kKeywordInputFailed);
            return 0;
        }
    }
    RecalcPageAsSideEffect(*m_pTable);
    return 1;
}

void CZaqsDoc::InstallKeywordCommands()
{
    namespace Id = CommandId;
    // These commands are added without an enabling handler, so each of the four handlers tests for
    // a table itself.
    m_commands.Add(Id::SetKeyword, [this] { OnSetKeyword(); });
    m_commands.Add(Id::CancelKeyword, [this] { OnCancelKeyword(); });
    m_commands.Add(Id::KeywordOffset, [this] { OnKeywordOffset(); });
    m_commands.Add(Id::InputKeywords, [this] { OnInputKeywords(); });
}
