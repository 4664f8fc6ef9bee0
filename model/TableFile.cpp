/*
 * Holds the format of one report table in m_Format and moves it between memory and three streams
 * of a compound storage. A caller attaches a storage, opens the streams and calls Sync(0), which
 * builds a default table or reads the stored one; setters such as SetVarArea then change m_Format
 * and raise m_bHeaderSync, and Sync(1) writes header and format back. In the main stream the
 * header comes first, then the format records, then the pages as slots of one fixed stride. Row
 * offsets, stride, block lengths and page start are derived, so RecomputeLayout runs before a
 * header is written. Rows, columns and pages count from 1.
 */
#include "model/TableFile.h"

#include "model/LittleEndian.h"
#include "model/OldVersionText.h"
#include "model/ReportFileService.h"
#include "model/StoredCellMap.h"
#include "model/TableStatus.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

using namespace ReportLayout;

namespace {

// The header keeps the stride as an unsigned 32-bit number. Refusing values above the signed
// maximum keeps offsets inside a page within the qint32 fields of the row records.
constexpr qint64 kMaxStride = 0x7FFFFFFF;
// textWidth is one unsigned byte and CellValueSize takes two bytes per unit, so no cell needs more
// than 510 bytes. ValidateRowRecords bounds a row's size with this times the column count.
constexpr qint64 kLargestCellValue = 2 * 255; // bytes of a character cell of the widest text
// Bytes that must remain free on top of the estimate in SetPageCount before it starts to append
// pages.
constexpr qint64 kFreeSpaceMargin = 10000;
// Used only to choose a bucket count before the formulas are read; the records themselves are
// found by their own lengths.
constexpr qint64 kFormulaEntriesEstimate = 86; // bytes of an average formula record

// Reads `size` bytes at `offset` of a stream through the chunked transfer; false on failure.
bool ReadBlock(CCompoundStream& stream, qint64 offset, QByteArray& block, qint64 size)
{
    // The block has its full size even when the read fails, so its size says nothing about
    // success; callers must go by the result.
    block.resize(size);
    return stream.Seek(offset) && CReportFileService::ReadStreamChunked(stream, block.data(), size) == 1;
}

// Bytes behind the written block have to stay as they were: WriteHeaderAndFormat rewrites the
// front of a stream whose pages follow.
bool WriteBlock(CCompoundStream& stream, qint64 offset, const QByteArray& block)
{
    return stream.Seek(offset) && CReportFileService::WriteStreamChunked(stream, block.constData(), block.size()) == 1;
}

// The zero padding gives the field a fixed length on disk whatever the version text. The text must
// not be longer than kVersionSize, because its whole length is copied.
QByteArray VersionField(std::string_view version)
{
    QByteArray field(Header::kVersionSize, '\0');
    std::memcpy(field.data(), version.data(), version.size());
    return field;
}

// qstrnlen stops at the end of the field, so a version that fills it without a terminator is still
// compared correctly.
bool IsAcceptedVersion(const char* field)
{
    const std::string_view text(field, qstrnlen(field, Header::kVersionSize));
    return std::find(kAcceptedVersions.begin(), kAcceptedVersions.end(), text) != kAcceptedVersions.end();
}

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
int RoundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

// The stored length of a text block in UTF-16 units: the text and its terminator, 0 when empty.
qint64 TextBlockLength(const QString& text)
{
    // "abc" takes 4 units. An empty text takes none, not even a terminator, so a length of 0 in
    // the header means that no bytes were written for that block.
    return text.isEmpty() ? 0 : text.size() + 1;
}

} // namespace

// The default cell takes its font face from m_Settings, so the settings must be in place before
// the body runs.
CTableFile::CTableFile(const TableFileSettings& settings) : m_Settings(settings)
{
    MakeDefaultCell(m_DefaultCell);
}

// Nothing is saved here. Changes that are to be kept need Sync(1) and CommitStorage before the
// object goes.
CTableFile::~CTableFile() = default;

// --- storage and streams ------------------------------------------------------------------

void CTableFile::AttachStorage(CCompoundStorage* storage)
{
    // Only the pointer is kept, so the storage must outlive its use by this object. Passing null
    // detaches it and forgets the path.
    m_pStorage = storage;
    m_szPath.clear();
    if (!storage)
        return;
    const QString name = storage->Name();
    // Case is ignored, so "a.rep" qualifies. For other names the path stays empty, and
    // SetPageCount then appends pages without checking the free disk space.
    if (name.size() > 3 && name.right(4).compare(QStringLiteral(".REP"), Qt::CaseInsensitive) == 0)
        m_szPath = storage->FilePath();
}

// Tries to open the main stream for writing, then to create it, then to open it for reading only,
// and records the outcome in m_bNewStream and m_bReadOnly. The names are kept because a missing
// side stream may be created much later, by WritableVepStream or WritablePageExStream.
int CTableFile::OpenTableStreams(const QString& repName, const QString& vepName, const QString& pageExName)
{
    m_szRepName = repName;
    m_szVepName = vepName;
    m_szPageExName = pageExName;
    if (!m_pStorage || !m_pStorage->IsOpen())
        return TableStatus::kNotOpened;

    m_RepStream = m_pStorage->OpenStream(repName, StorageAccess::ReadWrite);
    if (m_RepStream) {
        // A stream that exists but is empty counts as new, so that Sync(0) builds a default header
        // instead of failing to read one.
        m_bNewStream = m_RepStream->Size() == 0 ? 1 : 0;
    } else if ((m_RepStream = m_pStorage->CreateStream(repName))) {
        m_bNewStream = 1;
    } else if ((m_RepStream = m_pStorage->OpenStream(repName, StorageAccess::ReadOnly))) {
        // Reached only when the stream can be neither opened for writing nor created. From then on
        // header writes are skipped and reported as successful, while WriteEmptyPage and MovePages
        // fail.
        m_bReadOnly = 1;
        m_bNewStream = 0;
    } else {
        return TableStatus::kNotOpened;
    }

    // A new report gets its other streams at once; a report that lacks one gets it when a write first needs it,
    // so that a report only read, or refused, is never written.
    m_VepStream = OpenExistingStream(vepName);
    m_PageExStream = OpenExistingStream(pageExName);
    // For a new report both calls create what is missing. If either fails, the main stream is
    // closed too, so that the caller is not left with a half-opened set.
    if (m_bNewStream && (!WritableVepStream() || !WritablePageExStream())) {
        CloseStreams();
        return TableStatus::kNotOpened;
    }
    return TableStatus::kOk;
}

// Write access is tried first unless the report is already known to be read-only. A null result is
// not an error here: the caller stores it, and it later tells the Writable... methods to create
// the stream.
std::unique_ptr<CCompoundStream> CTableFile::OpenExistingStream(const QString& name) const
{
    if (!m_bReadOnly) {
        if (auto stream = m_pStorage->OpenStream(name, StorageAccess::ReadWrite))
            return stream;
    }
    return m_pStorage->OpenStream(name, StorageAccess::ReadOnly);
}

// Creates the stream on first need and returns a borrowed pointer that CloseStreams makes invalid.
// Null means that the report is read-only, that there is no storage, or that creation failed;
// after a failure the next call tries again.
CCompoundStream* CTableFile::WritableVepStream()
{
    if (!m_VepStream && !m_bReadOnly && m_pStorage)
        m_VepStream = m_pStorage->CreateStream(m_szVepName);
    return m_bReadOnly ? nullptr : m_VepStream.get();
}

// Works as WritableVepStream does, for the stream that holds one extra record per page.
CCompoundStream* CTableFile::WritablePageExStream()
{
    if (!m_PageExStream && !m_bReadOnly && m_pStorage)
        m_PageExStream = m_pStorage->CreateStream(m_szPageExName);
    return m_bReadOnly ? nullptr : m_PageExStream.get();
}

// Pending changes are not written. The format in memory, the stream names and the flags stay as
// they are.
void CTableFile::CloseStreams()
{
    m_RepStream.reset();
    m_VepStream.reset();
    m_PageExStream.reset();
}

// Makes what the streams have written permanent in the storage; it does not write the header
// itself, so Sync(1) has to come first. Without a storage, or with a read-only report, there is
// nothing to commit and the result is success.
int CTableFile::CommitStorage()
{
    if (!m_pStorage || m_bReadOnly)
        return TableStatus::kOk;
    // Starts as None so that a failure that reports no reason ends as kWriteFailure, not as a full
    // disk.
    CompoundError error = CompoundError::None;
    if (m_pStorage->Commit(&error))
        return TableStatus::kOk;
    return error == CompoundError::DiskFull ? TableStatus::kDiskFull : TableStatus::kWriteFailure;
}

// --- header state -------------------------------------------------------------------------

