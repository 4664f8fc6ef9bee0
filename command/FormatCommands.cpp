/*
 * Turns the operands of the layout statements into a 1-based rectangle, a position or a size and
 * applies them to the current table. Each handler first checks that a target and a table exist,
 * then reads its operands through the shared compiler, and only then changes anything. The change
 * takes one of two routes: WindowRoad yields the commands of the document showing the table, and
 * when it yields none the handler calls the table itself. Clearing and inserting work in both
 * format and data state with different rules, while the remaining commands go through
 * WithFormatTable, which insists on format state. Operand errors end in a message, a thrown run
 * error or a bare -1.
 */
#include "command/FormatCommands.h"

#include "calc/CmdCompiler.h"
#include "command/FileCommandOperands.h"
#include "command/IDocumentCommands.h"
#include "command/InterpreterTexts.h"
#include "command/ShlInterpreter.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "model/TableStructure.h"
#include "model/UiHost.h"

#include <algorithm>
#include <array>

using namespace CommandOperands;

namespace {

constexpr int kBadAreaRunError = 61927; // "区域格式错误！"
// The style `draw` uses when no style word is written; it is the number of "s1" in kLineWords.
constexpr int kDefaultLineStyle = 1;

const QString kUseFormatState = QStringLiteral("请到格式状态使用本命令！");
const QString kAreaShape = QStringLiteral("区域格式错！");
// Differs from kAreaShape by one character. Only `type` passes this wording to ReadArea, so the
// two constants can't be merged without changing a message.
const QString kAreaShapeOfType = QStringLiteral("区域格式错误！");
const QString kAreaOutside = QStringLiteral("区域参数错误！");
const QString kBadParameter = QStringLiteral("命令参数错误！");
const QString kFormulaNotRemoved = QStringLiteral("删除公式失败！");
const QString kDrawFailed = QStringLiteral("区域画线失败！");
const QString kInsertPagesInData = QStringLiteral("请到数据状态插入表页！");
const QString kBadPage = QStringLiteral("表页号错！");
const QString kVarAreaMismatch = QStringLiteral("可变区类型不匹配");
const QString kHasVarArea = QStringLiteral("已有可变区！");
const QString kNoVarArea = QStringLiteral("没有可变区！");
const QString kWidthOutside = QStringLiteral("列宽越界!");
const QString kHeightOutside = QStringLiteral("行高越界!");
const QString kWidthFailed = QStringLiteral("设置列宽失败！");
const QString kHeightFailed = QStringLiteral("设置行高失败！");
const QString kCleared = QStringLiteral("区域内容已经清空！");
const QString kLinesDrawn = QStringLiteral("已经改变单元风格和线型。");
const QString kInserted = QStringLiteral("插入成功！");
const QString kSizeSet = QStringLiteral("定义表尺寸成功。");
const QString kTypeSet = QStringLiteral("定义单元类型成功。");
const QString kVarAreaSet = QStringLiteral("定义可变区成功。");
const QString kVarSizeSet = QStringLiteral("定义可变区大小成功。");
const QString kWidthSet = QStringLiteral("定义列宽成功。");
const QString kHeightSet = QStringLiteral("定义行高成功。");

// The result of the document's work: 0 after the command's success text, -1 when the document refused (it said
// why).
int DocumentWorkResult(int done, const QString& successText)
{
    // The document's work reports success as non-zero, the reverse of the table calls below, where
    // 0 is success. This function converts between the two, so a document result must not be
    // returned to the interpreter directly.
    if (!done)
        return -1;
    ShowStatusText(successText);
    return 0;
}

struct LineWord
{
    const char* word;
    int kind; // 0 position, 1 style
    int number;
};

// A number means something only together with its kind: "v" and "s1" both carry 1, one as a
// position and the other as a style. The words are in lower case because WordOfToken lowers the
// token before the lookup.
constexpr std::array<LineWord, 14> kLineWords = {{
    {"n", 0, 0}, {"v", 0, 1}, {"h", 0, 2}, {"b", 0, 3}, {"\\", 0, 4}, {"/", 0, 5},
    {"u", 1, 0}, {"s1", 1, 1}, {"ld", 1, 2}, {"d", 1, 3}, {"d1", 1, 4}, {"d2", 1, 5}, {"s2", 1, 6}, {"s3", 1, 7},
}};

// The attributes a cleared area gets in format state, in the order they are written; the background goes back
// to the default colour of new cells.
struct ClearedProperty
{
    quint32 property;
    int value;
};

// ClearAreaOfTable writes these over the whole rectangle at once, after the cell loop has reset
// the data types. The data type is absent here because it is handled cell by cell along with the
// formula.
constexpr std::array<ClearedProperty, 13> kClearedProperties = {{
    {AreaProperty::kDecimals, 2},  {AreaProperty::kPercent, 0},   {AreaProperty::kThousands, 0},
    {AreaProperty::kCurrency, 0},  {AreaProperty::kHAlign, 0},    {AreaProperty::kVAlign, 0},
    {AreaProperty::kFontFace, 0},  {AreaProperty::kFontStyle, 0}, {AreaProperty::kForeColor, 0},
    {AreaProperty::kPattern, 0},   {AreaProperty::kWrap, 0},      {AreaProperty::kFontSize, 3},
    {AreaProperty::kBackColor, 1}, // the default background
}};

// Both corners are the same cell, so the area calls of the table can be used for a single cell.
// Coordinates are 1-based and narrowed to 16 bits.
CellRange OneCell(int row, int column)
{
    CellRange cell;
    cell.first.row = cell.last.row = qint16(row);
    cell.first.col = cell.last.col = qint16(column);
    return cell;
}

// The text of the current token as a line word ("\" and "/" are punctuation to the lexer).
QString WordOfToken(CCmdCompiler& compiler)
{
    // The slash is recognised by its token kind rather than by its text; every other token, the
    // backslash included, goes by its lowered text.
    if (compiler.TokenKind() == TK_SLASH)
        return QStringLiteral("/");
    return compiler.CurrentToken().text.toLower();
}

} // namespace

