/*
 * Turns the tokens of one reference into an AreaDescriptor, starting at the compiler's current
 * token. Parse runs its stages in written order: a report name with an arrow, the body, then a
 * page after "@". The body's first token chooses between keyword, rows, variable area and columns
 * or cells, and small readers turn marks, letters and variables into indexes. Rows and columns are
 * stored from 0, pages from 1. The lexer position is the state the methods share, so their order
 * of calls is the grammar; bad input leaves through ThrowRunError with the descriptor partly
 * filled.
 */
#include "calc/AreaParser.h"

#include "calc/AreaDescriptor.h"
#include "calc/CmdCompiler.h"
#include "calc/CompileEnvironment.h"
#include "calc/EvalValue.h"

#include <cmath>

namespace {

// Lower case only, so identifier text has to arrive lower-cased; "C" would not count as a column.
bool IsColumnLetter(QChar c)
{
    return c >= u'a' && c <= u'z';
}

} // namespace

CAreaParser::CAreaParser(CCmdCompiler& compiler) : m_compiler(compiler) {}

int CAreaParser::Next()
{
    // Direct scans of this class go through this one call, so they share the same lexer flag.
    return m_compiler.NextToken(CLexer::kNoServerFunctions);
}

void CAreaParser::Parse(AreaDescriptor& area)
{
    // Flags are added with |= from here on, so bits left in a descriptor that was used before
    // would survive without this reset.
    area = AreaDescriptor();
    area.lastRow = AreaDescriptor::kLast;
    area.lastColumn = AreaDescriptor::kLast;
    ParseReportPrefix(area);
    ParseBody(area);
    ParsePageSuffix(area);
}

// Takes a text literal or a text variable as the report name. Any other token means that no report
// was written, and it is left for ParseBody.
void CAreaParser::ParseReportPrefix(AreaDescriptor& area)
{
    const int kind = m_compiler.TokenKind();
    if (kind != TK_TEXT && kind != TK_VARIABLE)
        return;
    if (kind == TK_VARIABLE) {
        const EvalValue* variable = m_compiler.Environment().FindVariable(m_compiler.CurrentToken().text);
        // An undefined or numeric variable cannot name a report. ThrowRunError does not return,
        // which is what allows the use of variable->text below.
        if (variable == nullptr || !variable->isText)
            ThrowRunError(ERR_BAD_AREA);
        // The variable token is replaced by a text token with the variable's value, so
        // ParseReportFileName finds the same kind of token as for a literal name.
        Token asText = m_compiler.CurrentToken();
        asText.kind = TK_TEXT;
        asText.text = variable->text;
        m_compiler.Lexer().SetCurrent(asText);
    }
    area.reportPath = m_compiler.ParseReportFileName();
    area.flags |= AreaDescriptor::kOtherReport;
    m_compiler.RequireToken(-TK_ARROW, ERR_MISSING_TOKEN);
    Next();
}

// The underscore decides: "v_5" belongs to the variable area, while "v5" is column v, row 5.
bool CAreaParser::StartsVariableArea() const
{
    const Token& token = m_compiler.CurrentToken();
    return token.kind == TK_IDENTIFIER && token.text.startsWith(QLatin1String("v_"));
}

bool CAreaParser::StartsRow() const
{
    return m_compiler.TokenKind() == TK_INTEGER || m_compiler.TokenKind() == TK_HASH;
}

void CAreaParser::ParseBody(AreaDescriptor& area)
{
    const Token& token = m_compiler.CurrentToken();
    if (token.kind == TK_WORD) {
        ParseKeywordWord(area);
        return;
    }
    if (token.kind == TK_HASH) {
        ParseRows(area);
        return;
    }
    if (token.kind == TK_IDENTIFIER) {
        // The custom caption is tested before the "v_" prefix and the column letters, so on a
        // table with the caption "ab" the word ab is the keyword and not a column.
        const std::optional<CurrentTableFacts> table = m_compiler.Environment().CurrentTable();
        if (table && !table->customKeywordCaption.isEmpty()
            && token.text == table->customKeywordCaption.toLower().trimmed()) {
            area.flags |= AreaDescriptor::kSingleValue | AreaDescriptor::KW_CUSTOM;
            Next();
            return;
        }
        if (StartsVariableArea()) {
            ParseVariableArea(area);
            return;
        }
    }
    if (token.kind == TK_EXCLAMATION || token.kind == TK_IDENTIFIER) {
        ParseColumnsOrCells(area);
        return;
    }
    ThrowRunError(ERR_BAD_AREA);
}

