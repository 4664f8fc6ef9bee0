#include "model/TableRegistry.h"

#include <algorithm>

namespace {

std::vector<CTable*>& OpenTables()
{
    static std::vector<CTable*> tables;
    return tables;
}

} // namespace

const std::vector<CTable*>& CTableRegistry::Tables()
{
    return OpenTables();
}

int CTableRegistry::Count()
{
    return static_cast<int>(OpenTables().size());
}

bool CTableRegistry::IsFull()
{
    return Count() >= kMaxTables;
}

void CTableRegistry::Add(CTable* table)
{
    OpenTables().insert(OpenTables().begin(), table);
}

void CTableRegistry::Remove(const CTable* table)
{
    auto& tables = OpenTables();
    const auto found = std::find(tables.begin(), tables.end(), table);
    if (found != tables.end())
        tables.erase(found);
}