int CTableFile::Sync(int mode)
{
    // Mode 0 loads and any other mode stores, and m_bHeaderSync serves both: when loading it means
    // "read the header", when storing "write it". A load while changes are pending therefore reads
    // the old state from disk over them, so store first.
    if (mode == 0) {
        if (m_bNewStream) {
            if (!InitNewTableHeader())
                return TableStatus::kNoMemory;
            m_bNewStream = 0;
            m_bHeaderSync = 1; // the next store writes it
            return TableStatus::kOk;
        }
        // With the flag clear, the format in memory is taken as current and the disk is not
        // touched. When reading fails the flag stays set, so the next load tries again.
        if (m_bHeaderSync) {
            const int code = ReadTableHeader();
            if (code != TableStatus::kOk)
                return code;
        }
        m_bHeaderSync = 0;
        return TableStatus::kOk;
    }
    // After a store request the stream no longer counts as new, so a later load cannot replace the
    // format in memory with the defaults.
    m_bNewStream = 0;
    // A failed write leaves the flag set, and the changes stay due for the next store.
    if (m_bHeaderSync && !WriteTableHeader())
        return TableStatus::kWriteFailure;
    m_bHeaderSync = 0;
    return TableStatus::kOk;
}

CCellOffsets::Extent CTableFile::CellExtent() const
{
    // The counts in the header and the sizes of the lists can differ, for instance after
    // ResetFormat, so the smaller one wins. cellRows has an unused element 0, hence the -1: 51
    // elements mean 50 rows, and an empty list gives -1.
    return {std::min(GetRowCount(), int(m_Format.cellRows.size()) - 1), std::min(GetColumnCount(), int(m_Format.columnRecords.size()))};
}

// Empties the lists but leaves the header image and the keyword arrays alone. Until the lists are
// filled again the row and column counts in the header promise records that are not there, so code
// that indexes by those counts must not run in between.
void CTableFile::ResetFormat()
{
    ForgetCellOffsets();
    m_Format.cellRows.clear();
    m_Format.rowRecords.clear();
    m_Format.columnRecords.clear();
    m_Format.charts.clear();
    m_Format.diagonalLines.clear();
    m_Format.tableStyleTexts.Reset();
    m_Format.formulas.Reset();
    for (QString& text : m_Format.textBlocks)
        text.clear();
    m_bFormulaBlockChanged = 0;
}

// Builds an empty table of 50 rows and 7 columns. The counts, the records and the cells must all
// be in place before RecomputeLayout, which indexes the records by the counts in the header.
bool CTableFile::InitNewTableHeader()
{
    m_Format.header.fill(0);
    m_nPageCount = 0;
    m_nPageDataStart = 0;
    const QByteArray version = VersionField(m_Settings.auditLibrary ? kAuditLibraryVersion : kCurrentVersion);
    std::memcpy(m_Format.header.data() + Header::kVersion, version.constData(), size_t(version.size()));
    std::memcpy(m_Format.header.data() + Header::kTitle, kTitleText, sizeof kTitleText);
    m_bOldVersion = false;
    m_Format.keywordOffset.fill(0);
    m_Format.keywordRow.fill(0);
    m_Format.keywordCol.fill(0);
    m_Format.customKeywordNumeric = 1;

    for (int i = 0; i < 4; ++i)
        SetHeaderValue<qint32>(Header::kMargins + 4 * i, Header::kDefaultMargins[size_t(i)]);
    SetHeaderValue<float>(Header::kPrintScale, Header::kDefaultPrintScale);
    SetHeaderValue<qint16>(Header::kViewRowHeight, qint16(RoundHalfUp(m_Settings.rowUnit * 1.4)));
    SetHeaderValue<qint16>(Header::kViewColumnUnit, qint16(RoundHalfUp(m_Settings.columnUnit * 1.4)));
    SetHeaderValue<quint32>(Header::kGridColor, Header::kDefaultGridColor);
    SetHeaderValue<float>(Header::kZoom, Header::kDefaultZoom);
    // With this marker the file reserves room for the full number of chart slots even when the
    // table has no chart; ReadFormatArea skips the unused ones.
    SetHeaderValue<double>(Header::kMarker, kMarkerTwelveCharts);

    constexpr int kNewRows = 50;
    constexpr int kNewColumns = 7;
    ResetFormat();
    SetHeaderValue<qint16>(Header::kRowCount, kNewRows);
    SetHeaderValue<qint16>(Header::kColumnCount, kNewColumns);
    m_Format.rowRecords.resize(kNewRows);
    for (RowRecord& row : m_Format.rowRecords)
        MakeDefaultRowRecord(row);
    m_Format.columnRecords.resize(kNewColumns);
    for (ColumnRecord& column : m_Format.columnRecords)
        MakeDefaultColumnRecord(column);
    ForgetCellOffsets();
    // Cells are addressed from 1, so there are 51 rows of 8 cells, and element 0 of each row is a
    // placeholder. Row 0 is emptied, as it holds no cells at all.
    m_Format.cellRows.assign(kNewRows + 1, CellRow(kNewColumns + 1, m_DefaultCell));
    m_Format.cellRows[0].clear();
    // The page start is still 0 here, below the format size, so this call also places it behind
    // the format plus its reserve. There are no pages yet, so none are moved.
    RecomputeLayout();
    // The stored pair is what RecomputeLayout compares against when it decides whether and from
    // where pages must be moved, so it has to start out equal to the current placement.
    m_nStoredPageDataStart = GetPageDataStart();
    m_nStoredStride = GetPageStride();
    return true;
}

// Reads the header into the buffer, refuses it if the stream is too short or the version unknown,
// and turns the image into the form used in memory. It also sets the keyword arrays,
// customKeywordNumeric and m_bOldVersion, and these keep their new values even when the last check
// returns false.
bool CTableFile::CheckTableVersion(QByteArray& buffer)
{
    if (!m_RepStream || m_RepStream->Size() < kMinimumRepStreamSize)
        return false;
    if (!ReadBlock(*m_RepStream, 0, buffer, Header::kSize))
        return false;
    // This pointer is used again after writes through buffer.data(). That works while the buffer
    // is the only owner of its bytes; a copy of it taken in between would make data() detach and
    // leave this pointer on the old bytes.
    const char* header = buffer.constData();
    if (!IsAcceptedVersion(header + Header::kVersion))
        return false;
    for (int kind = 0; kind <= KeywordKind::kCustom; ++kind) {
        // Offsets, rows and columns are three separate arrays of 16-bit numbers, so kind 2 lies 4
        // bytes into each of them.
        m_Format.keywordOffset[size_t(kind)] = LittleEndian::Get<qint16>(header, Header::kKeywordOffsets + 2 * kind);
        m_Format.keywordRow[size_t(kind)] = LittleEndian::Get<qint16>(header, Header::kKeywordRows + 2 * kind);
        m_Format.keywordCol[size_t(kind)] = LittleEndian::Get<qint16>(header, Header::kKeywordCols + 2 * kind);
    }
    // This kind has no place in the header. StoredKind sends requests for it to kCustom, so its
    // own entry stays 0.
    m_Format.keywordOffset[KeywordKind::kCustomText] = 0;
    m_Format.keywordRow[KeywordKind::kCustomText] = 0;
    m_Format.keywordCol[KeywordKind::kCustomText] = 0;
    // The date keyword lies outside the three arrays and has fields of its own.
    m_Format.keywordOffset[KeywordKind::kDate] = LittleEndian::Get<qint16>(header, Header::kDateKeywordOffset);
    m_Format.keywordRow[KeywordKind::kDate] = LittleEndian::Get<qint16>(header, Header::kDateKeywordRow);
    m_Format.keywordCol[KeywordKind::kDate] = LittleEndian::Get<qint16>(header, Header::kDateKeywordCol);

    // The name of the custom keyword carries a trailing "$" on disk when the keyword is text.
    constexpr int kNameUnits = Header::kCustomKeywordNameSize / 2;
    QString name = LittleEndian::GetText(buffer.data(), Header::kCustomKeywordName, kNameUnits);
    // "Total$" becomes the name "Total" with the flag at 0; a name without the marker leaves it at
    // 1.
    m_Format.customKeywordNumeric = 1;
    if (!name.isEmpty() && name.back() == KeywordKind::kTextTypeMarker) {
        name.chop(1);
        m_Format.customKeywordNumeric = 0;
    }
    // The stripped name goes back into the image, so the marker is not part of the name in memory.
    // HeaderForWriting appends it again.
    LittleEndian::PutText(buffer.data(), Header::kCustomKeywordName, kNameUnits, name);

    m_bOldVersion = std::string_view(header + Header::kVersion, qstrnlen(header + Header::kVersion, Header::kVersionSize)) !=
                    kCurrentVersion;
    if (m_bOldVersion) {
        // Old files keep the name in another field and encoding. It is decoded and put where the
        // current layout expects it, so later code needs to know only one place.
        const QString oldName =
            OldVersionText::Decode(header + Header::kOldCustomKeywordName, Header::kOldCustomKeywordNameSize);
        QByteArray units(Header::kOldCustomKeywordNameSize, '\0');
        LittleEndian::PutText(units.data(), 0, Header::kOldCustomKeywordNameSize / 2, oldName);
        // Just kOldCustomKeywordNameSize bytes of the current field are replaced, which is room
        // for half as many UTF-16 units.
        std::memcpy(buffer.data() + Header::kCustomKeywordName, units.constData(), size_t(units.size()));
    }

    const quint32 pageDataStart = LittleEndian::Get<quint32>(header, Header::kPageDataStart);
    for (const int field : {Header::kTextBlock1Length, Header::kTextBlock2Length, Header::kTextBlock3Length}) {
        // The text blocks lie in front of the pages, so a length that reaches the page start
        // cannot be right. This is a coarse test, with the exact positions checked in
        // ReadFormatArea; it also refuses a page start of 0, since even a length of 0 is not below
        // it.
        if (LittleEndian::Get<quint32>(header, field) >= pageDataStart)
            return false;
    }
    return true;
}

