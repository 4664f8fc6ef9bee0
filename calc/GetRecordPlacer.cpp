#include "calc/GetRecordPlacer.h"

#include "calc/CalcAreaResolver.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/LogWriter.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableWriteCheck.h"

namespace {

constexpr int kNumericType = 1;
constexpr int kCharacterType = 2;

void LogSkippedCell(int row0, int col0, const QString& why)
{
    if (CLogWriter* log = GlobalServices().GetLogWriter())
        log->WriteErrorLog(QStringLiteral("GETRECORD: cell (%1, %2) not placed: %3").arg(row0 + 1).arg(col0 + 1).arg(why));
}

// The child nodes of the document's root, in order; empty without a document or root.
std::vector<pugi::xml_node> CellNodes(const GetRecordResult& result)
{
    std::vector<pugi::xml_node> nodes;
    if (!result.document)
        return nodes;
    const pugi::xml_node root = result.document->document_element();
    for (const pugi::xml_node& child : root.children())
        nodes.push_back(child);
    return nodes;
}

} // namespace

void CGetRecordPlacer::ApplyGetRecordResults(CTable& table, std::vector<GetRecordResult>& results, GetRecordPass pass)
{
    for (GetRecordResult& result : results) {
        if (pass.kind == GetRecordPass::OnePage && quint32(result.page) != pass.page)
            continue;
        if (pass.kind == GetRecordPass::Format)
            GrowTable(table, result);
        PlaceResult(table, result, pass);
    }
    if (pass.kind != GetRecordPass::Format)
        results.clear();
}

void CGetRecordPlacer::GrowTable(CTable& table, GetRecordResult& result)
{
    const CalcTableExtent extent = CalcTableExtent::Of(&table);
    const int rows = extent.lastRow + 1;
    const int columns = extent.lastColumn + 1;
    CTableFile& file = table.File();
    // A table at its row or column limit grows no further: what would lie past it is not placed.
    if (columns < result.lastColumn + 1)
        (void)file.AppendColumns(result.lastColumn + 1 - columns);
    if (result.append != 0) {
        (void)file.AppendRows(result.lastRow + 1);
        // The rows go below the former rows; the data pass finds them there.
        result.firstRow += rows;
        result.lastRow += rows;
    } else if (rows < result.lastRow + 1) {
        (void)file.AppendRows(result.lastRow + 1 - rows);
    }
}

void CGetRecordPlacer::PlaceResult(CTable& table, const GetRecordResult& result, GetRecordPass pass)
{
    const std::vector<pugi::xml_node> cells = CellNodes(result);
    const bool byColumns = result.orientation == QLatin1String("1");
    const int outerFirst = byColumns ? result.firstColumn : result.firstRow;
    const int outerLast = byColumns ? result.lastColumn : result.lastRow;
    const int innerFirst = byColumns ? result.firstRow : result.firstColumn;
    const int innerLast = byColumns ? result.lastRow : result.lastColumn;
    size_t index = 0;
    for (int outer = outerFirst; outer <= outerLast; ++outer)
        for (int inner = innerFirst; inner <= innerLast; ++inner, ++index) {
            const int row0 = byColumns ? inner : outer;
            const int col0 = byColumns ? outer : inner;
            if (index >= cells.size()) {
                LogSkippedCell(row0, col0, QStringLiteral("no element"));
                continue;
            }
            if (cells[index].type() != pugi::node_element)
                continue;
            PlaceCell(table, cells[index], row0, col0, result, pass);
        }
}

void CGetRecordPlacer::PlaceCell(CTable& table, const pugi::xml_node& cell, int row0, int col0,
                                 const GetRecordResult& result, GetRecordPass pass)
{
    const bool numeric = QString::fromUtf8(cell.attribute(kCellPropertyAttribute).value()) == QLatin1String("1");
    const CellRange at{{0, qint16(row0 + 1), qint16(col0 + 1)}, {0, qint16(row0 + 1), qint16(col0 + 1)}};
    if (pass.kind == GetRecordPass::Format) {
        int type = numeric ? kNumericType : kCharacterType;
        const int status = AreaPropertyOp(table, 1, AreaProperty::kDataType, type, at);
        if (status != TableStatus::kOk)
            LogSkippedCell(row0, col0, QStringLiteral("cell type refused (%1)").arg(status));
        (void)CheckTableStorage(status); // a failed write of the report is shown and fails the run
        return;
    }
    // The value is the text of the cell's "Values" element, or else the cell's own text.
    const pugi::xml_node values = cell.child("Values");
    const QString text = QString::fromUtf8((values ? values.text() : cell.text()).get());
    CellValue value;
    if (numeric && !text.isEmpty()) {
        bool ok = false;
        value = CellValue::OfNumber(text.trimmed().toDouble(&ok));
        if (!ok) {
            LogSkippedCell(row0, col0, QStringLiteral("not a number"));
            return;
        }
    } else if (!numeric) {
        value = CellValue::OfText(text.left(kMaxTextLength));
    }
    const int status = table.SetCellValue(value, row0 + 1, col0 + 1, quint32(result.page));
    if (status != TableStatus::kOk)
        LogSkippedCell(row0, col0, QStringLiteral("value refused (%1)").arg(status));
    (void)CheckTableStorage(status); // a failed write of the report is shown and fails the run
}
