/*
 * Gives each part of a reference its own method, called in turn by Parse, with shared readers for
 * rows, columns and pages underneath.
 */
#pragma once
// Reads one reference (cell, area, row, column, keyword, variable-area part; optionally on a page and in
// another report) into an AreaDescriptor.
#include <QString>

class CCmdCompiler;
struct AreaDescriptor;

class CAreaParser
{
public:
    // The row and column limits apply to numbers as written, from 1: "#9999" is stored as 9998.
    static constexpr int kMaxRow = 9999;
    static constexpr int kMaxColumn = 255;
    static constexpr int kMaxPage = 99999;

    explicit CAreaParser(CCmdCompiler& compiler);

    // The first token of the reference must already be the compiler's current token.
    void Parse(AreaDescriptor& area);

private:
    void ParseReportPrefix(AreaDescriptor& area);
    void ParseBody(AreaDescriptor& area);
    void ParseKeywordWord(AreaDescriptor& area);
    void ParseRows(AreaDescriptor& area);
    void ParseVariableArea(AreaDescriptor& area);
    void ParseColumnsOrCells(AreaDescriptor& area);
    void ParsePageSuffix(AreaDescriptor& area);

    int NumberedIndex(int maximum);
    int IndexAfterMark(int markKind, int maximum);
    int RowAfterHash();
    int RecordRow();
    int Column();
    int VariableOffset();
    int PageFromVariable();
    void SkipVariableAreaPrefix();
    bool StartsVariableArea() const;
    bool StartsRow() const;
    double NumberVariable(const QString& name) const;
    int Next();

    // Borrowed: the compiler must outlive the parser.
    CCmdCompiler& m_compiler;
};
