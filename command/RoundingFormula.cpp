#include "command/RoundingFormula.h"

#include "calc/CmdCompiler.h"
#include "calc/CodeItem.h"
#include "calc/ErrorCodes.h"
#include "calc/TokenKind.h"
#include "model/A1Reference.h"

namespace {

const QString kFormulaWord = QStringLiteral("formula");

bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'&';
}

bool IsQuote(QChar c)
{
    return c == u'"';
}

// The end of the word that begins at `start`.
qsizetype WordEnd(const QString& text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size() && IsWordCharacter(text[end]))
        ++end;
    return end;
}

qsizetype SkipBlanks(const QString& text, qsizetype position)
{
    while (position < text.size() && text[position].isSpace())
        ++position;
    return position;
}

// Calls `visit(start, end)` for every word outside quotes, in order, until it returns false.
template <class Visit>
void ForEachWordOutsideQuotes(const QString& text, qsizetype from, Visit visit)
{
    bool quoted = false;
    qsizetype i = from;
    while (i < text.size()) {
        const QChar c = text[i];
        if (IsQuote(c)) {
            quoted = !quoted;
            ++i;
        } else if (!quoted && IsWordCharacter(c) && (i == 0 || !IsWordCharacter(text[i - 1]))) {
            const qsizetype end = WordEnd(text, i);
            if (!visit(i, end))
                return;
            i = end;
        } else {
            ++i;
        }
    }
}

bool IsPartialTotalWord(const QString& word)
{
    return word.compare(u"ptot", Qt::CaseInsensitive) == 0 || word.compare(u"ptotal", Qt::CaseInsensitive) == 0;
}

// The cells of `area`, column by column, joined by "+" in parentheses.
QString SumOfCells(const CellArea& area)
{
    QStringList names;
    for (int column = area.firstCol; column <= area.lastCol; ++column)
        for (int row = area.firstRow; row <= area.lastRow; ++row)
            names << CellName(column, row);
    return u'(' + names.join(u'+') + u')';
}

qint64 CellCount(const CellArea& area)
{
    return qint64(area.lastCol - area.firstCol + 1) * (area.lastRow - area.firstRow + 1);
}

[[noreturn]] void FormulaError()
{
    // A code without a text of its own: the error context speaks for it.
    ThrowRunError(ERR_MISSING_TOKEN);
}

void ParseRange(CCmdCompiler& compiler, RoundCommandRecord& record)
{
    compiler.RequireToken(TK_RANGE);
    compiler.NextToken();
    for (;;) {
        if (int(record.areas.size()) == CRoundingFormula::kMaxItems)
            FormulaError();
        record.areas.emplace_back();
        compiler.ParseArea(record.areas.back());
        if (compiler.TokenKind() != TK_COMMA)
            break;
        compiler.NextToken();
    }
}

void ParseFormulas(CCmdCompiler& compiler, RoundCommandRecord& record)
{
    compiler.NextToken();
    if (compiler.TokenKind() == TK_FOR || compiler.TokenKind() == TK_END_TEXT)
        return;
    for (;;) {
        if (int(record.formulas.size()) == CRoundingFormula::kMaxItems)
            FormulaError();
        BalanceFormula formula;
        compiler.CompileExpression(formula.left);
        if (compiler.ParseRelationalOperator() != OP_EQUAL)
            FormulaError();
        compiler.CompileExpression(formula.right);
        record.formulas.push_back(formula);
        if (compiler.TokenKind() != TK_COMMA)
            break;
        compiler.NextToken();
    }
}

} // namespace

qsizetype CRoundingFormula::FindFormulaKeyword(const QString& text)
{
    qsizetype found = -1;
    ForEachWordOutsideQuotes(text, 0, [&](qsizetype start, qsizetype end) {
        if (QStringView(text).mid(start, end - start).compare(kFormulaWord, Qt::CaseInsensitive) != 0)
            return true;
        found = start;
        return false;
    });
    return found;
}

std::optional<QString> CRoundingFormula::ExpandPartialTotals(const QString& text)
{
    const qsizetype keyword = FindFormulaKeyword(text);
    if (keyword < 0)
        return text;
    QString result = text.left(keyword + kFormulaWord.size());
    qsizetype copied = result.size();
    bool abandoned = false;
    bool tooLong = false;
    ForEachWordOutsideQuotes(text, copied, [&](qsizetype start, qsizetype end) {
        if (!IsPartialTotalWord(text.mid(start, end - start)))
            return true;
        const qsizetype open = SkipBlanks(text, end);
        const qsizetype close = open < text.size() && text[open] == u'(' ? text.indexOf(u')', open) : -1;
        CellArea area;
        if (close < 0 || !ParseAreaName(text.mid(open + 1, close - open - 1), area)) {
            abandoned = true;
            return false;
        }
        // Each cell name takes at least two characters and a "+".
        if (result.size() + (start - copied) + 3 * CellCount(area) > kMaxTextLength) {
            tooLong = true;
            return false;
        }
        result += QStringView(text).mid(copied, start - copied);
        result += SumOfCells(area);
        copied = close + 1;
        return true;
    });
    if (abandoned)
        return text;
    if (tooLong)
        return std::nullopt;
    result += QStringView(text).mid(copied);
    if (result.size() > kMaxTextLength)
        return std::nullopt;
    return result;
}

void CRoundingFormula::Parse(CCmdCompiler& compiler, const QString& text, RoundCommandRecord& record)
{
    CCmdCompiler::ErrorContextGuard context(compiler, kErrorContext);
    record = RoundCommandRecord();
    compiler.Reset();
    compiler.SetSourceText(text, CLexer::kMultiLine);

    compiler.NextToken();
    compiler.RequireToken(TK_REPORT);
    compiler.NextToken();
    record.targetReport = compiler.ParseReportFileName();

    ParseRange(compiler, record);

    compiler.RequireToken(TK_WEI);
    record.digits = compiler.ReadIntOperand(kMissingDigits);
    if (record.digits < kMinDigits || record.digits > kMaxDigits)
        FormulaError();

    if (compiler.TokenKind() == TK_FORMULA)
        ParseFormulas(compiler, record);
    if (compiler.TokenKind() == TK_FOR) {
        compiler.NextToken();
        compiler.CompileFilter(record.filter);
    }
    compiler.RequireToken(TK_END_TEXT);
}