// The buffer is thrown away, but the call still refreshes the keyword state and m_bOldVersion
// through CheckTableVersion.
bool CTableFile::CheckHeaderValid()
{
    QByteArray scratch;
    if (!CheckTableVersion(scratch))
        return false;
    const double marker = LittleEndian::Get<double>(scratch.constData(), Header::kMarker);
    // Exact comparison of doubles works here because the marker is stored and loaded as a constant
    // and no arithmetic touches it.
    return marker == kMarkerTwelveCharts || marker == kMarkerCountedCharts;
}

// Checks the header once before ResetFormat, so that a refused header does not cost the rows,
// cells and other lists already loaded. It is then read again, and a failure at that point counts
// as a read error, since the same bytes have just passed.
int CTableFile::ReadTableHeader()
{
    if (!CheckHeaderValid())
        return TableStatus::kHeaderInvalid;
    ResetFormat();
    QByteArray header;
    if (!CheckTableVersion(header))
        return TableStatus::kReadFailure;
    // As many bytes are copied as the header array holds, so the array must not be larger than the
    // kSize bytes that were read.
    std::memcpy(m_Format.header.data(), header.constData(), m_Format.header.size());
    // Must come before ReadFormatArea, whose checks ask GetPageCount and GetPageDataStart, and
    // those answer from the members and not from the header image.
    TakePagePlacementFromHeader();
    ForgetCellOffsets();
    const int code = ReadFormatArea();
    // A format read only in part is dropped. The header image keeps its counts, so after a failure
    // the table must not be used as if it were loaded.
    if (code != TableStatus::kOk)
        ResetFormat();
    return code;
}

// Moves page count and page start out of the header image and leaves zeros there. The members are
// then the only source, and a format copied from this table to another one carries no page
// placement with it.
void CTableFile::TakePagePlacementFromHeader()
{
    m_nPageCount = HeaderValue<quint32>(Header::kPageCount);
    m_nPageDataStart = HeaderValue<quint32>(Header::kPageDataStart);
    SetHeaderValue<quint32>(Header::kPageCount, 0);
    SetHeaderValue<quint32>(Header::kPageDataStart, 0);
}

// Takes over a whole format, whose header counts must agree with its lists. Page count, page start
// and the stored placement are not part of it and remain those of this table.
void CTableFile::SetTableFormat(CTableFormat format)
{
    m_Format = std::move(format);
    ForgetCellOffsets();
    MarkFormulaBlockChanged();
}

// Stands before the allocations in ReadFormatArea, which are sized by these fields. It looks only
// at the header and its derived members; checks that need the records follow in ValidateRowRecords
// and ValidatePagePlacement.
bool CTableFile::ValidateHeaderFields() const
{
    const int rows = GetRowCount();
    const int columns = GetColumnCount();
    if (rows < 1 || rows > kMaxRows || columns < 1 || columns > kMaxColumns)
        return false;
    if (GetPageCount() > kMaxPages)
        return false;
    const auto charts = HeaderValue<qint16>(Header::kChartCount);
    if (charts < 0 || charts > Format::kChartSlots)
        return false;
    const auto diagonals = HeaderValue<qint32>(Header::kDiagonalLineCount);
    // The lines lie in front of the pages, so there cannot be more of them than records that fit
    // before the page start.
    if (diagonals < 0 || diagonals > qint32(GetPageDataStart() / Format::kDiagonalLineRecordSize))
        return false;
    if (GetTableStyleBytes() % Format::kTableStyleEntrySize != 0)
        return false;
    const qint64 stride = GetPageStride();
    if (stride < PageSlot::kStrideOverhead || stride > kMaxStride)
        return false;
    const int kind = GetVarAreaKind();
    const int start = GetVarAreaStart();
    const int capacity = GetVarAreaCapacity();
    // One stored line is shown `capacity` times, so the table on display has rows + capacity - 1
    // rows: 10 rows with a capacity of 5 give 14. That number has to stay within the limit too.
    if (kind == VarArea::kRows && (start < 1 || start > rows || capacity < 1 || rows + capacity - 1 > kMaxRows))
        return false;
    if (kind == VarArea::kColumns &&
        (start < 1 || start > columns || capacity < 1 || columns + capacity - 1 > kMaxColumns))
        return false;
    // The variable line is part of a page's data, so it cannot be larger than what the stride
    // leaves after its fixed overhead.
    if (kind < VarArea::kNone || kind > VarArea::kColumns || GetVarLineSize() < 0 ||
        GetVarLineSize() > stride - PageSlot::kStrideOverhead)
        return false;
    for (size_t kindIndex = 0; kindIndex < m_Format.keywordRow.size(); ++kindIndex) {
        // Row or column 0 is allowed, as a new table stores it for its keywords.
        if (m_Format.keywordRow[kindIndex] < 0 || m_Format.keywordRow[kindIndex] > kMaxRows || m_Format.keywordCol[kindIndex] < 0 ||
            m_Format.keywordCol[kindIndex] > kMaxColumns)
            return false;
    }
    return true;
}

bool CTableFile::ValidateRowRecords() const
{
    // Every row's data must lie inside the page data, and must hold the values its cells need.
    const qint64 dataBytes = qint64(GetPageStride()) - PageSlot::kStrideOverhead;
    for (int row = 1; row <= GetRowCount(); ++row) {
        const RowRecord& record = m_Format.rowRecords[size_t(row - 1)];
        // The sum is formed in 64 bits because offset and size are both qint32 values from the
        // file and could overflow when added.
        if (record.dataOffset < 0 || record.dataSize < 0 || qint64(record.dataOffset) + record.dataSize > dataBytes ||
            record.dataSize > qint64(GetColumnCount()) * kLargestCellValue)
            return false;
        // CellValueSize counts two bytes per character, a measure that is applied only to files of
        // the current version.
        if (m_bOldVersion)
            continue;
        qint64 needed = 0;
        // A row with one character cell of width 10 and one numeric cell needs 20 +
        // kNumericValueSize bytes; dataSize may be larger but not smaller.
        for (int col = 1; col <= GetColumnCount(); ++col)
            needed += CellValueSize(row, col);
        if (needed > record.dataSize)
            return false;
    }
    return true;
}

bool CTableFile::ValidatePagePlacement(qint64 streamSize) const
{
    // A page is its header and the data of every row: a stride beyond that would make every page a slot of
    // stride - 116 bytes of which the format uses nothing.
    qint64 rowBytes = 0;
    qint64 rowExtent = 0;
    for (const RowRecord& record : m_Format.rowRecords) {
        rowBytes += record.dataSize;
        // The sum of the sizes and the furthest end differ when rows leave gaps. Rows of 40 and 60
        // bytes at offsets 0 and 50 add up to 100 but end at 110, and the larger number bounds the
        // stride.
        rowExtent = std::max<qint64>(rowExtent, qint64(record.dataOffset) + record.dataSize);
    }
    const qint64 stride = GetPageStride();
    if (stride > PageSlot::kStrideOverhead + std::max(rowBytes, rowExtent))
        return false;
    // The pages begin where the format area leaves room, never far beyond the stream, and every counted page lies
    // in the stream (the spare bytes at the end of the last one may be missing).
    const qint64 start = GetPageDataStart();
    if (start > streamSize + Format::kPageDataReserve)
        return false;
    const quint32 pages = GetPageCount();
    // The offset of the page after the last one is the end of the last one. With no pages there is
    // nothing to check.
    return pages == 0 || PageOffset(start, stride, qint64(pages) + 1) - PageSlot::kSpareSize <= streamSize;
}