int CFormatCommands::ParseLineWord(const QString& word, int& number)
{
    // `number` is written only on a match, so a caller's preset value survives an unknown word.
    // The match is on the full word: "d" and "d1" are separate entries giving 3 and 4.
    for (const LineWord& entry : kLineWords) {
        if (word == QLatin1String(entry.word)) {
            number = entry.number;
            return entry.kind;
        }
    }
    return -1;
}

IDocumentCommands* CFormatCommands::WindowRoad() const
{
    // Without a shell there is no document lookup at all, and a table that no document shows gives
    // null as well. Callers take null as the signal to change the table directly, not as an error.
    IShellHost* shell = m_interpreter.Shell();
    CZaqsDoc* document = shell ? m_interpreter.FindDocumentOfTable(m_interpreter.GetCurrentTable()) : nullptr;
    return document ? shell->CommandsOf(document) : nullptr;
}

int CFormatCommands::WithFormatTable(const std::function<int(CTable&)>& command)
{
    // The target is tested before the state, so without a target the command returns 0 silently
    // and its operands are never parsed. `command` can therefore rely on a table that exists and
    // is in format state.
    CTable* table = m_interpreter.GetCurrentTable();
    if (!m_interpreter.HasRequiredTarget() || !table)
        return 0;
    if (!table->IsInFormatState()) {
        ShowStatusText(kUseFormatState);
        return -1;
    }
    return command(*table);
}

