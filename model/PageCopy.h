#pragma once
// What the page operations of the table share: opening the records of two pages, the size of the
// expanded table, and copying the header fields of one page record into another.
#include <QtGlobal>

#include <memory>

class CTablePage;
class CTableFile;

namespace PageCopy {
struct PagePair
{
    std::unique_ptr<CTablePage> first;
    std::unique_ptr<CTablePage> second;
};
// Loads page `firstPage` of `firstFile` and page `secondPage` of `secondFile`: 0, or the code of
// the read that failed.
int OpenPages(CTableFile& firstFile, quint32 firstPage, CTableFile& secondFile, quint32 secondPage, PagePair& pair);
// Rows and columns of the expanded table: the format with its variable area at full capacity.
void ExpandedSize(const CTableFile& file, int& rows, int& columns);
// The keyword values (the custom keyword as the table's type keeps it) and the no-calculation
// mark.
// Copies what `from` holds in the layout of `fromFile` into `to`.
void CopyHeaderFields(const CTablePage& from, const CTableFile& fromFile, CTablePage& to);
} // namespace PageCopy