// Reads the parts in the order in which BuildFormatArea writes them; a change to one method needs
// the same change in the other. The parts whose size follows from the header come in one block,
// then the formulas and the three text blocks one by one.
int CTableFile::ReadFormatArea()
{
    if (!ValidateHeaderFields())
        return TableStatus::kHeaderInvalid;
    const int rows = GetRowCount();
    const int columns = GetColumnCount();
    const bool twelveSlots = HeaderValue<double>(Header::kMarker) == kMarkerTwelveCharts;
    const int charts = HeaderValue<qint16>(Header::kChartCount);
    const int diagonals = HeaderValue<qint32>(Header::kDiagonalLineCount);
    const qint64 tableStyleBytes = GetTableStyleBytes();
    // With the twelve-chart marker the file holds the full number of slots whatever the count
    // says; otherwise it holds exactly `charts` records.
    const qint64 chartBytes = qint64(twelveSlots ? Format::kChartSlots : charts) * Format::kChartRecordSize;
    const qint64 cellBytes = qint64(rows) * columns * Format::kCellRecordSize;
    const qint64 fixedSize = qint64(rows) * Format::kRowRecordSize + qint64(columns) * Format::kColumnRecordSize +
                             cellBytes + chartBytes + qint64(diagonals) * Format::kDiagonalLineRecordSize +
                             tableStyleBytes;
    const qint64 fixedEnd = Header::kSize + fixedSize;
    const qint64 streamSize = m_RepStream->Size();
    // The size is compared with the stream and the page start before the buffer is allocated, so a
    // wrong count costs no memory.
    if (fixedEnd > streamSize || fixedEnd > GetPageDataStart())
        return TableStatus::kHeaderInvalid;

    QByteArray area;
    if (!ReadBlock(*m_RepStream, Header::kSize, area, fixedSize))
        return TableStatus::kReadFailure;
    const char* at = area.constData();

    m_Format.rowRecords.resize(size_t(rows));
    for (RowRecord& record : m_Format.rowRecords) {
        record.height = LittleEndian::Get<qint32>(at, RowFields::kHeight);
        record.edgeLine = qint8(at[RowFields::kEdgeLine]);
        record.dataOffset = LittleEndian::Get<qint32>(at, RowFields::kDataOffset);
        record.dataSize = LittleEndian::Get<qint32>(at, RowFields::kDataSize);
        at += Format::kRowRecordSize;
    }
    m_Format.columnRecords.resize(size_t(columns));
    for (ColumnRecord& record : m_Format.columnRecords) {
        record.width = LittleEndian::Get<qint32>(at, ColumnFields::kWidth);
        record.textWidth = quint8(at[ColumnFields::kTextWidth]);
        record.edgeLine = qint8(at[ColumnFields::kEdgeLine]);
        record.varDataSize = LittleEndian::Get<qint32>(at, ColumnFields::kVarDataSize);
        at += Format::kColumnRecordSize;
    }
    ForgetCellOffsets();
    // Same shape as in a new table: row 0 stays empty and column 0 of the other rows is a
    // placeholder.
    m_Format.cellRows.assign(size_t(rows) + 1, CellRow());
    for (int row = 1; row <= rows; ++row) {
        CellRow& cells = m_Format.cellRows[size_t(row)];
        cells.resize(size_t(columns) + 1);
        for (int col = 1; col <= columns; ++col) {
            // Cell records are kept as raw bytes and decoded field by field when asked for, so
            // they can go back to disk unchanged.
            std::memcpy(cells[size_t(col)].bytes.data(), at, Format::kCellRecordSize);
            at += Format::kCellRecordSize;
        }
    }
    for (int i = 0; i < charts; ++i) {
        QByteArray chart(at, Format::kChartRecordSize);
        if (m_bOldVersion) {
            for (const int field : Format::kChartTextOffsets) {
                const QString text = OldVersionText::Decode(chart.constData() + field, Format::kChartTextSize);
                // In old files the field holds encoded bytes; now it holds UTF-16. One unit less
                // than the field is passed for the text, and the last two bytes are then zeroed as
                // the terminator.
                LittleEndian::PutText(chart.data(), field, Format::kChartTextSize / 2 - 1, text);
                chart[field + Format::kChartTextSize - 2] = 0;
                chart[field + Format::kChartTextSize - 1] = 0;
            }
        }
        m_Format.charts.push_back(chart);
        at += Format::kChartRecordSize;
    }
    // With 3 charts in use, 9 of the twelve slots are stepped over, so that the diagonal lines are
    // read from the right place.
    if (twelveSlots)
        at += qint64(Format::kChartSlots - charts) * Format::kChartRecordSize;
    for (int i = 0; i < diagonals; ++i) {
        DiagonalLine line;
        line.area = CellRangeFromBytes(at + DiagonalLineFields::kArea);
        line.style = LittleEndian::Get<qint32>(at, DiagonalLineFields::kStyle);
        line.direction = LittleEndian::Get<qint32>(at, DiagonalLineFields::kDirection);
        m_Format.diagonalLines.push_back(line);
        at += Format::kDiagonalLineRecordSize;
    }
    const qint64 tableStyleEntries = tableStyleBytes / Format::kTableStyleEntrySize;
    m_Format.tableStyleTexts.Reset(CKeyedRecordMap<TableStyleText>::BucketsFor(tableStyleEntries));
    for (qint64 i = 0; i < tableStyleEntries; ++i) {
        TableStyleText text{};
        std::memcpy(text.data(), at + TableStyleFields::kText, TableStyleFields::kStoredSize);
        // TableStyleTextOf reads up to the terminator, so one is forced here whatever the file
        // holds.
        text[TableStyleFields::kTextUnits - 1] = 0;
        m_Format.tableStyleTexts.Set(LittleEndian::Get<quint32>(at, TableStyleFields::kKey), text);
        at += Format::kTableStyleEntrySize;
    }
    // These checks wait until now because they need the row records and the types of the cells.
    if (!ValidateRowRecords() || !ValidatePagePlacement(streamSize))
        return TableStatus::kHeaderInvalid;

    // The formula block and the text blocks are taken as empty when they do not end before the
    // pages, or when the stream does not hold them.
    const qint64 limit = std::min<qint64>(GetPageDataStart(), streamSize);
    qint64 position = fixedEnd;
    const qint64 formulaBytes = HeaderValue<quint32>(Header::kFormulaBlockLength);
    m_Format.formulas.Reset(CKeyedRecordMap<CellFormulaRecord>::BucketsFor(formulaBytes / kFormulaEntriesEstimate));
    if (position + formulaBytes <= limit) {
        QByteArray block;
        if (!ReadBlock(*m_RepStream, position, block, formulaBytes))
            return TableStatus::kReadFailure;
        ReadFormulaBlock(block);
    } else if (formulaBytes != 0) {
        // The file has formulas that were not taken, so the block in memory no longer matches the
        // stored length.
        m_bFormulaBlockChanged = 1;
    }
    // The position moves on even when the block was skipped, so that the text blocks are looked
    // for where the header's lengths put them.
    position += formulaBytes;
    const int lengthFields[3] = {Header::kTextBlock1Length, Header::kTextBlock2Length, Header::kTextBlock3Length};
    for (int block = 0; block < 3; ++block) {
        const qint64 length = HeaderValue<quint32>(lengthFields[block]);
        // The length counts units and includes the terminator: "abc" is stored as 4 units, which
        // is 8 bytes now and 4 in an old file.
        const qint64 bytes = m_bOldVersion ? length : 2 * length;
        if (length > 0 && position + bytes <= limit) {
            QByteArray text;
            if (!ReadBlock(*m_RepStream, position, text, bytes))
                return TableStatus::kReadFailure;
            // The last unit is the terminator, forced to zero so that decoding ends inside the
            // block. In current files it is two bytes wide, hence the second assignment.
            text[bytes - 1] = 0;
            if (!m_bOldVersion)
                text[bytes - 2] = 0;
            m_Format.textBlocks[size_t(block)] = m_bOldVersion ? OldVersionText::Decode(text.constData(), text.size())
                                                        : LittleEndian::GetText(text.constData(), 0, length);
        }
        position += bytes;
    }
    // From here on the placement in memory and the one on disk agree, which is the starting point
    // for MovePages.
    m_nStoredPageDataStart = GetPageDataStart();
    m_nStoredStride = GetPageStride();
    return TableStatus::kOk;
}