bool CFormatCommands::ReadArea(CTable& table, CellRange& area, const QString& shapeText, const QString& resolveText,
                               AreaDescriptor* written)
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    AreaDescriptor descriptor;
    // Expects the compiler on the first token of the area and leaves it behind the area, where
    // callers look for a comma or the end of the statement.
    compiler.ParseArea(descriptor);
    // The copy is taken before resolving, so it shows the operand as written. CmdInsert needs this
    // to tell whether the area was given relative to the variable area.
    if (written)
        *written = descriptor;
    if (descriptor.NamesOtherReport() || descriptor.HasPage()) {
        ShowStatusText(shapeText);
        return false;
    }
    // Resolving fills in the descriptor's bounds, so they are read only after it succeeds. An
    // empty `resolveText` selects the run error by number instead of a status text; CmdClear is
    // the caller that uses this.
    if (m_interpreter.ResolveAreaReference(&table, descriptor) != 0) {
        if (resolveText.isEmpty())
            m_interpreter.Engine().ShowRunErrorById(kBadAreaRunError);
        else
            ShowStatusText(resolveText);
        return false;
    }
    // The descriptor counts from 0 and the rectangle from 1: firstRow 0 and lastRow 4 become rows
    // 1 to 5.
    area.first.row = qint16(descriptor.firstRow + 1);
    area.first.col = qint16(descriptor.firstColumn + 1);
    area.last.row = qint16(descriptor.lastRow + 1);
    area.last.col = qint16(descriptor.lastColumn + 1);
    return true;
}

// ---- clear ----

int CFormatCommands::CmdClear()
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (!m_interpreter.HasRequiredTarget() || !table)
        return 0;
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    // A bare `clear` is a syntax error rather than a request to empty the table; the whole table
    // has to be asked for with the ALL word.
    if (compiler.TokenKind() == TK_END_STATEMENT)
        ThrowRunError(ERR_SYNTAX);
    CellRange area;
    if (compiler.TokenKind() == TK_ALL) {
        // Only the no-page flag is set; resolving a descriptor without bounds supplies the extent
        // of the whole table, which is then shifted to count from 1 as in ReadArea.
        AreaDescriptor whole;
        whole.flags = AreaDescriptor::kNoPage;
        if (m_interpreter.ResolveAreaReference(table, whole) != 0)
            return m_interpreter.Engine().ShowRunErrorById(kBadAreaRunError);
        area = {{0, qint16(whole.firstRow + 1), qint16(whole.firstColumn + 1)},
                {0, qint16(whole.lastRow + 1), qint16(whole.lastColumn + 1)}};
        compiler.NextToken();
    } else if (!ReadArea(*table, area, kAreaShape, QString())) {
        return -1;
    }
    // The end of the statement is checked before either route runs, so surplus operands are
    // detected while the cells are still untouched.
    RequireEndHere(compiler);
    if (IDocumentCommands* document = WindowRoad())
        return DocumentWorkResult(document->CmdClearArea(area), kCleared);
    if (!ClearAreaOfTable(*table, area))
        return ReportFailure("clear");

    return 0;
}