// Built-in keywords come first; a kind of 0 leads on to the custom caption of the current table.
// Without a table, or with a different caption, the word is refused.
void CAreaParser::ParseKeywordWord(AreaDescriptor& area)
{
    const QString word = m_compiler.CurrentToken().text;
    int kind = CKeywordNames(m_compiler.Environment()).KeywordReferenceKind(word);
    if (kind == 0) {
        const std::optional<CurrentTableFacts> table = m_compiler.Environment().CurrentTable();
        if (!table || !CKeywordNames::EqualTrimmedNoCase(word, table->customKeywordCaption))
            ThrowRunError(ERR_BAD_AREA);
        kind = AreaDescriptor::KW_CUSTOM;
    }
    Next();
    // The kind fills the low three bits, which are still empty here: a month reference adds 0x20 |
    // 5 = 0x25.
    area.flags |= AreaDescriptor::kSingleValue | quint8(kind);
}

// "#3:#7" gives rows 2 to 6, and "##" alone gives kLast at both ends. The columns keep their
// defaults, 0 to kLast, so the rows are whole ones.
void CAreaParser::ParseRows(AreaDescriptor& area)
{
    area.firstRow = RowAfterHash();
    area.lastRow = area.firstRow;
    if (m_compiler.TokenKind() == TK_COLON) {
        Next();
        m_compiler.RequireToken(TK_HASH);
        area.lastRow = RowAfterHash();
    }
}

// After "v_": the scan goes on right behind the prefix, so that "v_c5" reads as column c and row 5.
void CAreaParser::SkipVariableAreaPrefix()
{
    // Also runs after a colon, where it makes both ends carry the prefix: "v_5:8" is refused.
    if (!StartsVariableArea())
        ThrowRunError(ERR_BAD_AREA);
    m_compiler.Lexer().SetPosition(m_compiler.Lexer().TokenStart() + 2);
    Next();
}

// The shape emerges token by token. "v_5:v_8" holds rows 4 to 7 with kRecordNumbers, "v_c:v_e"
// columns 2 to 4, and "v_c" column 2 at both ends. A row directly behind the column makes it a
// cell, "v_c5", or a block, "v_c5:v_e8".
void CAreaParser::ParseVariableArea(AreaDescriptor& area)
{
    area.flags |= AreaDescriptor::kVariableArea | AreaDescriptor::kWholeRecordsKind;
    SkipVariableAreaPrefix();
    if (StartsRow()) {
        area.flags |= AreaDescriptor::kRecordNumbers;
        area.firstRow = RecordRow();
        area.lastRow = area.firstRow;
        if (m_compiler.TokenKind() == TK_COLON) {
            Next();
            SkipVariableAreaPrefix();
            area.lastRow = RecordRow();
        }
        return;
    }
    area.firstColumn = Column();
    if (m_compiler.TokenKind() == TK_COLON) {
        Next();
        SkipVariableAreaPrefix();
        area.lastColumn = Column();
        return;
    }
    if (!StartsRow()) {
        area.lastColumn = area.firstColumn;
        return;
    }
    // Cells are not whole records, so the kind set at the start is cleared again. Left in, kind 2
    // beside kSingleValue would hold the same bits as KW_UNIT_NUMBER.
    area.flags &= quint8(~AreaDescriptor::kWholeRecordsKind);
    area.firstRow = RecordRow();
    if (m_compiler.TokenKind() == TK_COLON) {
        Next();
        SkipVariableAreaPrefix();
        area.lastColumn = Column();
        area.lastRow = RecordRow();
        return;
    }
    // lastRow and lastColumn still hold kLast for a single cell, so readers must go by
    // kSingleValue and not by the far corner.
    area.flags |= AreaDescriptor::kSingleValue;
}

