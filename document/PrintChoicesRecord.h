#pragma once
// The print choices a report keeps in its "OTHERS" stream, as printing at once reads them.
#include "document/IReportViewModel.h"

#include <QByteArray>

namespace PrintChoicesRecord {
// The range (only when the record chose page numbers), the copies and the collation of a 188-byte record;
// copies 0 (and nothing else) when the record keeps no choices or is too short to hold them.
StoredPrintChoices Read(const QByteArray& record);
} // namespace PrintChoicesRecord