bool CFormatCommands::ClearAreaOfTable(CTable& table, const CellRange& area)
{
    if (!table.IsInFormatState()) {
        // In data state each cell is read first, because the empty value to write depends on the
        // type found: a number gets a default CellValue, a text gets an empty text. Any other type
        // is left as it is. The first failing call ends the loop, with the earlier cells already
        // emptied.
        for (int row = area.first.row; row <= area.last.row; ++row) {
            for (int column = area.first.col; column <= area.last.col; ++column) {
                CellValue value;
                if (table.GetCellValue(value, row, column, 0) != TableStatus::kOk)
                    return false;
                int status = 0;
                if (value.type == CellValue::Number)
                    status = table.SetCellValue(CellValue(), row, column, 0);
                else if (value.type == CellValue::Text)
                    status = table.SetCellValue(CellValue::OfText(QString()), row, column, 0);
                if (status != 0)
                    return false;
            }
        }
        return true;
    }
    // Format state is cleared in three stages: formula and data type cell by cell, then the
    // attributes of the whole rectangle, then its lines. A failure at any stage returns at once
    // without undoing the earlier ones.
    for (int row = area.first.row; row <= area.last.row; ++row) {
        for (int column = area.first.col; column <= area.last.col; ++column) {
            const CellRange cell = OneCell(row, column);
            int type = 0;
            if (AreaPropertyOp(table, 0, AreaProperty::kDataType, type, cell) != 0)
                return false;
            CellFormulaRecord formula;
            // The type was read beforehand because table-style cells skip the formula step. For
            // the others, removal is attempted only when the lookup returns 1, so a cell without a
            // formula can't fail here. Setting an empty formula text is what removes it.
            if (type != CellValue::TableStyle && table.GetCellFormula(row, column, formula) == 1 &&
                table.SetAreaFormula(cell, QString()) != 0) {
                GlobalServices().GetUiHost()->ShowMessage(kFormulaNotRemoved);
                return false;
            }
            // 0 is the value that makes a cell numeric when written, as in CmdType, so a cleared
            // cell ends up numeric whatever it was before.
            int none = 0;
            if (AreaPropertyOp(table, 1, AreaProperty::kDataType, none, cell) != 0)
                return false;
        }
    }
    for (const ClearedProperty& cleared : kClearedProperties) {
        // AreaPropertyOp also returns values through this argument when reading, so it needs a
        // variable; the table entry is constant and can't be passed itself.
        int value = cleared.value;
        if (AreaPropertyOp(table, 1, cleared.property, value, area) != 0)
            return false;
    }
    // Style 0 and position 0 are the numbers of the words "u" and "n" in kLineWords.
    return table.SetAreaLines(area, 0, 0) == 0;
}

// ---- draw ----

int CFormatCommands::CmdDraw()
{
    return WithFormatTable([&](CTable& table) {
        CCmdCompiler& compiler = m_interpreter.Compiler();
        compiler.NextToken();
        CellRange area;
        if (!ReadArea(table, area, kAreaShape, kAreaOutside))
            return -1;
        // After the area come an optional position word and an optional style word, in that order,
        // or a style word alone. `,h,s2` gives position 2 and style 6; `,d` keeps position 0 and
        // gives style 3; with no words the result is position 0 and style 1.
        int position = 0;
        int style = kDefaultLineStyle;
        if (compiler.TokenKind() == TK_COMMA) {
            compiler.NextToken();
            int number = 0;
            const int kind = ParseLineWord(WordOfToken(compiler), number);
            if (kind < 0) {
                ShowStatusText(kBadParameter);
                return -1;
            }
            compiler.NextToken();
            // A style word must be the last operand: `,d,h` leaves the compiler on the second
            // comma, and the end check below rejects it.
            if (kind == 1) {
                style = number;
            } else {
                position = number;
                if (compiler.TokenKind() == TK_COMMA) {
                    compiler.NextToken();
                    // Only a style may follow a position. The lookup writes into `style` even for
                    // a second position word, which does no harm because the command then returns
                    // without drawing.
                    if (ParseLineWord(WordOfToken(compiler), style) != 1) {
                        ShowStatusText(kBadParameter);
                        return -1;
                    }
                    compiler.NextToken();
                }
            }
        }
        RequireEndHere(compiler);
        if (IDocumentCommands* document = WindowRoad())
            return DocumentWorkResult(document->CmdDrawAreaLines(area, position, style), kLinesDrawn);
        // The table takes style before position, while the document call above takes position
        // before style. Both are plain integers, so a swap would compile unnoticed.
        if (table.SetAreaLines(area, style, position) != 0) {
            ShowStatusText(kDrawFailed);
            return -1;
        }
        return 0;
    });
}

// ---- insert ----