// "b2:d4" gives rows 1 to 3 and columns 1 to 3. A column alone, such as "c", is column 2 at both
// ends with the default rows 0 to kLast.
void CAreaParser::ParseColumnsOrCells(AreaDescriptor& area)
{
    area.firstColumn = Column();
    if (m_compiler.TokenKind() == TK_COLON) {
        Next();
        area.lastColumn = Column();
        if (area.lastColumn == area.firstColumn)
            area.flags |= AreaDescriptor::kSingleValue;
        return;
    }
    if (StartsRow()) {
        area.firstRow = RecordRow();
        if (m_compiler.TokenKind() == TK_COLON) {
            Next();
            // A block cannot begin on the plain page and end in the variable area. Without this
            // test the "v" of "c5:v_e8" would be read as a column.
            if (StartsVariableArea())
                ThrowRunError(ERR_BAD_AREA);
            area.lastColumn = Column();
            area.lastRow = RecordRow();
            return;
        }
        area.flags |= AreaDescriptor::kSingleValue;
        return;
    }
    // Reached with input such as "cv_5": Column takes just the "c", and the "v_" left behind is
    // refused here.
    if (StartsVariableArea())
        ThrowRunError(ERR_BAD_AREA);
    area.lastColumn = area.firstColumn;
}

void CAreaParser::ParsePageSuffix(AreaDescriptor& area)
{
    if (m_compiler.TokenKind() != TK_AT) {
        area.flags |= AreaDescriptor::kNoPage;
        area.page = 0;
        return;
    }
    Next();
    const Token& token = m_compiler.CurrentToken();
    if (token.kind == TK_INTEGER) {
        // Pages keep the number as written, "@3" being 3. A written 0 is refused, since 0 is what
        // a reference without a page stores.
        if (token.integer == 0)
            ThrowRunError(ERR_BAD_AREA);
        // The limit keeps a number above INT32_MAX from wrapping into the negative values, where
        // kLast and kCurrent lie.
        area.page = token.integer > quint32(INT32_MAX) ? INT32_MAX : qint32(token.integer);
        Next();
        return;
    }
    if (token.kind == TK_AT) {
        area.page = AreaDescriptor::kLast;
        Next();
        return;
    }
    area.page = PageFromVariable();
}

// ---- rules of rows, columns and pages ----

double CAreaParser::NumberVariable(const QString& name) const
{
    // Index and page forms need a number, so a text variable fails in the same way as an undefined
    // one.
    const EvalValue* variable = m_compiler.Environment().FindVariable(name);
    if (variable == nullptr || variable->isText)
        ThrowRunError(ERR_BAD_AREA);
    return variable->number;
}

// The forms (&v+n), (&v-n), (&v) and &v at the current token: the variable's value truncated, minus 1, plus
// or minus n; the token after the form is scanned.
int CAreaParser::VariableOffset()
{
    const bool parenthesised = m_compiler.TokenKind() == TK_LPAREN;
    if (parenthesised)
        Next();
    if (m_compiler.TokenKind() != TK_VARIABLE)
        ThrowRunError(ERR_BAD_AREA);
    // The fraction goes before the offset is added: with v = 3.9, &v gives 2 and (&v+2) gives 4.
    double value = std::trunc(NumberVariable(m_compiler.CurrentToken().text)) - 1;
    Next();
    // A sign is part of the form just inside parentheses; behind a bare &v it stays the current
    // token for the caller.
    if (parenthesised) {
        if (m_compiler.TokenKind() == TK_PLUS || m_compiler.TokenKind() == TK_MINUS) {
            const double sign = m_compiler.TokenKind() == TK_PLUS ? 1 : -1;
            Next();
            if (m_compiler.TokenKind() != TK_INTEGER)
                ThrowRunError(ERR_BAD_AREA);
            value += sign * double(m_compiler.CurrentToken().integer);
            Next();
        }
        if (m_compiler.TokenKind() != TK_RPAREN)
            ThrowRunError(ERR_BAD_AREA);
        Next();
    }
    // Tested after the offset, so v = 0 fails alone but gives index 0 in (&v+1). A negative result
    // must not get out, as -2 and -1 would be taken for kLast and kCurrent.
    if (value < 0 || value > INT32_MAX)
        ThrowRunError(ERR_BAD_AREA);
    return int(value);
}

// An integer from 1 to `maximum` at the current token, made 0-based; the token after it is scanned.
int CAreaParser::NumberedIndex(int maximum)
{
    const Token& token = m_compiler.CurrentToken();
    if (token.kind != TK_INTEGER || token.integer == 0 || token.integer > quint32(maximum))
        ThrowRunError(ERR_BAD_AREA);
    // Read before Next moves on to another token; "12" gives 11.
    const int index = int(token.integer) - 1;
    Next();
    return index;
}

