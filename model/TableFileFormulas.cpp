// The formula map of the table format, reached by cell.
#include "model/TableFile.h"

using namespace ReportLayout;

// Returns 0 when the cell has no formula. The mark is tested first, then the cell's own Id, which
// is enough for the origin cell; the other cells of an area carry only the mark and need the
// search through the records.
quint32 CTableFile::FormulaKeyOfCell(int row, int col) const
{
    if (!HasCellFormula(row, col))
        return 0;
    const quint32 own = Cell(row, col).Id();
    if (own != 0 && m_Format.formulas.Contains(own))
        return own;
    // A cell inside an area: the record whose area, taken to stored cells, holds it.
    quint32 found = 0;
    m_Format.formulas.ForEach([&](quint32 key, const CellFormulaRecord& formula) {
        CellRange stored;
        // The test for 0 keeps the first match and spares the mapping for the records after it.
        if (found == 0 && MapToStoredRange(formula.area, stored) && RangeContainsCell(row, col, stored))
            found = key;
    });
    return found;
}

// True for the cell that carries the key itself, not for the other cells of a formula's area.
bool CTableFile::HasStoredFormula(int row, int col) const
{
    const quint32 key = Cell(row, col).Id();
    return HasCellFormula(row, col) && key != 0 && m_Format.formulas.Contains(key) && Cell(row, col).Type() != CellFields::kTypeTableStyle;
}

// When the result is false, record is left as it was.
bool CTableFile::GetCellFormula(int row, int col, CellFormulaRecord& record) const
{
    const quint32 key = FormulaKeyOfCell(row, col);
    if (key == 0)
        return false;
    record = *m_Format.formulas.Find(key);
    return true;
}

void CTableFile::AddCellFormula(const CellRange& storedRange, const CellRange& displayArea, const QString& text,
                                qint32 flags)
{
    // The first key above the number of formulas that is free, as the table-style texts take theirs.
    auto key = quint32(m_Format.formulas.Size()) + 1;
    // With keys 1 and 3 in use the size is 2, so the search starts at 3, finds it taken and ends
    // at 4. Starting at 1 or above leaves 0 free to mean no formula.
    while (m_Format.formulas.Contains(key))
        ++key;
    m_Format.formulas.Set(key, CellFormulaRecord{displayArea, flags, text.left(FormulaFields::kMaxLength)});
    for (int row = storedRange.first.row; row <= storedRange.last.row; ++row)
        for (int col = storedRange.first.col; col <= storedRange.last.col; ++col)
            Cell(row, col).Set(CellFields::kFormulaMark, 1);
    // Only the first cell gets the key. FormulaKeyOfCell finds it for the others through the area.
    Cell(storedRange.first.row, storedRange.first.col).SetId(key);
    MarkFormulaBlockChanged();
}

void CTableFile::RemoveCellFormula(int row, int col)
{
    const quint32 key = FormulaKeyOfCell(row, col);
    if (key == 0)
        return;
    CellRange stored;
    if (MapToStoredRange(m_Format.formulas.Find(key)->area, stored)) {
        for (int r = stored.first.row; r <= stored.last.row; ++r)
            for (int c = stored.first.col; c <= stored.last.col; ++c) {
                CellRecord& cell = Cell(r, c);
                cell.Set(CellFields::kFormulaMark, 0);
                // An Id other than this key is kept.
                if (cell.Id() == key)
                    cell.SetId(0);
            }
    }
    // The record goes last, because its area is needed above to find the marked cells.
    m_Format.formulas.Remove(key);
    MarkFormulaBlockChanged();
}

void CTableFile::SetFormulaFlag(int row, int col, qint32 flags)
{
    if (CellFormulaRecord* formula = m_Format.formulas.Find(FormulaKeyOfCell(row, col))) {
        formula->flags = flags;
        MarkHeader();
    }
}