int CFormatCommands::CmdInsert()
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (!m_interpreter.HasRequiredTarget() || !table)
        return 0;
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    int kind = TableStructure::kPages;
    int position = 0;
    bool relativeToVarArea = false;
    // An at sign selects pages; anything else is read as an area naming a row or a column. Pages
    // can be inserted only in data state, so this is refused before the page number is read.
    if (compiler.TokenKind() == TK_AT) {
        if (table->IsInFormatState()) {
            ShowStatusText(kInsertPagesInData);
            return -1;
        }
        compiler.NextToken();
        position = TakeInteger(compiler, 0);
        // The lower bound is tested first, so the conversion to unsigned only ever sees a positive
        // number. With 12 pages, positions 1 to 12 pass.
        if (position < 1 || quint32(position) > table->GetPageCount()) {
            ShowStatusText(kBadPage);
            return -1;
        }
    } else {
        CellRange area;
        AreaDescriptor written;
        if (!ReadArea(*table, area, kAreaShape, kAreaOutside, &written))
            return -1;
        relativeToVarArea = written.IsVariableArea();
        // The shape of the area decides between rows and columns. A single cell satisfies both
        // tests and counts as a row: row 3, column 2 inserts at row 3. An area spanning several
        // rows and several columns names no line and is refused.
        if (area.first.row == area.last.row) {
            kind = TableStructure::kRows;
            position = area.first.row;
        } else if (area.first.col == area.last.col) {
            kind = TableStructure::kColumns;
            position = area.first.col;
        } else {
            ShowStatusText(kAreaShape);
            return -1;
        }
    }
    int count = 1;
    if (compiler.TokenKind() == TK_COMMA) {
        compiler.NextToken();
        count = TakeInteger(compiler, 1);
    }
    RequireEndHere(compiler);
    // A count of zero or less ends here with -1 and no message.
    if (position <= 0 || count <= 0)
        return -1;
    // This test comes before the choice of route, so the document and the direct change obey the
    // same variable area rules. Pages are exempt, as they don't touch the area's lines.
    if (kind != TableStructure::kPages && !InsertFitsVarArea(*table, kind, position, relativeToVarArea))
        return -1;
    if (IDocumentCommands* document = WindowRoad())
        return DocumentWorkResult(document->CmdInsert(position, count, kind), kInserted);
    // On the direct route the page count is cut to what still fits under kMaxPages: with 99990
    // pages, a request for 20 inserts 9. When the table is already full the count becomes 0 and
    // the next test reports failure without calling the table.
    if (kind == TableStructure::kPages)
        count = std::min(count, kMaxPages - int(table->GetPageCount()));
    if (count <= 0 || table->InsertRowsColsPages(position, count, kind) != 0)
        return ReportFailure("insert");
    return 0;
}

bool CFormatCommands::InsertFitsVarArea(CTable& table, int kind, int position, bool relativeToVarArea)
{
    const CTable::VarAreaShape area = table.VarArea();
    if (table.IsInFormatState()) {
        // In the format a line is a line; records exist only on pages.
        if (!relativeToVarArea)
            return true;
        // An operand written relative to the variable area is refused in format state, even where
        // it would resolve to an ordinary row or column.
        ShowStatusText(kBadParameter);
        return false;
    }
    const bool rowArea = area.kind == 1;
    const bool columnArea = area.kind == 2;
    // In data state the inserted line must run the same way as the variable area: rows for kind 1,
    // columns for kind 2. With no variable area, kind 0, both are refused.
    if ((kind == TableStructure::kRows && !rowArea) || (kind == TableStructure::kColumns && !columnArea)) {
        ShowStatusText(relativeToVarArea ? kVarAreaMismatch : kBadParameter);
        return false;
    }
    // On a page only lines of the records in use can be inserted before.
    const int used = table.UsedVarAreaLines().value_or(0);
    if (position < area.start || position >= area.start + used) {
        ShowStatusText(kBadParameter);
        return false;
    }
    return true;
}

// ---- size, type, variable area ----