// Walks through records of varying length and keeps those whose text and area are acceptable. A
// record whose text would run past the block ends the walk, because the start of the next one
// cannot be known.
void CTableFile::ReadFormulaBlock(const QByteArray& block)
{
    // An area may reach past the stored rows or columns by the capacity of the variable area. With
    // 10 rows and a capacity of 5 the last row may be at most 15; the capacity is added in both
    // directions whatever the kind.
    const int maxRow = GetRowCount() + GetVarAreaCapacity();
    const int maxCol = GetColumnCount() + GetVarAreaCapacity();
    qint64 position = 0;
    int read = 0;
    int kept = 0;
    while (block.size() - position >= Format::kFormulaRecordFixedSize) {
        const char* record = block.constData() + position;
        const int length = LittleEndian::Get<quint16>(record, FormulaFields::kLength);
        const qint64 textBytes = m_bOldVersion ? length : 2 * qint64(length);
        if (position + Format::kFormulaRecordFixedSize + textBytes > block.size())
            break;
        ++read;
        CellFormulaRecord formula;
        formula.area = CellRangeFromBytes(record + FormulaFields::kArea);
        formula.flags = LittleEndian::Get<qint32>(record, FormulaFields::kFlags);
        const char* text = record + FormulaFields::kText;
        if (m_bOldVersion) {
            formula.text = OldVersionText::Decode(text, textBytes);
        } else {
            formula.text.resize(length);
            // The text is taken by its stored length and not up to a terminator, since formula
            // records have none.
            for (int i = 0; i < length; ++i)
                formula.text[i] = QChar(LittleEndian::Get<quint16>(text, 2 * i));
        }
        // The step comes before the checks, so that a rejected record is passed over and does not
        // hold up the loop.
        position += Format::kFormulaRecordFixedSize + textBytes;
        const bool areaInside = formula.area.first.row >= 1 && formula.area.first.col >= 1 &&
                                formula.area.last.row <= maxRow && formula.area.last.col <= maxCol;
        if (length == 0 || length > FormulaFields::kMaxLength || !areaInside)
            continue;
        m_Format.formulas.Set(LittleEndian::Get<quint32>(record, FormulaFields::kKey), formula);
        ++kept;
    }
    // Some record was left out, so the formulas in memory differ from the block in the file.
    if (kept != read)
        m_bFormulaBlockChanged = 1;
}

// Returns a copy of the version as it was read or initialised. For an old file this stays the old
// version even after a store, because HeaderForWriting puts the current one only into its copy.
QByteArray CTableFile::VersionText() const
{
    return QByteArray(m_Format.header.data() + Header::kVersion, qstrnlen(m_Format.header.data() + Header::kVersion, Header::kVersionSize));
}

// Counterpart of the keyword part of CheckTableVersion. The arrays in m_Format are the valid
// values while the table is in use, so this has to run before the header is written.
void CTableFile::CopyKeywordsToHeader()
{
    for (int kind = 0; kind <= KeywordKind::kCustom; ++kind) {
        SetHeaderValue<qint16>(Header::kKeywordOffsets + 2 * kind, m_Format.keywordOffset[size_t(kind)]);
        SetHeaderValue<qint16>(Header::kKeywordRows + 2 * kind, m_Format.keywordRow[size_t(kind)]);
        SetHeaderValue<qint16>(Header::kKeywordCols + 2 * kind, m_Format.keywordCol[size_t(kind)]);
    }
    SetHeaderValue<qint16>(Header::kDateKeywordOffset, m_Format.keywordOffset[KeywordKind::kDate]);
    SetHeaderValue<qint16>(Header::kDateKeywordRow, m_Format.keywordRow[KeywordKind::kDate]);
    SetHeaderValue<qint16>(Header::kDateKeywordCol, m_Format.keywordCol[KeywordKind::kDate]);
}

// The header image as the file gets it: current version, the page placement, the custom keyword's
// marker.
QByteArray CTableFile::HeaderForWriting() const
{
    QByteArray header(m_Format.header.data(), qsizetype(m_Format.header.size()));
    LittleEndian::Put<quint32>(header.data(), Header::kPageCount, m_nPageCount);
    LittleEndian::Put<quint32>(header.data(), Header::kPageDataStart, m_nPageDataStart);
    const QByteArray version = VersionField(kCurrentVersion);
    std::memcpy(header.data() + Header::kVersion, version.constData(), size_t(version.size()));
    // "Total" is written as "Total$". An empty name becomes "$" alone, which reads back as an
    // empty name of text type.
    if (!m_Format.customKeywordNumeric) {
        constexpr int kNameUnits = Header::kCustomKeywordNameSize / 2;
        const QString name = LittleEndian::GetText(header.constData(), Header::kCustomKeywordName, kNameUnits);
        LittleEndian::PutText(header.data(), Header::kCustomKeywordName, kNameUnits,
                              name.left(kNameUnits - 1) + QChar(KeywordKind::kTextTypeMarker));
    }
    return header;
}

// The buffer is allocated at its largest possible size and filled with zeros, and `at` moves
// through it without checks. The parts must therefore add up to no more than GetFormatAreaSize,
// and the record lists must match the counts in the header. Bytes that no field covers stay zero.
QByteArray CTableFile::BuildFormatArea() const
{
    const int rows = GetRowCount();
    const int columns = GetColumnCount();
    QByteArray area(GetFormatAreaSize() - Header::kSize, '\0');
    char* at = area.data();
    for (const RowRecord& record : m_Format.rowRecords) {
        LittleEndian::Put<qint32>(at, RowFields::kHeight, record.height);
        at[RowFields::kEdgeLine] = char(record.edgeLine);
        LittleEndian::Put<qint32>(at, RowFields::kDataOffset, record.dataOffset);
        LittleEndian::Put<qint32>(at, RowFields::kDataSize, record.dataSize);
        at += Format::kRowRecordSize;
    }
    for (const ColumnRecord& record : m_Format.columnRecords) {
        LittleEndian::Put<qint32>(at, ColumnFields::kWidth, record.width);
        at[ColumnFields::kTextWidth] = char(record.textWidth);
        at[ColumnFields::kEdgeLine] = char(record.edgeLine);
        LittleEndian::Put<qint32>(at, ColumnFields::kVarDataSize, record.varDataSize);
        at += Format::kColumnRecordSize;
    }
    for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= columns; ++col) {
            std::memcpy(at, Cell(row, col).bytes.data(), Format::kCellRecordSize);
            at += Format::kCellRecordSize;
        }
    }
    const bool twelveSlots = HeaderValue<double>(Header::kMarker) != kMarkerCountedCharts;
    const size_t charts = std::min<size_t>(m_Format.charts.size(), Format::kChartSlots);
    for (size_t i = 0; i < charts; ++i) {
        std::memcpy(at, m_Format.charts[i].constData(), size_t(std::min<qsizetype>(m_Format.charts[i].size(), Format::kChartRecordSize)));
        at += Format::kChartRecordSize;
    }
    // Unused slots are left as zeros but still take their place, just as ReadFormatArea expects.
    if (twelveSlots)
        at += qint64(Format::kChartSlots - charts) * Format::kChartRecordSize;
    for (const DiagonalLine& line : m_Format.diagonalLines) {
        CellRangeToBytes(line.area, at + DiagonalLineFields::kArea);
        LittleEndian::Put<qint32>(at, DiagonalLineFields::kStyle, line.style);
        LittleEndian::Put<qint32>(at, DiagonalLineFields::kDirection, line.direction);
        at += Format::kDiagonalLineRecordSize;
    }
    for (const quint32 key : m_Format.tableStyleTexts.KeysInFileOrder()) {
        LittleEndian::Put<quint32>(at, TableStyleFields::kKey, key);
        std::memcpy(at + TableStyleFields::kText, m_Format.tableStyleTexts.Find(key)->data(), TableStyleFields::kStoredSize);
        at += Format::kTableStyleEntrySize;
    }
    for (const quint32 key : m_Format.formulas.KeysInFileOrder()) {
        const CellFormulaRecord& formula = *m_Format.formulas.Find(key);
        LittleEndian::Put<quint32>(at, FormulaFields::kKey, key);
        CellRangeToBytes(formula.area, at + FormulaFields::kArea);
        LittleEndian::Put<qint32>(at, FormulaFields::kFlags, formula.flags);
        // The length field has 16 bits, and ReadFormulaBlock drops records whose length is 0 or
        // above kMaxLength.
        LittleEndian::Put<quint16>(at, FormulaFields::kLength, quint16(formula.text.size()));
        for (qsizetype i = 0; i < formula.text.size(); ++i)
            LittleEndian::Put<quint16>(at, FormulaFields::kText + 2 * i, formula.text[i].unicode());
        at += Format::kFormulaRecordFixedSize + 2 * formula.text.size();
    }
    for (const QString& text : m_Format.textBlocks) {
        for (qsizetype i = 0; i < text.size(); ++i)
            LittleEndian::Put<quint16>(at, 2 * i, text[i].unicode());
        // The step is one unit longer than the text; that unit is still zero from the allocation
        // and serves as the terminator.
        at += 2 * TextBlockLength(text);
    }
    // The twelve reserved chart slots count in the size even with counted charts.
    area.truncate(at - area.constData());
    return area;
}

bool CTableFile::WriteHeaderAndFormat(CCompoundStream& stream, const QByteArray& header)
{
    if (!WriteBlock(stream, 0, header) || !WriteBlock(stream, Header::kSize, BuildFormatArea()))
        return false;
    // The stream only grows here, up to the page start, so that the first page has a place to go.
    // It is not cut, since pages may follow.
    if (stream.Size() < GetPageDataStart())
        return stream.SetSize(GetPageDataStart());
    return true;
}

