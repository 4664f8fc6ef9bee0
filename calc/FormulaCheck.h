#pragma once
// Keeps a table's cell formulas and its formula set in step: storing one formula (compiled as its
// assignment statement, refused when it does not compile or would close a circular reference) and
// the check pass, which builds the formula set anew from every stored formula.
#include "calc/CalcAreaCompiler.h"
#include "model/CellRange.h"
#include "model/FormulaStoreOutcome.h"

#include <QString>

#include <optional>

class CCalcAreaList;
class CTable;
struct CellFormulaRecord;

// The profile options of calculation, read afresh at every use.
[[nodiscard]] bool OnlyCheckBeforeCalculate();
// "Calculate Error Formula" is 1: formulas that failed an earlier check are passed over.
[[nodiscard]] bool SkipErrorFormulas();

class CFormulaCheck
{
public:
    explicit CFormulaCheck(CTable& table);

    // Compiles the formula of an area (1-based, expanded table) into the formula set and stores it; Protected
    // when the protection keeps the area's first cell and the formula is not the one stored there.
    [[nodiscard]] FormulaStoreOutcome CompileAndStoreFormula(const CellRange& area, const QString& text);
    // 0 when the pass went through every formula; 1 when it was stopped, or when a formula failed
    // and `goOnAfterErrors` is 0.
    qint16 CheckFormulas(int goOnAfterErrors);

    // The check pass reads each stored formula's record once (on): it finds the records by walking the stored cells
    // when every record lies at its first cell and the cells are not many more than the formulas, and it stores
    // each formula from the record it read while the formula map is unchanged. Off, kept for comparison, it sorts
    // the records by their first cell and looks each one up at its cell again when it stores it. On at start.
    static void SetPassReadsRecordsOnce(bool on);

    // The same on a table of their own, as the table's seam calls them.
    [[nodiscard]] static FormulaStoreOutcome CompileAndStore(CTable& table, const CellRange& area,
                                                             const QString& text);
    static qint16 Check(CTable& table, int goOnAfterErrors);

private:
    // The check pass over the stored formulas, into the new set of the table's extent `extent`.
    qint16 CheckFormulasInto(int goOnAfterErrors, const CalcTableExtent& extent);
    // A formula compiled for the set; none after its error was reported.
    std::optional<FormulaReferenceList> Compile(const CellRange& area, const QString& text);
    // Takes out every formula of the stored range that the protection lets go.
    void RemoveOverlappedFormulas(const CellRange& stored);
    // The record stored at the first cell of `stored` when it is the formula `text` of exactly `area`.
    CellFormulaRecord* RecordStoredAt(const CellRange& stored, const CellRange& area, const QString& text);
    // What the check pass knows of the formula it stores: the stored range it read with it, and whether a
    // formula it visited before overlaps it (when none does, the pass's new set has no node for the area yet).
    struct PassFormula
    {
        CellRange stored;
        bool overlapsAnEarlier = true;
        quint32 key = 0;  // its record's key in the formula map
        qint32 flags = 0; // the record's flags as the pass read them
    };
    // Whether the record the pass read for `pass` is still the one stored at its first cell, unchanged: the
    // formula map holds what the pass read and the cell names that record.
    [[nodiscard]] bool PassRecordStoredInPlace(const PassFormula& pass) const;
    // The same as CompileAndStoreFormula, for the formula the check pass visits.
    FormulaStoreOutcome CompileAndStoreFormula(const CellRange& area, const QString& text,
                                               const std::optional<PassFormula>& pass);

    CTable& m_Table;
    CCalcAreaCompileEnvironment m_Environment;
    CCalcAreaCompiler m_Compiler;
    QString m_Statement; // the statement of the formula being compiled, its memory used again
    // The profile's option, read once for all the formulas this check stores.
    [[nodiscard]] bool OnlyBeforeCalc()
    {
        if (!m_bOnlyBeforeCalc)
            m_bOnlyBeforeCalc = OnlyCheckBeforeCalculate();
        return *m_bOnlyBeforeCalc;
    }
    std::optional<bool> m_bOnlyBeforeCalc;
    const CCalcAreaList* m_pPassSet = nullptr; // the set the check pass builds, while it runs
    // The version of the formula map as the pass read its records, or as the pass itself changed one of them
    // since; none outside a pass.
    std::optional<quint64> m_nPassRecordsVersion;
};