int CFormatCommands::CmdSize()
{
    return WithFormatTable([&](CTable& table) {
        CCmdCompiler& compiler = m_interpreter.Compiler();
        // The current size is read first because it supplies the values for operands left out: a
        // statement giving only the rows keeps the number of columns.
        const CTable::FormatSize size = table.TableSize();
        compiler.NextToken();
        quint16 rows = quint16(TakeInteger(compiler, size.rows));
        quint16 columns = quint16(size.columns);
        if (compiler.TokenKind() == TK_COMMA) {
            compiler.NextToken();
            columns = quint16(TakeInteger(compiler, size.columns));
        }
        RequireEndHere(compiler);
        if (IDocumentCommands* document = WindowRoad())
            return DocumentWorkResult(document->CmdSetTableSize(rows, columns), kSizeSet);
        // A size the table cannot take is refused by the table and leaves it as it was.
        if (table.AccessTableSize(1, rows, columns) != 0)
            return ReportFailure("size");

        // Reached only when the table accepted the size, so a refused one doesn't mark the
        // structure as changed.
        table.MarkStructureChanged();
        return 0;
    });
}

int CFormatCommands::CmdType()
{
    return WithFormatTable([&](CTable& table) {
        CCmdCompiler& compiler = m_interpreter.Compiler();
        compiler.NextToken();
        CellRange area;
        if (!ReadArea(table, area, kAreaShapeOfType, kAreaOutside))
            return -1;
        // Without a letter the area becomes numeric. The letters d, s and f choose number, text
        // and table style; any other identifier returns -1 without a message, and a token that
        // isn't an identifier throws.
        int type = CellValue::Number;
        if (compiler.TokenKind() == TK_COMMA) {
            if (compiler.NextToken() != TK_IDENTIFIER)
                ThrowRunError(ERR_MISSING_TOKEN);
            const QString letter = compiler.CurrentToken().text;
            if (letter == u"d")
                type = CellValue::Number;
            else if (letter == u"s")
                type = CellValue::Text;
            else if (letter == u"f")
                type = CellValue::TableStyle;
            else
                return -1;
        } else {
            RequireEndHere(compiler, ERR_SYNTAX);
        }
        if (IDocumentCommands* document = WindowRoad())
            return DocumentWorkResult(document->CmdSetCellType(type, area), kTypeSet);
        // Cells are handled singly because an area can hold mixed types, and those that already
        // have the wanted type are skipped. The first failed write stops the loop, leaving the
        // earlier cells converted.
        for (int row = area.first.row; row <= area.last.row; ++row) {
            for (int column = area.first.col; column <= area.last.col; ++column) {
                const CellRange cell = OneCell(row, column);
                int current = 0;
                AreaPropertyOp(table, 0, AreaProperty::kDataType, current, cell);
                // A numeric cell reads as 1 and is written as 0, so one that reads 1 is left alone.
                if (current == type)
                    continue;
                int written = type == CellValue::Number ? 0 : type;
                if (AreaPropertyOp(table, 1, AreaProperty::kDataType, written, cell) != 0)
                    return ReportFailure("type");

            }
        }
        return 0;
    });
}

int CFormatCommands::CmdVArea()
{
    return WithFormatTable([&](CTable& table) {
        CCmdCompiler& compiler = m_interpreter.Compiler();
        // Kind 0 stands for removing the area, 1 for an area of rows and 2 for one of columns. The
        // word `u` keeps these initial values and allows nothing after it.
        int kind = 0;
        int start = 0;
        int size = 1;
        compiler.NextToken();
        const QString word = compiler.TokenKind() == TK_IDENTIFIER ? compiler.CurrentToken().text : QString();
        if (word == u"u") {
            RequireEndAfter(compiler);
        } else {
            // The word `s` is optional, but the comma before the area is not: both `varea s, area`
            // and `varea , area` reach the area, and any other word throws at the comma test.
            if (word == u"s")
                compiler.NextToken();
            if (compiler.TokenKind() != TK_COMMA)
                ThrowRunError(ERR_MISSING_TOKEN);
            compiler.NextToken();
            CellRange area;
            if (!ReadArea(table, area, kAreaShape, kAreaOutside))
                return -1;
            // As in CmdInsert, a single cell counts as a row, so it defines a row area starting at
            // that row.
            if (area.first.row == area.last.row) {
                kind = 1;
                start = area.first.row;
            } else if (area.first.col == area.last.col) {
                kind = 2;
                start = area.first.col;
            } else {
                ShowStatusText(kBadParameter);
                return -1;
            }
            if (compiler.TokenKind() == TK_COMMA) {
                compiler.NextToken();
                size = TakeInteger(compiler, 1);
            }
            RequireEndHere(compiler);
        }
        if (IDocumentCommands* document = WindowRoad())
            return DocumentWorkResult(document->CmdSetVarArea(kind, start, size), kVarAreaSet);
        // The direct route allows only a change between having an area and having none. Defining a
        // second one, or removing one that doesn't exist, shows a message yet returns 0, so the
        // statement counts as done.
        const int existingKind = table.VarArea().kind;
        if (existingKind != 0 && kind != 0) {
            ShowStatusText(kHasVarArea);
            return 0;
        }
        if (existingKind == 0 && kind == 0) {
            ShowStatusText(kNoVarArea);
            return 0;
        }
        if (table.AccessVarArea(1, kind, start, size) != 0)
            return ReportFailure("varea");

        return 0;
    });
}