bool CTableFile::WriteTableHeader()
{
    // Success without a write lets Sync(1) clear the flag for a read-only report, whose changes
    // then live in memory only.
    if (m_bReadOnly)
        return true;
    if (!m_RepStream)
        return false;
    // Block lengths, counts and the page placement always follow the data being written.
    RecomputeLayout();
    // RecomputeLayout has set the stride and the lengths of the style and formula blocks; the
    // remaining counts and lengths are set here, before the header image is taken.
    SetHeaderValue<qint16>(Header::kChartCount, qint16(std::min<size_t>(m_Format.charts.size(), Format::kChartSlots)));
    SetHeaderValue<qint32>(Header::kDiagonalLineCount, qint32(m_Format.diagonalLines.size()));
    SetHeaderValue<quint32>(Header::kTextBlock1Length, quint32(TextBlockLength(m_Format.textBlocks[0])));
    SetHeaderValue<quint32>(Header::kTextBlock2Length, quint32(TextBlockLength(m_Format.textBlocks[1])));
    SetHeaderValue<quint32>(Header::kTextBlock3Length, quint32(TextBlockLength(m_Format.textBlocks[2])));
    CopyKeywordsToHeader();
    if (!WriteHeaderAndFormat(*m_RepStream, HeaderForWriting()))
        return false;
    // Updated only after the write succeeded. Until then the stored values go on describing where
    // the pages on disk really are.
    m_nStoredPageDataStart = GetPageDataStart();
    m_nStoredStride = GetPageStride();
    return true;
}

// Writes the format without any pages into three newly created streams of the same storage, which
// close on return. The stored placement is left alone because it describes this table's own
// stream, although RecomputeLayout may move the pages in that stream.
bool CTableFile::WriteHeaderToStreams(const QString& repName, const QString& vepName, const QString& pageExName)
{
    if (!m_pStorage || m_bReadOnly)
        return false;
    RecomputeLayout();
    CopyKeywordsToHeader();
    QByteArray header = HeaderForWriting();
    // These changes go into the copy only: the new report is not in use and has no pages, while
    // this table keeps its own count.
    header[Header::kInUse] = 0;
    LittleEndian::Put<quint32>(header.data(), Header::kPageCount, 0);
    const bool headerMark = m_bHeaderSync != 0;
    auto rep = m_pStorage->CreateStream(repName);
    auto vep = m_pStorage->CreateStream(vepName);
    auto pageEx = m_pStorage->CreateStream(pageExName);
    bool ok = rep && vep && pageEx && WriteHeaderAndFormat(*rep, header);
    const char zeroCount[4] = {};
    ok = ok && vep->WriteAt(VepStream::kCount, zeroCount, sizeof zeroCount);
    // The table's own stream has not received the header, so a pending write must stay pending.
    m_bHeaderSync = headerMark ? 1 : 0;
    return ok;
}

// --- pages ----------------------------------------------------------------------------------

quint32 CTableFile::GetPageCount() const
{
    return m_nPageCount;
}

quint32 CTableFile::GetPageDataStart() const
{
    return m_nPageDataStart;
}

quint32 CTableFile::GetPageStride() const
{
    return HeaderValue<quint32>(Header::kPageStride);
}

// Uses the placement in memory. The offset of page count + 1 is the end of the last page, which
// SetPageCount uses to cut the stream.
qint64 CTableFile::GetPageOffset(quint32 page) const
{
    return PageOffset(GetPageDataStart(), GetPageStride(), page);
}

void CTableFile::SetPageCountField(quint32 count)
{
    // An unchanged count does not mark the header for writing.
    if (count == GetPageCount())
        return;
    m_nPageCount = count;
    m_bHeaderSync = 1;
}

// Writes a page slot with a cleared header and unset data, and the matching records in the side
// streams. GetPageOffset must already be valid for this page, so stride and page start have to be
// settled first.
int CTableFile::WriteEmptyPage(quint32 pageNo)
{
    if (m_bReadOnly || !m_RepStream)
        return TableStatus::kWriteFailure;
    const qint64 stride = GetPageStride();
    // The data is filled with kUnsetByte and only the page header is zeroed, so an unset value
    // differs from a stored zero byte.
    QByteArray slot(stride, char(PageSlot::kUnsetByte));
    std::memset(slot.data(), 0, PageSlot::kHeaderSize);
    const bool variable = GetVarAreaKind() != VarArea::kNone;
    // A table with a variable area starts each page with one line in use; without one both
    // variable fields are 0.
    LittleEndian::Put<quint16>(slot.data(), PageHeader::kUsedVarLines, variable ? 1 : 0);
    LittleEndian::Put<quint32>(slot.data(), PageHeader::kDataSize, quint32(stride - PageSlot::kHeaderSize));
    LittleEndian::Put<quint32>(slot.data(), PageHeader::kVarPartSize,
                               variable ? quint32(GetVarLineSize() + PageSlot::kSpareSize) : 0);
    if (!WriteBlock(*m_RepStream, GetPageOffset(pageNo), slot))
        return TableStatus::kWriteFailure;

    if (CCompoundStream* pageEx = WritablePageExStream()) {
        // Records are numbered from 1: page 3 begins at 2 * kSize and ends at 3 * kSize. The
        // stream is grown to the full record first, because the write below covers only the part
        // up to the end of the date.
        const qint64 recordEnd = qint64(PageExRecord::kSize) * pageNo;
        if (pageEx->Size() < recordEnd && !pageEx->SetSize(recordEnd))
            return TableStatus::kWriteFailure;
        const QByteArray emptyTexts(PageExRecord::kDate + PageExRecord::kDateSize, '\0');
        if (!pageEx->WriteAt(recordEnd - PageExRecord::kSize, emptyTexts.constData(), emptyTexts.size()))
            return TableStatus::kWriteFailure;
    }
    // Only a table without a variable area resets this stream to a count of zero and nothing after
    // it. With a variable area its content is left as it is.
    if (CCompoundStream* vep = variable ? nullptr : WritableVepStream()) {
        const char zeroCount[4] = {};
        if (!vep->WriteAt(VepStream::kCount, zeroCount, sizeof zeroCount) || !vep->SetSize(sizeof zeroCount))
            return TableStatus::kWriteFailure;
    }
    return TableStatus::kOk;
}

// Appends pages one at a time or cuts the stream, then stores the header. An unchanged count still
// reaches the Sync(1) at the end, so pending header changes are written then as well.
int CTableFile::SetPageCount(quint32 count)
{
    if (count > kMaxPages)
        return TableStatus::kRefused;
    const quint32 current = GetPageCount();
    if (count > current) {
        if (!m_szPath.isEmpty()) {
            // Calculated in double, where large page counts cannot overflow. Five more pages with
            // a stride of 1000 and a capacity of 10 need 5 * (1000 + 80) = 5400 bytes, plus the
            // size of the vep stream and the margin.
            const double needed = double(m_VepStream ? m_VepStream->Size() : 0) +
                                  double(qint64(GetPageStride()) + 8 * qint64(GetVarAreaCapacity())) * (count - current) +
                                  kFreeSpaceMargin;
            if (CReportFileService::FreeDiskSpace(m_szPath) <= needed)
                return TableStatus::kDiskFull;
        }
        // Counts the pages still to follow the one being written: growing from 2 to 5 pages it is
        // 2 for page 3, 1 for page 4 and 0 for page 5.
        m_nPagesToCome = count - current - 1;
        m_bAppendingPages = 1;
        for (quint32 page = current + 1; page <= count; ++page) {
            // The count is raised before the writer runs, so that the writer sees the new page as
            // part of the table.
            SetPageCountField(page);
            const int code = m_NewPageWriter ? m_NewPageWriter(*this, page) : WriteEmptyPage(page);
            if (code != TableStatus::kOk) {
                // Takes back only the page that failed; the pages appended before it stay counted.
                SetPageCountField(page - 1);
                m_nPagesToCome = 0;
                m_bAppendingPages = 0;
                return code;
            }
            if (m_nPagesToCome > 0)
                --m_nPagesToCome;
        }
        m_nPagesToCome = 0;
        m_bAppendingPages = 0;
        m_bHeaderSync = 1;
    } else if (count < current) {
        // Cuts right behind the last page to be kept; for a count of 0 that is the page start. The
        // count falls only after the cut succeeded.
        if (!m_RepStream || !m_RepStream->SetSize(GetPageOffset(count + 1)))
            return TableStatus::kWriteFailure;
        SetPageCountField(count);
        m_bHeaderSync = 1;
    }
    return Sync(1) == TableStatus::kOk ? TableStatus::kOk : TableStatus::kRefused;
}

// Copies the slots from the stored page start to the new one. The stride must be the one the pages
// were written with, and newStart must lie behind the stored start. With a move from 1000 to 1200
// and a stride of 500, page 1 would land on 1200 to 1699 and destroy the start of page 2 at 1500
// if it went first.
bool CTableFile::MovePages(quint32 newStart)
{
    const quint32 pages = GetPageCount();
    const qint64 stride = GetPageStride();
    if (!m_RepStream || m_bReadOnly)
        return false;
    // The pages move towards the end: the last one first, so that none is overwritten unread.
    QByteArray slot;
    for (quint32 page = pages; page >= 1; --page) {
        if (!ReadBlock(*m_RepStream, PageOffset(m_nStoredPageDataStart, stride, page), slot, stride) ||
            !WriteBlock(*m_RepStream, PageOffset(newStart, stride, page), slot))
            return false;
    }
    return true;
}