// After "#" or "!": a number from 1 to `maximum`, the same mark again for the last row or column, or a
// variable form.
int CAreaParser::IndexAfterMark(int markKind, int maximum)
{
    // On entry the mark itself is still the current token.
    Next();
    if (m_compiler.TokenKind() == TK_INTEGER)
        return NumberedIndex(maximum);
    if (m_compiler.TokenKind() == markKind) {
        Next();
        return AreaDescriptor::kLast;
    }
    return VariableOffset();
}

int CAreaParser::RowAfterHash()
{
    return IndexAfterMark(TK_HASH, kMaxRow);
}

// A row written directly after a column: a number from 1 to 9999, or "#" and the row rule.
int CAreaParser::RecordRow()
{
    if (m_compiler.TokenKind() == TK_HASH)
        return RowAfterHash();
    return NumberedIndex(kMaxRow);
}

// Column letters of an identifier (one or two; the scan goes on right behind them) or "!" and a number from 1 to
// 255, a second "!" for the last column, or a variable form.
int CAreaParser::Column()
{
    const Token token = m_compiler.CurrentToken();
    if (token.kind == TK_EXCLAMATION)
        return IndexAfterMark(TK_EXCLAMATION, kMaxColumn);
    // The empty test has to stand before at(0), which needs a character to read.
    if (token.kind != TK_IDENTIFIER || token.text.isEmpty() || !IsColumnLetter(token.text.at(0)))
        ThrowRunError(ERR_BAD_AREA);
    const QString& text = token.text;
    int column = text.at(0).unicode() - u'a';
    int letters = 1;
    const bool secondIsLetter = text.size() > 1 && IsColumnLetter(text.at(1));
    // In "cv_5" the "v" starts a variable-area prefix, so the column ends at "c" and is not taken
    // as cv.
    const bool secondBeginsVariableArea = text.mid(1, 2) == QLatin1String("v_");
    if (secondIsLetter && !secondBeginsVariableArea) {
        // For "ab" this is (0 + 1) * 26 + 1 = 27, counted from 0. The + 1 lets aa, 26, follow
        // directly on z, 25.
        column = (column + 1) * 26 + (text.at(1).unicode() - u'a');
        letters = 2;
    }
    // The identifier may hold the row as well: of "c5" the "c" is used up here, and the scan
    // resumes at the "5".
    m_compiler.Lexer().SetPosition(m_compiler.Lexer().TokenStart() + letters);
    Next();
    return column;
}

// The page after "@" from a variable: (&v), (&v+x), (&v-x) or &v, x an integer or a number variable; any other
// token is the current page and stays the current token.
int CAreaParser::PageFromVariable()
{
    const bool parenthesised = m_compiler.TokenKind() == TK_LPAREN;
    // Peeking leaves the parenthesis as the current token, so the caller can still read it when no
    // page form follows.
    if (parenthesised && m_compiler.PeekTokenKind() != TK_VARIABLE)
        return AreaDescriptor::kCurrent;
    if (!parenthesised && m_compiler.TokenKind() != TK_VARIABLE)
        return AreaDescriptor::kCurrent;
    if (parenthesised)
        Next();
    double value = std::trunc(NumberVariable(m_compiler.CurrentToken().text));
    // The variable may hold -1, the current page; below it, 0 and beyond the last page number are refused.
    if (value < AreaDescriptor::kCurrent || value == 0 || value > kMaxPage)
        ThrowRunError(ERR_BAD_AREA);
    // Tells a stored -1 from a computed one: v = -1 alone means the current page, while (&v-2)
    // with v = 1 also comes to -1 and is refused by the range test below.
    bool offset = false;
    Next();
    if (parenthesised) {
        if (m_compiler.TokenKind() == TK_PLUS || m_compiler.TokenKind() == TK_MINUS) {
            offset = true;
            const double sign = m_compiler.TokenKind() == TK_PLUS ? 1 : -1;
            // ReadIntOperandAlt scans past the sign to its operand: an integer or a number variable.
            value += sign * m_compiler.ReadIntOperandAlt(-1);
        }
        if (m_compiler.TokenKind() != TK_RPAREN)
            ThrowRunError(ERR_BAD_AREA);
        Next();
    }
    value = std::trunc(value);
    if (value == AreaDescriptor::kCurrent && !offset)
        return AreaDescriptor::kCurrent;
    if (value < 1 || value > kMaxPage)
        ThrowRunError(ERR_BAD_AREA);
    return int(value);
}
