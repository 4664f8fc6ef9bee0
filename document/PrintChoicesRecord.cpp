/*
 * Decodes the stored print choices from fixed little-endian offsets, and returns the defaults
 * before looking at flags or pages when the record is short or its copy count is not positive.
 */
#include "document/PrintChoicesRecord.h"

#include "model/LittleEndian.h"
#include "model/ReportFileLayout.h"

namespace PrintChoicesRecord {

StoredPrintChoices Read(const QByteArray& record)
{
    namespace Fields = ReportLayout::OthersFields;
    StoredPrintChoices choices;
    if (record.size() < Fields::kPrintSettingsSize)
        return choices;
    // Read as signed, so stored bytes FF FF mean -1 and count as no choices.
    const qint16 copies = LittleEndian::Get<qint16>(record.constData(), Fields::kPrintCopies);
    if (copies <= 0)
        return choices;
    const quint32 flags = LittleEndian::Get<quint32>(record.constData(), Fields::kPrintFlags);
    choices.copies = copies;
    choices.collate = (flags & Fields::kPrintFlagCollate) != 0;
    // Without this flag the page fields keep their defaults, whatever the record holds there.
    if (flags & Fields::kPrintFlagPageNumbers) {
        choices.fromPage = LittleEndian::Get<quint16>(record.constData(), Fields::kPrintFromPage);
        choices.toPage = LittleEndian::Get<quint16>(record.constData(), Fields::kPrintToPage);
    }
    return choices;
}

} // namespace PrintChoicesRecord
