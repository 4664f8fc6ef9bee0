/*
 * Writes the pivot grid into a new report file and puts it in place of the target only when
 * everything has succeeded. Save limits the size and handles the temporary file, and Fill builds
 * the table in two passes. The first pass sets size and cell types in the format state, the second
 * writes the values on page 1 after that state is left.
 */
#include "dialogs/forms/PivotGridSaver.h"

#include "dialogs/forms/PivotModel.h"
#include "model/AreaPropertyOp.h"
#include "model/Table.h"
#include "model/TableStructure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

constexpr int kNumeric = 1;
constexpr int kCharacter = 2;

bool IsDateTitle(const QString& title)
{
    return title == u"年" || title == u"季" || title == u"月" || title == u"日";
}

// The type of grid cell (row, column): numeric or character.
int CellType(const CPivotModel& model, int row, int column)
{
    // Row 0 is left out so that the titles themselves are judged by their own source value. Both
    // passes of Fill call this function, so the declared type and the written value agree.
    if (row > 0 && IsDateTitle(model.Text(0, column)))
        return kCharacter;
    return model.IsNumber(row, column) ? kNumeric : kCharacter;
}

CellRange OneCell(int row0, int column0)
{
    CellRange range;
    range.first.row = range.last.row = qint16(row0);
    range.first.col = range.last.col = qint16(column0);
    return range;
}

bool Fill(CTable& table, const CPivotModel& model, int rows, int columns)
{
    if (table.EnterFormatState() != 0)
        return false;
    // The narrowing is harmless because Save caps the grid at 9,999 rows and 255 columns.
    quint16 size[2] = {quint16(rows), quint16(columns)};
    if (table.AccessTableSize(1, size[0], size[1]) != 0)
        return false;
    for (int row = 0; row < rows; ++row)
        for (int column = 1; column <= columns; ++column) {
            int type = CellType(model, row, column);
            // Grid column 0 holds the page labels and is skipped, so grid column 1 becomes table
            // column 0.
            if (table.AreaPropertyOpZeroBased(1, AreaProperty::kDataType, type, OneCell(row, column - 1)) != 0)
                return false;
        }
    if (table.LeaveFormatState(0) != 0 || table.AppendRowsColsPages(1, TableStructure::kPages) != 0 || table.SetCurrentPage(1) != 0)
        return false;
    for (int row = 0; row < rows; ++row)
        for (int column = 1; column <= columns; ++column) {
            const QString text = model.Text(row, column);
            if (text.isEmpty())
                continue;
            CellValue value;
            if (CellType(model, row, column) == kNumeric) {
                bool ok = false;
                value = CellValue::OfNumber(text.toDouble(&ok));
                // A numeric cell whose text does not convert is left empty instead of failing the
                // save.
                if (!ok)
                    continue;
            } else {
                QString marked;
                table.InsertVersionMarker(text, marked);
                value = CellValue::OfText(marked);
            }
            // SetCellValue counts from 1: grid row 0 goes to row 1, and the grid column already
            // fits because the label column is dropped.
            if (table.SetCellValue(value, row + 1, column, 1, false) != 0)
                return false;
        }
    return table.Flush() == 0;
}

} // namespace

bool PivotGridSaver::Save(const CPivotModel& model, const QString& path)
{
    const int rows = std::min(model.rowCount(), kMaxRows);
    // One column less, for the page labels.
    const int columns = std::min(model.columnCount() - 1, kMaxColumns);
    if (rows < 1 || columns < 1)
        return false;
    const QFileInfo target(path);
    // A temporary file in the target's own directory lets the rename replace the target without
    // copying between file systems.
    const QString temporary =
        target.dir().filePath(QStringLiteral(".%1.rep").arg(QUuid::createUuid().toString(QUuid::Id128)));
    bool written = false;
    try {
        // The table lives only inside the try block, so it is destroyed before the file is renamed
        // or removed.
        std::unique_ptr<CTable> table = CTable::Open(temporary).table;
        written = table && Fill(*table, model, rows, columns);
    } catch (...) {
        written = false;
    }
    std::error_code error;
    if (written)
        std::filesystem::rename(temporary.toStdString(), target.absoluteFilePath().toStdString(), error);
    if (!written || error) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}