// --- layout ---------------------------------------------------------------------------------

int CTableFile::GetRowCount() const
{
    return HeaderValue<qint16>(Header::kRowCount);
}

int CTableFile::GetColumnCount() const
{
    return HeaderValue<qint16>(Header::kColumnCount);
}

// Bytes that a cell's value takes in a page. A character cell of width 10 takes 20, and a
// table-style cell takes none, because its text lies in the format area; other types take the
// numeric size.
int CTableFile::CellValueSize(int row, int col) const
{
    switch (Cell(row, col).Type()) {
    case CellFields::kTypeCharacter:
        return 2 * m_Format.columnRecords[size_t(col - 1)].textWidth;
    case CellFields::kTypeTableStyle:
        return 0;
    default:
        return PageSlot::kNumericValueSize;
    }
}

qint64 CTableFile::TextBlockUnits() const
{
    // Terminators are included: the texts "ab", "" and "x" give 3 + 0 + 2 = 5 units.
    qint64 units = 0;
    for (const QString& text : m_Format.textBlocks)
        units += TextBlockLength(text);
    return units;
}

qint64 CTableFile::FormulaBlockSize() const
{
    qint64 bytes = 0;
    m_Format.formulas.ForEach([&bytes](quint32, const CellFormulaRecord& formula) {
        // Must equal the step that BuildFormatArea makes per formula, or the buffer there has the
        // wrong size.
        bytes += Format::kFormulaRecordFixedSize + 2 * formula.text.size();
    });
    return bytes;
}

qint64 CTableFile::GetFormatAreaSize() const
{
    // The result includes the header, which is why it can be compared directly with the page start
    // and why BuildFormatArea subtracts kSize.
    return FormatAreaSize(GetRowCount(), GetColumnCount(), TextBlockUnits(), qint64(m_Format.diagonalLines.size()),
                          qint64(m_Format.tableStyleTexts.Size()) * Format::kTableStyleEntrySize, FormulaBlockSize());
}

// Answers from the header, so after a change to the style texts it is out of date until
// RecomputeLayout runs.
quint32 CTableFile::GetTableStyleBytes() const
{
    return HeaderValue<quint32>(Header::kTableStyleLength);
}

// Asking for the size also clears the mark that the block has changed, so this is not a plain
// getter. The number is the one set at the last read or RecomputeLayout.
quint32 CTableFile::GetFormulaBlockBytes()
{
    m_bFormulaBlockChanged = 0;
    return HeaderValue<quint32>(Header::kFormulaBlockLength);
}

// Derives row offsets, variable line size, stride and block lengths from the records, then makes
// room for the format if it has outgrown the space before the pages. The block lengths and the
// stride must be set first, because the page move depends on them. It may write to the main stream
// when pages have to move.
void CTableFile::RecomputeLayout()
{
    const int rows = GetRowCount();
    const int columns = GetColumnCount();
    qint64 offset = 0;
    for (int row = 1; row <= rows; ++row) {
        qint64 size = 0;
        for (int col = 1; col <= columns; ++col)
            size += CellValueSize(row, col);
        RowRecord& record = m_Format.rowRecords[size_t(row - 1)];
        // Rows are packed without gaps: sizes of 24, 16 and 8 bytes give the offsets 0, 24 and 40,
        // and a stride of 48 plus the overhead.
        record.dataOffset = qint32(offset);
        record.dataSize = qint32(size);
        offset += size;
    }

    const int kind = GetVarAreaKind();
    const int start = GetVarAreaStart();
    qint32 lineSize = 0;
    // Cleared in all columns first, so that a former variable column does not keep its size.
    for (ColumnRecord& column : m_Format.columnRecords)
        column.varDataSize = 0;
    if (kind == VarArea::kRows && start >= 1 && start <= rows) {
        lineSize = m_Format.rowRecords[size_t(start - 1)].dataSize;
    } else if (kind == VarArea::kColumns && start >= 1 && start <= columns) {
        // A variable column has one value in each row, so its line size is the sum down the
        // column. For a variable row it is the size of that row's data.
        for (int row = 1; row <= rows; ++row)
            lineSize += CellValueSize(row, start);
        m_Format.columnRecords[size_t(start - 1)].varDataSize = lineSize;
    }
    SetHeaderValue<qint32>(Header::kVarLineSize, lineSize);
    SetHeaderValue<quint32>(Header::kPageStride, quint32(offset + PageSlot::kStrideOverhead));

    SetHeaderValue<quint32>(Header::kTableStyleLength, quint32(m_Format.tableStyleTexts.Size() * Format::kTableStyleEntrySize));
    SetHeaderValue<quint32>(Header::kFormulaBlockLength, quint32(FormulaBlockSize()));
    m_bFormulaBlockChanged = 0;

    // The pages never start inside the format; when it has grown into them they move along.
    const qint64 formatSize = GetFormatAreaSize();
    // The start only moves back from the front of the stream; when the format shrinks the pages
    // stay where they are.
    if (GetPageDataStart() < formatSize) {
        // The reserve leaves space for the format to grow a little without another move of the
        // pages.
        const auto newStart = quint32(formatSize + Format::kPageDataReserve);
        const bool pagesOnDisk = GetPageCount() > 0 && m_nStoredPageDataStart != 0;
        // MovePages copies whole slots, which needs the stride they were written with.
        if (pagesOnDisk && GetPageStride() == m_nStoredStride) {
            if (!MovePages(newStart))
                return; // the pages stay where they can still be read
            m_nStoredPageDataStart = newStart;
        }
        m_nPageDataStart = newStart;
    }
}

// --- variable area ---------------------------------------------------------------------------

int CTableFile::GetVarAreaKind() const
{
    return HeaderValue<qint32>(Header::kVarAreaKind);
}

int CTableFile::GetVarAreaStart() const
{
    return HeaderValue<qint16>(Header::kVarAreaStart);
}

int CTableFile::GetVarAreaCapacity() const
{
    return HeaderValue<qint16>(Header::kVarAreaCapacity);
}

qint32 CTableFile::GetVarLineSize() const
{
    return HeaderValue<qint32>(Header::kVarLineSize);
}

// The line size and the stride follow only at the next RecomputeLayout. The values are not checked
// here, and ValidateHeaderFields refuses a bad start or capacity when the header is read again, so
// callers must pass a start inside the table and a capacity of at least 1.
void CTableFile::SetVarArea(int kind, int start, int capacity)
{
    SetHeaderValue<qint32>(Header::kVarAreaKind, kind);
    SetHeaderValue<qint16>(Header::kVarAreaStart, qint16(kind == VarArea::kNone ? 0 : start));
    SetHeaderValue<qint16>(Header::kVarAreaCapacity, qint16(kind == VarArea::kNone ? 0 : capacity));
    m_bHeaderSync = 1;
}

// --- coordinate mapping ------------------------------------------------------------------------

int CTableFile::MapToStoredCell(int row, int col, int& storedRow, int& storedCol) const
{
    return CStoredCellMap(*this).Map(row, col, storedRow, storedCol) ? 1 : 0;
}

int CTableFile::MapToStoredRange(const CellRange& range, CellRange& stored) const
{
    // A result of 0 means that the range has no place in the stored table; CombineCells and
    // UncombineCells report it as kOutsideTable.
    return CStoredCellMap(*this).MapRange(range, stored) ? 1 : 0;
}

// Lines behind the variable line are pushed back by its repeats. With start 3 and capacity 5, row
// 3 stays 3 and row 4 becomes 8. The variable line itself maps to its first repeat, and a caller
// that wants another one adds the record's index, as GetCombinedArea does.
void CTableFile::MapToDisplayCell(int row, int col, int& displayRow, int& displayCol) const
{
    const int kind = GetVarAreaKind();
    const int start = GetVarAreaStart();
    const int capacity = GetVarAreaCapacity();
    displayRow = row;
    displayCol = col;
    if (kind == VarArea::kRows) {
        if (row > start)
            displayRow = row + capacity - 1;
    } else if (kind == VarArea::kColumns) {
        if (col > start)
            displayCol = col + capacity - 1;
    } else {
        // Without a variable area both coordinate systems are the same, and positions beyond the
        // table are brought back to its last row or column.
        displayRow = std::min(row, GetRowCount());
        displayCol = std::min(col, GetColumnCount());
    }
}

