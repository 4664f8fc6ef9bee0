#pragma once
// The process-wide list of open report tables, newest first. A table enters it at the end of a
// successful construction and leaves it in its destructor; it never holds more than kMaxTables.
// Used on the user-interface thread only.
#include <vector>

class CTable;

class CTableRegistry
{
public:
    static constexpr int kMaxTables = 999;

    static const std::vector<CTable*>& Tables();
    static int Count();
    static bool IsFull();
    static void Add(CTable* table);
    // Removes the first entry equal to `table`; later entries move up.
    static void Remove(const CTable* table);
};
