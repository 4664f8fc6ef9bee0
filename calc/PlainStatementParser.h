#pragma once
// The compiler's quick way for the common formula statement: "let", a cell or a cell area, "=", and an
// expression of numbers, cells and cell areas of the same report, + - * / ^, signs and parentheses. It reads the
// statement in one pass, without keyword look-ups, and yields exactly the code items the full compiler yields
// for it; a statement with anything else in it (a word, a function, a page, another report, a text, a comment,
// a blank line, an error) is left to the full compiler.
#include "calc/PlainStatement.h"
#include "model/CellRange.h"

#include <QString>

#include <memory>

class CPlainStatementArena;
class ICompileEnvironment;
class IServerFunctionHook;

// What the lexer reads from the environment that could make a word of a plain statement mean something else:
// the string table's keyword words and the table's custom keyword caption. Read once for many statements.
struct PlainStatementTerms
{
    bool keywordWordsOutsideAscii = false; // every keyword word of the string table begins outside ASCII
    QString caption;                       // the custom keyword caption, trimmed
    QString lowerCaption;                  // the same lower-cased, as the area parser compares it

    static PlainStatementTerms Of(ICompileEnvironment& environment);
    bool operator==(const PlainStatementTerms& other) const = default;
};

// The target of a statement its caller wrote itself: "let ", the cells of `area` and "=", then the source from
// `sourceStart`.
struct PlainTarget
{
    CellRange area;
    qsizetype sourceStart = 0;
};

class CPlainStatementParser
{
public:
    static constexpr int kMaxReferences = 99; // the formula check refuses a formula that reads more

    // The compilation of `statement` when it is plain under `terms`, the words the lexer offers to `servers`
    // (may be null) naming none of their functions; null otherwise. Made in `arena` when one is given.
    static std::shared_ptr<CPlainStatement> Parse(const QString& statement, const PlainStatementTerms& terms,
                                                  IServerFunctionHook* servers, CPlainStatementArena* arena = nullptr);
    // The same, the target taken from `target` without reading it when the statement begins with its cells
    // (every answer is the one Parse gives); a statement that begins otherwise is read whole.
    static std::shared_ptr<CPlainStatement> Parse(const QString& statement, const PlainTarget& target,
                                                  const PlainStatementTerms& terms, IServerFunctionHook* servers,
                                                  CPlainStatementArena* arena = nullptr);
    // Whether Parse(area, source, ...) reads the statements of `area` under `terms` with `servers`: the parser
    // reads the area's corners as cells, and there are no servers to ask about the words of the whole statement
    // nor a caption to look for in it.
    static bool ReadsFromAreaAndSource(const CellRange& area, const PlainStatementTerms& terms,
                                       IServerFunctionHook* servers);
    // For such an area: the answer Parse gives for the statement "let ", the cells of `area` (one or two capital
    // column letters and the row), "=" and `source`, with the target handed; the statement is written only into
    // the kept statement's block.
    static std::shared_ptr<CPlainStatement> Parse(const CellRange& area, const QString& source,
                                                  const PlainStatementTerms& terms,
                                                  CPlainStatementArena* arena = nullptr);
};
