#include "calc/FormulaRewriter.h"

#include "calc/CalcAreaCompiler.h"
#include "calc/ErrorCodes.h"
#include "calc/FormulaCheck.h"
#include "calc/KeywordTables.h"
#include "calc/Lexer.h"
#include "model/A1Reference.h"
#include "model/ReportFileLayout.h"
#include "model/TableStatus.h"

#include <algorithm>
#include <vector>

namespace {

// One corner of a reference as written: its cell and where its letters and digits stand.
struct Corner
{
    int row = 0;
    int col = 0;
    bool marked = false; // written with "?" in front
    qsizetype start = 0;
    qsizetype length = 0;
};

struct Reference
{
    Corner first;
    Corner last; // the first again for a single cell
    bool isRange = false;
};

const CKeywordTables& KeywordTables()
{
    return CKeywordTables::Builtin();
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// One or two column letters and a row number, as the compiler reads a cell from one word.
std::optional<Corner> CellOfWord(const QString& text, qsizetype start, qsizetype end)
{
    constexpr int kMaxRowDigits = 9;
    qsizetype letters = 0;
    while (start + letters < end && letters < 3 && IsAsciiLetter(text.at(start + letters)))
        ++letters;
    const qsizetype digits = end - start - letters;
    if (letters == 0 || letters > 2 || digits == 0 || digits > kMaxRowDigits)
        return std::nullopt;
    for (qsizetype i = start + letters; i < end; ++i)
        if (!IsAsciiDigit(text.at(i)))
            return std::nullopt;
    int column0 = 0;
    if (!ColumnLettersToIndex(text.mid(start, letters), column0))
        return std::nullopt;
    const int row = text.mid(start + letters, digits).toInt();
    if (row < 1 || row > ReportLayout::kMaxRows)
        return std::nullopt;
    return Corner{row, column0 + 1, start > 0 && text.at(start - 1) == u'?', start, end - start};
}

// Walks the references of a formula text to this table, with the language's lexer.
class CReferenceScanner
{
public:
    explicit CReferenceScanner(const QString& text)
        : m_Text(text), m_Environment(nullptr), m_Lexer(KeywordTables(), m_Environment)
    {
        m_Lexer.SetSourceText(text, CLexer::kMultiLine | CLexer::kNoLookup);
    }

    // The next reference to this table; none when the text holds no more that can be read.
    std::optional<Reference> Next()
    {
        for (;;) {
            const int kind = NextKind();
            if (kind == TK_END_TEXT)
                return std::nullopt;
            // "rep"->A5 and "rep"->?A5 name a cell of another report.
            const bool otherReport = m_Previous == TK_ARROW || (m_Previous == kQuestionMark && m_BeforePrevious == TK_ARROW);
            m_BeforePrevious = m_Previous;
            m_Previous = IsQuestionMark() ? kQuestionMark : kind;
            const std::optional<Corner> first = kind == TK_IDENTIFIER ? CornerOfToken() : std::nullopt;
            if (!first)
                continue;
            Reference reference{*first, *first, false};
            ReadSecondCorner(reference);
            m_Previous = TK_IDENTIFIER;
            m_BeforePrevious = TK_NONE;
            if (!otherReport)
                return reference;
        }
    }

private:
    static constexpr int kQuestionMark = -1;

    int NextKind()
    {
        // A text the lexer cannot read on (a quote left open) holds no references after that point.
        try {
            return m_Lexer.NextToken(CLexer::kNoServerFunctions);
        } catch (const CRunError&) {
            return TK_END_TEXT;
        }
    }
    bool IsQuestionMark() const { return m_Lexer.Kind() == TK_OTHER && m_Lexer.Text() == QLatin1String("?"); }
    std::optional<Corner> CornerOfToken() const { return CellOfWord(m_Text, m_Lexer.TokenStart(), m_Lexer.Position()); }

    // A ":" and a second cell (blanks allowed around the colon) make the reference a range;
    // anything else is read again as it comes.
    void ReadSecondCorner(Reference& reference)
    {
        const qsizetype afterFirst = m_Lexer.Position();
        if (NextKind() == TK_COLON) {
            int kind = NextKind();
            if (IsQuestionMark())
                kind = NextKind();
            if (kind == TK_IDENTIFIER)
                if (const std::optional<Corner> last = CornerOfToken()) {
                    reference.last = *last;
                    reference.isRange = true;
                    return;
                }
        }
        m_Lexer.SetPosition(afterFirst);
    }

    const QString& m_Text;
    CCalcAreaCompileEnvironment m_Environment;
    CLexer m_Lexer;
    int m_Previous = TK_NONE;
    int m_BeforePrevious = TK_NONE;
};

// The letters and digits of a corner after a change; what did not change stays as written.
QString CornerText(const QString& text, const Corner& was, const Corner& now)
{
    const QString written = text.mid(was.start, was.length);
    qsizetype letters = 0;
    while (letters < written.size() && IsAsciiLetter(written.at(letters)))
        ++letters;
    const QString columnText = now.col == was.col ? written.left(letters) : ColumnLetters(now.col);
    const QString rowText = now.row == was.row ? written.mid(letters) : QString::number(now.row);
    return columnText + rowText;
}

// The rules of a move along one axis (rows or columns) for the marked corners of a reference.
class CMoveRule
{
public:
    explicit CMoveRule(const FormulaMove& move)
        : m_Move(move), m_Line(move.MovesRows() ? &Corner::row : &Corner::col)
    {
    }

    // False when the reference cannot follow the move.
    bool Apply(Reference& reference) const
    {
        switch (m_Move.operation) {
        case FormulaMove::Insert: return Insert(reference);
        case FormulaMove::Delete: return Delete(reference);
        case FormulaMove::Exchange: return Exchange(reference);
        default: return true;
        }
    }

private:
    template <typename Map>
    void ForMarkedCorners(Reference& reference, Map map) const
    {
        if (reference.first.marked)
            reference.first.*m_Line = map(reference.first.*m_Line, true);
        if (reference.isRange && reference.last.marked)
            reference.last.*m_Line = map(reference.last.*m_Line, false);
    }
    // The first corner of a range is the low end when the corners are in order.
    bool FirstIsLow(const Reference& reference) const
    {
        return !reference.isRange || reference.first.*m_Line <= reference.last.*m_Line;
    }

    bool Insert(Reference& reference) const
    {
        const int p = m_Move.Position();
        ForMarkedCorners(reference, [&](int line, bool) { return line >= p ? line + m_Move.count : line; });
        return true;
    }

    // A low end on the deleted lines moves to the first line after them, a high end to the last
    // line before them, so that a range keeps exactly the lines that stay.
    bool Delete(Reference& reference) const
    {
        const int p = m_Move.Position();
        const int end = p + m_Move.count - 1;
        const int low = std::min(reference.first.*m_Line, reference.last.*m_Line);
        const int high = std::max(reference.first.*m_Line, reference.last.*m_Line);
        if (low >= p && high <= end)
            return false;
        const bool firstIsLow = FirstIsLow(reference);
        ForMarkedCorners(reference, [&](int line, bool first) {
            if (line > end)
                return line - m_Move.count;
            if (line < p)
                return line;
            return first == firstIsLow ? p : p - 1;
        });
        return true;
    }

    // Two single lines change places. A range over several lines that holds both or neither of
    // them keeps its lines; one that holds only one of them cannot be written as a range any more.
    bool Exchange(Reference& reference) const
    {
        const int p = m_Move.Position();
        const int q = m_Move.count;
        const int low = std::min(reference.first.*m_Line, reference.last.*m_Line);
        const int high = std::max(reference.first.*m_Line, reference.last.*m_Line);
        if (reference.isRange && reference.first.marked && reference.last.marked && low != high) {
            const bool holdsP = low <= p && p <= high;
            const bool holdsQ = low <= q && q <= high;
            return holdsP == holdsQ;
        }
        ForMarkedCorners(reference, [&](int line, bool) { return line == p ? q : line == q ? p : line; });
        return true;
    }

    FormulaMove m_Move;
    int Corner::*m_Line;
};

// Ranges of a formula record's area follow the same shift as its text.
CellRange ShiftedArea(const CellRange& area, int rowOffset, int colOffset)
{
    CellRange moved = area;
    moved.first.row = qint16(area.first.row + rowOffset);
    moved.last.row = qint16(area.last.row + rowOffset);
    moved.first.col = qint16(area.first.col + colOffset);
    moved.last.col = qint16(area.last.col + colOffset);
    return moved;
}

} // namespace

CFormulaRewriter::CFormulaRewriter(int rows, int columns) : m_nRows(rows), m_nColumns(columns) {}

CFormulaRewriter::CFormulaRewriter(const CTable& table) : m_nRows(0), m_nColumns(0)
{
    table.GetDisplaySize(m_nRows, m_nColumns);
}

bool CFormulaRewriter::Inside(int line, bool rows) const
{
    return line >= 1 && line <= (rows ? m_nRows : m_nColumns);
}

template <typename Change>
std::optional<QString> CFormulaRewriter::Rewrite(const QString& text, Change change) const
{
    // What these texts hold is not known; they are kept as they stand.
    if (text.startsWith(QLatin1String("DJXMYS"), Qt::CaseInsensitive))
        return text;
    CReferenceScanner scanner(text);
    QString rewritten;
    qsizetype copied = 0;
    while (const std::optional<Reference> found = scanner.Next()) {
        if (!found->first.marked && !(found->isRange && found->last.marked))
            continue;
        Reference moved = *found;
        if (!change(moved))
            return std::nullopt;
        const std::pair<const Corner*, const Corner*> corners[] = {{&found->first, &moved.first},
                                                                   {&found->last, &moved.last}};
        for (const auto& [was, now] : corners) {
            if (!was->marked || (was == &found->last && !found->isRange))
                continue;
            if (now->row == was->row && now->col == was->col)
                continue;
            if (!Inside(now->row, true) || !Inside(now->col, false))
                return std::nullopt;
            rewritten += QStringView(text).mid(copied, was->start - copied);
            rewritten += CornerText(text, *was, *now);
            copied = was->start + was->length;
        }
    }
    rewritten += QStringView(text).mid(copied);
    if (rewritten.size() > CTable::kMaxFormulaLength)
        return std::nullopt;
    return rewritten;
}

std::optional<QString> CFormulaRewriter::RewriteAfterMove(const QString& text, const FormulaMove& move) const
{
    const CMoveRule rule(move);
    return Rewrite(text, [&rule](Reference& reference) { return rule.Apply(reference); });
}

std::optional<QString> CFormulaRewriter::ShiftReferences(const QString& text, int rowOffset, int colOffset,
                                                         bool check) const
{
    // Without the check a corner still has to be a cell that can be written.
    const CFormulaRewriter bounds = check ? *this : CFormulaRewriter(ReportLayout::kMaxRows, ReportLayout::kMaxColumns);
    return bounds.Rewrite(text, [&](Reference& reference) {
        for (Corner* corner : {&reference.first, &reference.last})
            if (corner->marked) {
                corner->row += rowOffset;
                corner->col += colOffset;
            }
        return true;
    });
}

QString CFormulaRewriter::ShiftEveryReference(const QString& text, int rowOffset, int colOffset)
{
    const CFormulaRewriter bounds(ReportLayout::kMaxRows, ReportLayout::kMaxColumns);
    CReferenceScanner scanner(text);
    QString shifted;
    qsizetype copied = 0;
    while (const std::optional<Reference> found = scanner.Next()) {
        Reference moved = *found;
        const int corners = found->isRange ? 2 : 1;
        bool inside = true;
        for (Corner* corner : {&moved.first, &moved.last}) {
            corner->row += rowOffset;
            corner->col += colOffset;
            inside = inside && bounds.Inside(corner->row, true) && bounds.Inside(corner->col, false);
        }
        if (!inside)
            continue;
        const std::pair<const Corner*, const Corner*> pairs[] = {{&found->first, &moved.first},
                                                                 {&found->last, &moved.last}};
        for (int i = 0; i < corners; ++i) {
            const auto& [was, now] = pairs[i];
            shifted += QStringView(text).mid(copied, was->start - copied);
            shifted += CornerText(text, *was, *now);
            copied = was->start + was->length;
        }
    }
    shifted += QStringView(text).mid(copied);
    return shifted;
}

void CFormulaRewriter::RewriteFormulasAfterMove(CTable& table, const FormulaMove& move)
{
    const CFormulaRewriter rewriter(table);
    CTableFile& file = table.File();
    std::vector<quint32> keys;
    file.Formulas().ForEach([&keys](quint32 key, const CellFormulaRecord&) { keys.push_back(key); });
    for (const quint32 key : keys) {
        CellFormulaRecord* record = file.Formulas().Find(key);
        // A formula in error follows as well, so that its references are right once it compiles.
        const std::optional<QString> text = rewriter.RewriteAfterMove(record->text, move);
        if (text)
            record->text = *text;
        else
            record->flags = 0; // its old text stays, marked in error
    }
    if (!keys.empty())
        file.MarkFormulaBlockChanged();
    CFormulaCheck::Check(table, 1);
}

int CFormulaRewriter::OffsetFormulaReferences(const CTable& table, CellFormulaRecord& record, int row, int col,
                                              bool check)
{
    const int rowOffset = row - record.area.first.row;
    const int colOffset = col - record.area.first.col;
    const CFormulaRewriter rewriter(table);
    const CellRange area = ShiftedArea(record.area, rowOffset, colOffset);
    if (check)
        for (const CellCorner& corner : {area.first, area.last})
            if (!rewriter.Inside(corner.row, true) || !rewriter.Inside(corner.col, false))
                return 0;
    const std::optional<QString> text = rewriter.ShiftReferences(record.text, rowOffset, colOffset, check);
    if (!text)
        return 0;
    record.area = area;
    record.text = *text;
    return 1;
}

int CFormulaRewriter::PasteFormulaRecord(CTable& table, const CellFormulaRecord& record, int row, int col)
{
    CellFormulaRecord moved = record;
    if (OffsetFormulaReferences(table, moved, row, col, true) == 0)
        return 0;
    // Storing replaces the formulas of the area only once the new one is accepted.
    return table.SetAreaFormula(moved.area, moved.text) == TableStatus::kOk ? 1 : 0;
}

void CFormulaRewriter::AddTableHooks(TableServices& services)
{
    services.rewriteFormulasAfterMove = [](CTable& table, const FormulaMove& move) {
        RewriteFormulasAfterMove(table, move);
    };
}
