#pragma once
// The table of a report that a test needs open. A refusal ends the test with the status that refused it (the
// test framework reports the exception), so that no test goes on over a table that holds no report. A test of
// the refusal itself asks CTable::Open.
#include "model/Table.h"

#include <memory>
#include <stdexcept>
#include <string>

class CCompoundStorage;

class TableRefused : public std::runtime_error
{
public:
    explicit TableRefused(int status) : std::runtime_error("the report was refused with status " + std::to_string(status))
    {
    }
};

inline std::unique_ptr<CTable> OpenedTable(TableOpening opening)
{
    if (!opening.table)
        throw TableRefused(opening.status);
    return std::move(opening.table);
}
inline std::unique_ptr<CTable> OpenedTable(const QString& path)
{
    return OpenedTable(CTable::Open(path));
}
inline std::unique_ptr<CTable> OpenedTable(CCompoundStorage* storage)
{
    return OpenedTable(CTable::Open(storage));
}