// Maps the two corners separately, so with start 3 and capacity 5 the rows 2 to 4 become 2 to 8,
// while a range that ends on row 3 ends on the first repeat. Both corners are worked out before
// `display` is written, so it may be the same object as `range`.
void CTableFile::MapToDisplayRange(const CellRange& range, CellRange& display) const
{
    int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
    MapToDisplayCell(range.first.row, range.first.col, firstRow, firstCol);
    MapToDisplayCell(range.last.row, range.last.col, lastRow, lastCol);
    display.first = {range.first.flags, qint16(firstRow), qint16(firstCol)};
    display.last = {range.last.flags, qint16(lastRow), qint16(lastCol)};
}

// A range whose last corner lies before its first contains no cell.
bool CTableFile::RangeContainsCell(int row, int col, const CellRange& range)
{
    return range.first.row <= range.last.row && range.first.col <= range.last.col && row >= range.first.row &&
           row <= range.last.row && col >= range.first.col && col <= range.last.col;
}

// --- table-style texts ---------------------------------------------------------------------------

void CTableFile::SetTableStyleText(int row, int col, const QString& text)
{
    CellRecord& cell = Cell(row, col);
    if (cell.Type() != CellFields::kTypeTableStyle)
        return;
    quint32 key = cell.Id();
    // Id 0 means that the cell has no text yet. The search begins at the number of texts plus one
    // and goes up to a free key: with the keys 1 and 3 in use it tries 3 and then takes 4.
    if (key == 0) {
        key = quint32(m_Format.tableStyleTexts.Size()) + 1;
        while (m_Format.tableStyleTexts.Contains(key))
            ++key;
    }
    TableStyleText stored{};
    const qsizetype units = std::min<qsizetype>(text.size(), TableStyleFields::kTextUnits);
    for (qsizetype i = 0; i < units; ++i)
        stored[size_t(i)] = text[i].unicode();
    // A text that fills the field loses its last unit to the terminator, so at most kTextUnits - 1
    // units are kept.
    stored[TableStyleFields::kTextUnits - 1] = 0;
    m_Format.tableStyleTexts.Set(key, stored);
    cell.SetId(key);
    m_bHeaderSync = 1;
}

void CTableFile::RemoveTableStyleText(int row, int col)
{
    CellRecord& cell = Cell(row, col);
    if (cell.Type() != CellFields::kTypeTableStyle)
        return;
    m_Format.tableStyleTexts.Remove(cell.Id());
    // Back to 0, so that the next SetTableStyleText gives the cell a new key and does not use the
    // removed one.
    cell.SetId(0);
    m_bHeaderSync = 1;
}

void CTableFile::GetTableStyleText(int row, int col, TableStyleText& text) const
{
    // Cleared first, so a cell of another type or one without a text gives an empty text and not
    // the caller's old content.
    text.fill(0);
    const CellRecord& cell = Cell(row, col);
    if (cell.Type() != CellFields::kTypeTableStyle)
        return;
    if (const TableStyleText* stored = m_Format.tableStyleTexts.Find(cell.Id()))
        text = *stored;
}

QString CTableFile::TableStyleTextOf(int row, int col) const
{
    TableStyleText text{};
    GetTableStyleText(row, col, text);
    // Reads up to the terminator, which both ReadFormatArea and SetTableStyleText guarantee.
    return QString::fromUtf16(text.data());
}

// --- keywords ------------------------------------------------------------------------------------

namespace {
// Keyword kinds as the header keeps them: 7 lives at 6; another kind is none.
int StoredKind(int kind)
{
    if (kind == KeywordKind::kCustomText)
        return KeywordKind::kCustom;
    return kind >= 0 && kind < KeywordKind::kCount ? kind : -1;
}
} // namespace

void CTableFile::SetKeywordOffset(int kind, int offset)
{
    const int stored = StoredKind(kind);
    if (stored < 0)
        return;
    m_Format.keywordOffset[size_t(stored)] = qint16(offset);
    m_bHeaderSync = 1;
}

int CTableFile::GetKeywordOffset(int kind) const
{
    const int stored = StoredKind(kind);
    // An unknown kind answers 0, the same as a keyword that was not set, so callers cannot tell
    // the two apart.
    return stored < 0 ? 0 : m_Format.keywordOffset[size_t(stored)];
}

// Row and column are not checked here, but ValidateHeaderFields refuses negative ones and ones
// above the table limits when the header is read again.
void CTableFile::SetKeywordCell(int kind, int row, int col)
{
    const int stored = StoredKind(kind);
    if (stored < 0)
        return;
    m_Format.keywordRow[size_t(stored)] = qint16(row);
    m_Format.keywordCol[size_t(stored)] = qint16(col);
    m_bHeaderSync = 1;
}

int CTableFile::GetKeywordRow(int kind) const
{
    const int stored = StoredKind(kind);
    return stored < 0 ? 0 : m_Format.keywordRow[size_t(stored)];
}

int CTableFile::GetKeywordCol(int kind) const
{
    const int stored = StoredKind(kind);
    return stored < 0 ? 0 : m_Format.keywordCol[size_t(stored)];
}

QString CTableFile::GetCustomKeywordName() const
{
    return LittleEndian::GetText(m_Format.header.data(), Header::kCustomKeywordName, Header::kCustomKeywordNameSize / 2);
}

void CTableFile::SetCustomKeywordName(const QString& name)
{
    // Room is left for the text-type marker and the terminator.
    constexpr int kNameUnits = Header::kCustomKeywordNameSize / 2;
    // With a field of 10 units, 8 characters of the name are kept.
    LittleEndian::PutText(m_Format.header.data(), Header::kCustomKeywordName, kNameUnits, name.left(kNameUnits - 2));
    m_bHeaderSync = 1;
}

void CTableFile::SetCustomKeywordNumeric(bool numeric)
{
    // The flag takes effect on disk as the presence or absence of the marker behind the name; the
    // name in memory does not change.
    m_Format.customKeywordNumeric = numeric ? 1 : 0;
    m_bHeaderSync = 1;
}

// --- page setup and view state -----------------------------------------------------------------

void CTableFile::SetPageSetup(const std::array<qint32, 12>& values)
{
    // The twelve values are stored one after the other, 4 bytes each, without any check of their
    // meaning or range.
    for (size_t i = 0; i < values.size(); ++i)
        SetHeaderValue<qint32>(Header::kPageSetup + 4 * int(i), values[i]);
    m_bHeaderSync = 1;
}

void CTableFile::GetPageSetup(std::array<qint32, 12>& values) const
{
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = HeaderValue<qint32>(Header::kPageSetup + 4 * int(i));
}

void CTableFile::SetViewState(const std::array<quint32, 4>& values)
{
    // Like the page setup, four 32-bit values in a row, here unsigned.
    for (size_t i = 0; i < values.size(); ++i)
        SetHeaderValue<quint32>(Header::kViewState + 4 * int(i), values[i]);
    m_bHeaderSync = 1;
}

void CTableFile::GetViewState(std::array<quint32, 4>& values) const
{
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = HeaderValue<quint32>(Header::kViewState + 4 * int(i));
}

// --- records of a new format -------------------------------------------------------------------

void CTableFile::MakeDefaultCell(CellRecord& cell) const
{
    using namespace ReportLayout::CellFields;
    // Fields that are not set below are zero, among them the id, so the cell starts without a
    // table-style text.
    cell = {};
    cell.Set(kDecimals, kDefaultDecimals);
    cell.Set(kBackColor, kDefaultBackColor);
    cell.Set(kFontFace, m_Settings.englishInterface ? kEnglishFontFace : kDefaultFontFace);
    cell.Set(kFontSize, kDefaultFontSize);
}

void CTableFile::MakeDefaultRowRecord(RowRecord& row) const
{
    // Offset and size of the row's data stay 0 until RecomputeLayout sets them.
    row = {};
    row.height = m_Settings.rowUnit;
}

void CTableFile::MakeDefaultColumnRecord(ColumnRecord& column) const
{
    column = {};
    // The fraction is cut off and not rounded: a unit of 26 gives 62.4 and so a width of 62.
    column.width = qint32(m_Settings.columnUnit * 2.4);
    column.textWidth = ReportLayout::ColumnFields::kDefaultTextWidth;
}

// --- other blocks ----------------------------------------------------------------------------------

QString CTableFile::GetTextBlock(int block) const
{
    // Blocks are numbered from 1 to 3 while the array starts at 0. Another number gives an empty
    // text here and is ignored by SetTextBlock.
    return block >= 1 && block <= 3 ? m_Format.textBlocks[size_t(block - 1)] : QString();
}

void CTableFile::SetTextBlock(int block, const QString& text)
{
    if (block < 1 || block > 3)
        return;
    // The text ends at its first NUL, as it would when read back.
    const qsizetype nul = text.indexOf(QChar(0));
    // A text of "ab", a NUL and "c" is kept as "ab", so the length written to the header, 3 units
    // with the terminator, agrees with what a reader gets back.
    m_Format.textBlocks[size_t(block - 1)] = nul < 0 ? text : text.left(nul);
    m_bHeaderSync = 1;
}