int CFormatCommands::CmdVarSize()
{
    return WithFormatTable([&](CTable& table) {
        CCmdCompiler& compiler = m_interpreter.Compiler();
        compiler.NextToken();
        const int size = TakeInteger(compiler, 0);
        RequireEndHere(compiler);
        // A size of zero or less is ignored and reported as success, unlike the count of `insert`,
        // which returns -1.
        if (size <= 0)
            return 0;
        if (IDocumentCommands* document = WindowRoad())
            return DocumentWorkResult(document->CmdResizeVarArea(size), kVarSizeSet);
        if (table.SetVarAreaSize(size) != 0)
            return ReportFailure("varsize");

        return 0;
    });
}

// ---- wide and high ----

int CFormatCommands::CmdWide()
{
    return SetLineSizes(true);
}

int CFormatCommands::CmdHigh()
{
    return SetLineSizes(false);
}

int CFormatCommands::SetLineSizes(bool columns)
{
    return WithFormatTable([&](CTable& table) {
        CCmdCompiler& compiler = m_interpreter.Compiler();
        compiler.NextToken();
        CellRange area;
        if (!ReadArea(table, area, kAreaShape, kAreaOutside))
            return -1;
        // The size is a required part of the statement, so an area without a comma after it throws
        // instead of falling back to a default.
        if (compiler.TokenKind() != TK_COMMA)
            ThrowRunError(ERR_MISSING_TOKEN);
        compiler.NextToken();
        const int size = TakeInteger(compiler, 0);
        RequireEndHere(compiler);
        // Both limits are inclusive and 0 is accepted: widths run from 0 to 640 and heights from 0
        // to 480. Testing here also keeps the value within the 16 bits it is narrowed to below.
        if (size < 0 || size > (columns ? kMaxWidth : kMaxHeight)) {
            ShowStatusText(columns ? kWidthOutside : kHeightOutside);
            return -1;
        }
        if (IDocumentCommands* document = WindowRoad()) {
            return columns ? DocumentWorkResult(document->CmdSetColumnWidth(area, size), kWidthSet)
                           : DocumentWorkResult(document->CmdSetRowHeight(area, size), kHeightSet);
        }
        // Only one dimension of the area counts: for rows 2 to 4 and columns 3 to 5, `wide` sets
        // columns 3, 4 and 5 and ignores the rows, while `high` does the opposite.
        const int first = columns ? area.first.col : area.first.row;
        const int last = columns ? area.last.col : area.last.row;
        for (int line = first; line <= last; ++line) {
            qint16 value = qint16(size);
            // The leading 1 asks for a write and the second argument picks columns (1) or rows
            // (0). A failure ends the loop, and the lines before it have already been given the
            // new size.
            if (table.AccessRowColSize(1, columns ? 1 : 0, line, value) != 0) {
                ShowStatusText(columns ? kWidthFailed : kHeightFailed);
                return -1;
            }
        }
        return 0;
    });
}
