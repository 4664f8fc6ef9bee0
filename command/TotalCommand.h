#pragma once
// `total`: adds up the pages of the current report that a page condition chooses into one result page,
// appended to the report or written into another report that takes the report's format; with keys the
// variable-area records of equal key values are merged into one record each, in the order their keys were
// first met.
#include "calc/AreaDescriptor.h"
#include "calc/ArgumentBlocks.h"
#include "model/CellValue.h"

#include <QString>
#include <utility>
#include <vector>

class CRecordConditions;
class CShlInterpreter;
class CTable;

class CTotalCommand
{
public:
    static constexpr int kMaxKeys = 20;

    explicit CTotalCommand(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    [[nodiscard]] int CmdTotal();
    // `targetPath` empty (or the source's own file): the result page is appended to the source.
    [[nodiscard]] int ConsolidatePages(const QString& targetPath, std::vector<AreaDescriptor> keys,
                                       const FilterExprs& filter);

private:
    // The sums of one consolidation: the fixed cells and the records of each group.
    struct Sums
    {
        std::vector<std::pair<int, int>> fixedCells; // row and column of each cell outside the variable area
        std::vector<CellValue> fixed;                // at the same index
        std::vector<std::vector<CellValue>> keyValues; // per group, one value per key (none without keys)
        std::vector<std::vector<CellValue>> records;   // per group, one value per cell of a record
    };

    // A key accepted for records loses its whole-record span, so that read at a record it is one cell;
    // anything else throws "区域格式错误！".
    void CheckKeyArea(AreaDescriptor& key) const;
    bool IsSourceFile(const QString& path, const CTable& source) const;
    // Whether the source may overwrite the report at `path`: 1 go on, 0 declined, -1 refused.
    [[nodiscard]] int PrepareTarget(const QString& path);
    void AddPage(CTable& source, int page, const std::vector<AreaDescriptor>& keys, const FilterExprs& filter,
                 const CRecordConditions& records, Sums& sums);
    // The group of the key values, made when they are new.
    size_t GroupOf(Sums& sums, std::vector<CellValue> keyValues, size_t cellsPerRecord) const;
    // The table that takes the result and its page; none when it cannot be made.
    CTable* MakeTarget(CTable& source, const QString& path, int& resultPage);
    [[nodiscard]] int WriteSums(CTable& target, int page, const CRecordConditions& records, const Sums& sums,
                                int groups);

    CShlInterpreter& m_interpreter;
};

// Writes the format of `source` (none of its pages) as a new report at `path`, through a temporary file beside
// it; false when it could not be written (the old file at `path` is then untouched).
[[nodiscard]] bool SaveFormatAs(CTable& source, const QString& path);
