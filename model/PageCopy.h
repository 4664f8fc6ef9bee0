#pragma once
// Copying the header fields of one page record into another: the keyword values (the custom
// keyword as the table's type keeps it) and the no-calculation mark.
class CTablePage;
class CTableFile;

namespace PageCopy {
// Copies what `from` holds in the layout of `fromFile` into `to`.
void CopyHeaderFields(const CTablePage& from, const CTableFile& fromFile, CTablePage& to);
} // namespace PageCopy
