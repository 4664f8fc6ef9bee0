#pragma once
// Moving references of formula texts follow their cells: when rows or columns are inserted,
// deleted or exchanged, and when a copied formula is pasted somewhere else.
//
// A moving reference is a cell written with "?" directly in front of its column letters (?A5), or a
// range with one or both corners so marked (?A5:?B7). Only marked corners change; everything else of
// the text, unmarked references included, is copied as it was written. References are found with the
// language's own lexer, so that quoted texts, comments and variables are never taken for cells, and
// a reference to another report ("rep"->?A5) is left alone.
#include "model/Table.h"
#include "model/TableStructure.h"

#include <QString>

#include <optional>

struct TableServices;

class CFormulaRewriter
{
public:
    // `rows` and `columns`: the displayed size of the table once the cells have moved; a moved
    // corner must stay inside it.
    CFormulaRewriter(int rows, int columns);
    explicit CFormulaRewriter(const CTable& table);

    // The text with its moving references following the move; none when one of them cannot follow
    // it: its cells were all deleted, it would leave the table, a range would be split by an
    // exchange, or the text would grow past CTable::kMaxFormulaLength.
    std::optional<QString> RewriteAfterMove(const QString& text, const FormulaMove& move) const;
    // The text with its marked corners shifted by the offsets; with `check`, none when a shifted
    // corner leaves the table.
    std::optional<QString> ShiftReferences(const QString& text, int rowOffset, int colOffset, bool check) const;
    // The text with every reference to this table shifted by the offsets, marked or not (a copy that
    // follows a fill). A reference that would leave the table stays as written; quoted texts are kept.
    static QString ShiftEveryReference(const QString& text, int rowOffset, int colOffset);

    // --- the table's formulas
    // Every cell formula of the table follows the move; a formula whose reference cannot follow keeps
    // its text and is marked in error. Then the check pass builds the formula set again.
    static void RewriteFormulasAfterMove(CTable& table, const FormulaMove& move);
    // Moves `record` so that its area begins at (row, col) and shifts its references alike; with
    // `check`, 0 (nothing changed) when the area or a reference would leave the table. 1 done.
    [[nodiscard]] static int OffsetFormulaReferences(const CTable& table, CellFormulaRecord& record, int row, int col,
                                                     bool check);
    // Sets a copied formula at its new first cell (row, col) in format state. 1 pasted; 0 when the
    // shift was refused or the table refused the formula, which then keeps the target's old formula.
    [[nodiscard]] static int PasteFormulaRecord(CTable& table, const CellFormulaRecord& record, int row, int col);

    // Puts RewriteFormulasAfterMove into the tables' services; the other fields stay as they were.
    static void AddTableHooks(TableServices& services);

private:
    template <typename Change>
    std::optional<QString> Rewrite(const QString& text, Change change) const;
    bool Inside(int line, bool rows) const;

    int m_nRows;
    int m_nColumns;
};
