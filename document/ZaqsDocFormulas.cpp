// The document's cell formulas: the define-formula command, one formula on an area, clearing the selected
// area, the import of `let` statements from a batch file, the shift of references and the formula list.
#include "document/ZaqsDoc.h"

#include "calc/CalcAreaCompiler.h"
#include "calc/ErrorCodes.h"
#include "calc/FormulaRewriter.h"
#include "calc/KeywordTables.h"
#include "calc/Lexer.h"
#include "command/BatchFileReader.h"
#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "document/CmdUI.h"
#include "document/DocumentTexts.h"
#include "document/IReportView.h"
#include "model/A1Reference.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"

#include <QScopeGuard>

namespace {

// The data type codes that AreaPropertyOp reads and writes for a cell. Code 3 gets special
// treatment: SetFormulaOnArea turns such cells numeric first, and ClearSelectedArea does not look
// for a formula in them.
constexpr int kTypeEmpty = 0;
constexpr int kTypeNumeric = 1;
constexpr int kTypeCharacter = 2;
constexpr int kTypeTableStyle = 3;
// A result of SetAreaFormula that the callers keep apart from other failures: the define command
// reports it and does not ask again, and the import has a question of its own for it.
constexpr short kVarAreaFormula = 1200;
constexpr int kEditCellKey = 0;

// Row and column are 1-based. Both corners are the same cell, so calls that work on an area act on
// this cell alone.
CellRange OneCell(int row, int col)
{
    return CellRange{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
}

// Turns a 0-based selection rectangle into the table's 1-based range, with both ends included:
// rows 0 to 2 of column 1 become rows 1 to 3 of column 2.
CellRange RangeOf(const CellRect& rect)
{
    return CellRange{{0, qint16(rect.firstRow + 1), qint16(rect.firstCol + 1)},
                     {0, qint16(rect.lastRow + 1), qint16(rect.lastCol + 1)}};
}

// One line of an import file as the import sees it.
struct ImportLine
{
    enum Kind
    {
        Skipped, // empty, or not a command
        Formula, // let, a cell, "=" and a formula
        Error,   // any other command line
    };
    // A default-built line counts as skipped, so the empty result that ReadImportLine returns for
    // a line without a leading command is passed over without a question.
    Kind kind = Skipped;
    int row = 0; // 1-based
    int col = 0;
    QString formula;
};

ImportLine ErrorLine()
{
    ImportLine line;
    line.kind = ImportLine::Error;
    return line;
}

const CKeywordTables& KeywordTables()
{
    // Built on the first call and then shared, so that an import does not build the tables anew
    // for each line.
    static const CKeywordTables tables;
    return tables;
}

// Reads a line with the language's lexer; nothing of it is run.
ImportLine ReadImportLine(const QString& line)
{
    CCalcAreaCompileEnvironment environment(nullptr);
    CLexer lexer(KeywordTables(), environment);
    // Text the lexer cannot read may raise a CRunError. It is turned into an error line here, so
    // one bad line leads to the import's question instead of ending the import.
    try {
        lexer.SetSourceText(line, 0);
        const int first = lexer.NextToken(CLexer::kNoServerFunctions);
        if (first != TK_COMMAND)
            return {};
        // The line is known to be a command from here on, so each check that fails returns an
        // error line, no longer a skipped one.
        const ImportLine read = ErrorLine();
        if (!lexer.Current().command || lexer.Current().command->name.compare(u"let", Qt::CaseInsensitive) != 0)
            return read;
        if (lexer.NextToken(CLexer::kNoServerFunctions) != TK_IDENTIFIER)
            return read;
        // ParseCellName counts from 0, the import from 1: for B3 it gives column 1 and row 2, and
        // the result holds column 2 and row 3.
        int col0 = 0, row0 = 0;
        if (!ParseCellName(lexer.Text(), col0, row0))
            return read;
        if (lexer.NextToken(CLexer::kNoServerFunctions) != TK_EQUAL)
            return read;
        // The rest of the raw text is taken as it stands, not token by token, so a mistake inside
        // the formula shows only when the table is given it. `let B3 = A1+1` yields "A1+1".
        const QString formula = line.mid(lexer.Position()).trimmed();
        if (formula.isEmpty())
            return read;
        return ImportLine{ImportLine::Formula, row0 + 1, col0 + 1, formula};
    } catch (const CRunError&) {
        return ErrorLine();
    }
}

// Tells a calculation stopped by the user from a faulty formula by the run context's last error
// code. Without a context the answer is false. ImportFormulas asks this only after a formula has
// been refused.
bool IsEscapeStop()
{
    IRunContext* context = GlobalServices().GetRunContext();
    return context && context->GetLastErrorCode() == ERR_CALC_STOPPED;
}

} // namespace

void CZaqsDoc::InstallFormulaCommands()
{
    m_commands.Add(CommandId::DefineCellFormula, [this] { OnEditCellFormula(); },
                   [this](CCmdUI& ui) { EnableFormatCommand(kEditCellKey, ui); });
    m_commands.Add(CommandId::EditClear, [this] { OnEditClear(); });
}

// Sets one formula on a 1-based area, both ends included. Returns 0 on success and otherwise the
// table's status code, which the define command and the import compare with kVarAreaFormula to
// choose their reaction.
short CZaqsDoc::SetFormulaOnArea(const CellRange& area, const QString& text)
{
    if (!m_pTable)
        return short(TableStatus::kOutsideTable);
    for (int row = area.first.row; row <= area.last.row; ++row) {
        for (int col = area.first.col; col <= area.last.col; ++col) {
            int type = kTypeEmpty;
            // Operation 0 reads the property into the last but one argument and operation 1 writes
            // it from there; a result of 0 means success. Cells of the table style type become
            // numeric before the formula is set on the area.
            if (AreaPropertyOp(*m_pTable, 0, AreaProperty::kDataType, type, OneCell(row, col)) == 0 &&
                type == kTypeTableStyle) {
                int numeric = kTypeNumeric;
                AreaPropertyOp(*m_pTable, 1, AreaProperty::kDataType, numeric, OneCell(row, col));
            }
        }
    }
    return short(m_pTable->SetAreaFormula(area, text));
}

void CZaqsDoc::OnEditCellFormula()
{
    if (!m_pTable || IsOperationLocked(kEditCellKey))
        return;
    const CellRect rect = m_selection.Rect();
    const CellRange area = RangeOf(rect);
    CellFormulaFields fields;
    // Two address forms are in use here: CellArea is 0-based with the column first, CellRange is
    // 1-based with the row first. B2:C4 is {1, 1, 2, 3} as a CellArea and rows 2 to 4, columns 2
    // to 3 as a CellRange.
    fields.area = CellArea{rect.firstCol, rect.firstRow, rect.lastCol, rect.lastRow};
    fields.areaName = AreaName(fields.area);
    CellFormulaRecord record;
    // The dialog is filled from the top left cell only, even if other selected cells hold
    // different formulas. Any result but 1 means there is no formula to show.
    if (m_pTable->GetCellFormula(area.first.row, area.first.col, record) == 1)
        fields.formula = record.text;
    // A refused formula brings the dialog back with the text the user typed, since that text
    // replaces the field before the attempt. The loop ends on success, on cancel, or on
    // kVarAreaFormula.
    for (;;) {
        const std::optional<CellFormulaFields> answer = DocumentDialogs().AskCellFormula(fields);
        if (!answer)
            return;
        fields.formula = answer->formula;
        const short code = SetFormulaOnArea(area, fields.formula);
        if (code == 0)
            break;
        if (code == kVarAreaFormula) {
            ShowMessageBox(LoadResString(DocumentText::kNoFormulaInVarArea));
            break;
        }
        ShowMessageBox(LoadResString(DocumentText::kSetFormulaFailed));
    }
    SetModifiedFlag(true);
    ShowCellContent(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

// Returns 1 when the area was cleared and 0 when there is no table or a step failed. In the data
// state the whole area goes to ClearDataArea; otherwise each cell loses its formula and type, and
// then the area gets the attributes of a new cell.
int CZaqsDoc::ClearSelectedArea()
{
    if (!m_pTable)
        return 0;
    const CellRect rect = m_selection.Rect();
    const CellRange area = RangeOf(rect);
    if (m_bDataState) {
        ClearDataArea(*m_pTable, area);
    } else {
        for (int row = area.first.row; row <= area.last.row; ++row) {
            for (int col = area.first.col; col <= area.last.col; ++col) {
                int type = kTypeEmpty;
                if (AreaPropertyOp(*m_pTable, 0, AreaProperty::kDataType, type, OneCell(row, col)) != 0)
                    return 0;
                CellFormulaRecord record;
                // Setting an empty text removes the formula. Charts are updated only for cells
                // that really had one.
                if (type != kTypeTableStyle && m_pTable->GetCellFormula(row, col, record) == 1) {
                    if (m_pTable->SetAreaFormula(OneCell(row, col), QString()) != 0) {
                        ShowMessageBox(LoadResString(DocumentText::kClearFailed));
                        return 0;
                    }
                    UpdateChartsForCell(row, col);
                }
                int empty = kTypeEmpty;
                if (AreaPropertyOp(*m_pTable, 1, AreaProperty::kDataType, empty, OneCell(row, col)) != 0)
                    return 0;
            }
        }
        // The attributes of a new cell; the background colour and the lines stay.
        struct Reset
        {
            quint32 property;
            int value;
        };
        static constexpr Reset kResets[] = {
            {AreaProperty::kDecimals, 2},  {AreaProperty::kFontSize, 3},  {AreaProperty::kPercent, 0},
            {AreaProperty::kThousands, 0}, {AreaProperty::kCurrency, 0},  {AreaProperty::kHAlign, 0},
            {AreaProperty::kVAlign, 0},    {AreaProperty::kFontFace, 0},  {AreaProperty::kFontStyle, 0},
            {AreaProperty::kForeColor, 0}, {AreaProperty::kPattern, 0},   {AreaProperty::kWrap, 0}};
        for (const Reset& reset : kResets) {
            // AreaPropertyOp takes the value by a reference that it also uses for reading, so the
            // constant entry needs a variable copy.
            int value = reset.value;
            if (AreaPropertyOp(*m_pTable, 1, reset.property, value, area) != 0)
                return 0;
        }
        // OnEditClear sets this flag, so lines, diagonals and charts are left alone for that
        // command. Any other caller has them cleared as well.
        if (!m_bEditClear) {
            if (m_pTable->SetAreaLines(area, 0, 0) != 0)
                return 0;
            // Diagonal lines are numbered from 1 and walked from the last down, so that a removal
            // does not move an unvisited line to a number already passed. The shown area is
            // compared with the selection, while the stored one names the line to remove. Both
            // ends must lie inside, so a line that crosses the border stays.
            for (int n = m_pTable->File().GetDiagonalLineCount(); n >= 1; --n) {
                CellRange shown, stored;
                if (m_pTable->GetDiagonalLineArea(n, shown) && m_pTable->File().GetDiagonalLine(stored, n) &&
                    rect.Contains(shown.first.row - 1, shown.first.col - 1) &&
                    rect.Contains(shown.last.row - 1, shown.last.col - 1))
                    m_pTable->File().RemoveDiagonalLines(stored);
            }
            MarkChartsInArea(rect);
        }
    }
    UpdateChartsForCell(m_selection.active.row + 1, m_selection.active.col + 1);
    ShowCellContent(true);
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
    return 1;
}

void CZaqsDoc::OnEditClear()
{
    // ClearSelectedArea reads this flag. The guard resets it on each way out, the early return
    // included, so a later call from elsewhere does a full clear.
    m_bEditClear = true;
    const auto cleared = qScopeGuard([this] { m_bEditClear = false; });
    if (!m_pTable || IsOperationLocked(kEditCellKey))
        return;
    if (ClearSelectedArea() == 0)
        ShowMessageBox(LoadResString(DocumentText::kEditClearFailed));
}

// Reads the file line by line and sets each `let` formula on its cell. Without a table or a
// readable file it returns before the guard exists, so the document is not marked as changed. From
// the guard on, each exit refreshes the views, also after the user answers No, and formulas set
// until then stay.
void CZaqsDoc::ImportFormulas(const QString& path)
{
    if (!m_pTable)
        return;
    CShlFileReader reader;
    if (!reader.Open(path))
        return;
    int shownRows = 0, shownCols = 0;
    GetExpandedTableSize(shownRows, shownCols);
    // Empty means the question has not been put yet; after that the answer holds for the rest of
    // the file.
    std::optional<bool> enlarge;     // asked once
    bool errorsPassed = false;        // after Yes to the error question
    bool varAreaAsked = false;
    bool enlarged = false;
    const auto refresh = qScopeGuard([&] {
        if (enlarged) {
            for (IReportView* view : Views())
                view->ResetScrollRanges();
        }
        SetModifiedFlag(true);
        UpdateAllViews(nullptr);
        NotifyServerItems();
    });
    for (std::optional<QString> text = reader.FirstLine(); text; text = reader.NextLine()) {
        const ImportLine line = ReadImportLine(*text);
        if (line.kind == ImportLine::Skipped)
            continue;
        if (line.kind == ImportLine::Formula) {
            if (line.row > shownRows || line.col > shownCols) {
                if (!enlarge)
                    enlarge = AskYesNo(LoadResString(DocumentText::kAskEnlargeForFormula), IUiHost::Answer::No) ==
                              IUiHost::Answer::Yes;
                if (*enlarge) {
                    // The missing lines are counted against the expanded size but added to the
                    // plain one. With 20 rows shown, 10 in the table and a formula in row 25, the
                    // new size is 10 + 5 = 15 rows. The lower bound of 0 keeps a dimension that
                    // already suffices.
                    int rows = 0, cols = 0;
                    GetTableSize(rows, cols);
                    rows += std::max(0, line.row - shownRows);
                    cols += std::max(0, line.col - shownCols);
                    if (SetTableSize(rows, cols)) {
                        enlarged = true;
                        // Read again so that the following lines are compared with the enlarged
                        // table.
                        GetExpandedTableSize(shownRows, shownCols);
                    }
                }
            }
            // Reached also when the user declined to enlarge or the new size was refused; the code
            // returned then decides how the line is treated.
            const short code = SetFormulaOnArea(OneCell(line.row, line.col), line.formula);
            if (code == 0)
                continue;
            if (IsEscapeStop())
                return;
            if (code == kVarAreaFormula) {
                // Asked for the first such line only. After Yes, later ones are passed over
                // silently, and none of them reaches the general error question below.
                if (!varAreaAsked) {
                    varAreaAsked = true;
                    const QString ask = LoadResString(DocumentText::kNoFormulaInVarArea) + QStringLiteral("是否继续导入?");
                    if (AskYesNo(ask, IUiHost::Answer::No) != IUiHost::Answer::Yes)
                        return;
                }
                continue;
            }
        }
        // Both unreadable command lines and formulas refused for other reasons arrive here. One
        // Yes covers all that follow.
        if (!errorsPassed) {
            if (AskYesNo(LoadResString(DocumentText::kAskContinueImport), IUiHost::Answer::No) != IUiHost::Answer::Yes)
                return;
            errorsPassed = true;
        }
    }
}

void CZaqsDoc::ShiftFormulaReferences(int rowOffset, int colOffset, QString& text)
{
    text = CFormulaRewriter::ShiftEveryReference(text, rowOffset, colOffset);
}

// Returns 0, with the text emptied, only when there is no table; an empty list still returns 1. A
// kind that is not one of the three cases gets the list of cell formulas.
int CZaqsDoc::GetFormulaListText(short kind, QString& text) const
{
    text.clear();
    if (!m_pTable)
        return 0;
    switch (kind) {
    case AuditFormulas: text = m_pTable->GetAuditFormulas(); return 1;
    case RoundingFormulas: text = m_pTable->GetRoundingFormulas(); return 1;
    case ExtraFormulas: text = m_pTable->GetExtraFormulaText(); return 1;
    default: break;
    }
    int rows = 0, cols = 0;
    GetExpandedTableSize(rows, cols);
    for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= cols; ++col) {
            CellFormulaRecord record;
            // Each cell of an area reports the formula of the whole area, so it is listed only at
            // the area's top left cell: one on B2:C3 is met at four cells and written once, at row
            // 2, column 2.
            if (m_pTable->GetCellFormula(row, col, record) != 1 || record.area.first.row != row ||
                record.area.first.col != col)
                continue;
            // Back to the 0-based form with the column first that AreaName takes.
            const CellArea area{record.area.first.col - 1, record.area.first.row - 1, record.area.last.col - 1,
                                record.area.last.row - 1};
            text += AreaName(area) + u'=' + record.text + QStringLiteral("\r\n");
        }
    }
    return 1;
}
