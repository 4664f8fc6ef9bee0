/*
 * Keeps one page of a table in memory as a header, a fixed data block and a part with the variable
 * lines, and moves these between the streams of the table file. A page starts either filled from
 * the streams or reset to unset bytes; cell access then finds its bytes through PlaceCell, changes
 * raise m_bChanged, and Sync writes the page out or loads it again. Variable lines lie in separate
 * blocks, found through a directory of offsets per page. The used-line count in the header ties
 * this together, deciding which lines exist and which directory entries count. The functions at
 * the end reach a single cell directly in the streams, without a page object.
 */
#include "model/TablePage.h"

#include "model/LittleEndian.h"
#include "model/OldVersionText.h"
#include "model/Table.h"
#include "model/TableFile.h"
#include "model/TableStatus.h"


#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace Layout = ReportLayout;
namespace Hdr = ReportLayout::PageHeader;
namespace Kind = ReportLayout::KeywordKind;

namespace {

// Fills whatever has not been written yet. A cell counts as unwritten when the bytes AllUnset
// looks at all hold this value.
constexpr char kUnset = char(Layout::PageSlot::kUnsetByte);
constexpr int kNumberSize = Layout::PageSlot::kNumericValueSize;
constexpr int kShortNumberUnits = 5;   // unit number in the page header
constexpr int kShortNameUnits = 15;    // unit name in the page header
constexpr int kShortCustomUnits = 14;  // custom text in the page header
constexpr int kMaxTextCellUnits = 32;  // a character cell holds at most 31 characters and a NUL
constexpr int kMaxTickLineSpan = 30;   // last minus first, rows and columns
// A stored number above this counts as no value when sorting lines (the unset pattern among them).
constexpr double kLargestSortKey = 1e17;

bool AllUnset(const char* bytes, qint64 size)
{
    return std::all_of(bytes, bytes + size, [](char b) { return b == kUnset; });
}

QString LongForm(const QString& text, int units)
{
    // Long forms keep at most units - 1 characters and their NUL.
    return text.left(units - 1);
}

// The header field of a numeric keyword kind (2-6).
int NumberFieldOf(int kind)
{
    switch (kind)
    {
    case Kind::kYear: return Hdr::kYear;
    case Kind::kQuarter: return Hdr::kQuarter;
    case Kind::kMonth: return Hdr::kMonth;
    case Kind::kDay: return Hdr::kDay;
    case Kind::kCustom: return Hdr::kCustomNumber;
    default: return -1;
    }
}

// One directory entry of "ZAQ~VEP".
struct VepEntry
{
    quint32 offset = 0;
    quint16 freeMark = 0;
};

// The directory has an entry for each line a page could hold, not for each used one. With a
// capacity of 20, three pages take 60 entries after the start at kDirectory, and line blocks may
// begin only behind them.
qint64 DirectoryEnd(qint64 capacity, qint64 pages)
{
    return Layout::VepStream::kDirectory + Layout::VepStream::kEntrySize * capacity * pages;
}

// Pages count from 1, so a page's entries begin where those of the page before end, and page 1
// begins at kDirectory itself. The page must not be 0, because page - 1 is unsigned and would
// wrap.
qint64 DirectoryOffset(qint64 capacity, quint32 page)
{
    return DirectoryEnd(capacity, page - 1);
}

// The entry count comes from a whole-number division, so trailing bytes that do not make a full
// entry are ignored.
std::vector<VepEntry> ParseDirectory(const QByteArray& bytes)
{
    std::vector<VepEntry> entries(size_t(bytes.size() / Layout::VepStream::kEntrySize));
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const qsizetype at = qsizetype(i) * Layout::VepStream::kEntrySize;
        entries[i].offset = LittleEndian::Get<quint32>(bytes.constData(), at);
        entries[i].freeMark = LittleEndian::Get<quint16>(bytes.constData(), at + Layout::VepStream::kEntryFreeMark);
    }
    return entries;
}

// The buffer starts as zeros, so any entry byte outside the offset and the mark is written as 0.
QByteArray SerializeDirectory(const std::vector<VepEntry>& entries)
{
    QByteArray bytes(qsizetype(entries.size()) * Layout::VepStream::kEntrySize, '\0');
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const qsizetype at = qsizetype(i) * Layout::VepStream::kEntrySize;
        LittleEndian::Put<quint32>(bytes.data(), at, entries[i].offset);
        LittleEndian::Put<quint16>(bytes.data(), at + Layout::VepStream::kEntryFreeMark, entries[i].freeMark);
    }
    return bytes;
}

// A short read counts as a failure, so callers need not handle a partly filled buffer as a result.
bool ReadExactly(const CCompoundStream& stream, qint64 offset, char* buffer, qint64 size)
{
    return stream.ReadAt(offset, buffer, size) == size;
}

bool ReadU32(const CCompoundStream& stream, qint64 offset, quint32& value)
{
    char bytes[4];
    if (!ReadExactly(stream, offset, bytes, 4))
        return false;
    value = LittleEndian::Get<quint32>(bytes, 0);
    return true;
}

bool WriteU32(CCompoundStream& stream, qint64 offset, quint32 value)
{
    char bytes[4];
    LittleEndian::Put<quint32>(bytes, 0, value);
    return stream.WriteAt(offset, bytes, 4);
}

// Whether a directory entry's block can be used: it lies after the directory and inside the stream.
// Puts stream `fresh` in the place of stream `name`; the old stream goes only once the new one
// stands in its place, and is put back when that fails.
bool SwapInStream(CCompoundStorage& storage, const QString& fresh, const QString& name)
{
    const QString previous = name + QStringLiteral(".old");
    // A copy left by an earlier attempt goes first, or it would hold the name the old stream steps aside to.
    if (storage.HasElement(previous) && !storage.DestroyElement(previous))
        return false;
    if (!storage.RenameElement(name, previous))
        return false;
    if (!storage.RenameElement(fresh, name))
    {
        // The name was freed a moment ago and no stream is open, so the old stream gets it back.
        (void)storage.RenameElement(previous, name);
        return false;
    }
    // The new stream already bears the name here. A false from this line therefore means only that
    // the old copy could not be removed, and the next swap tries that again at its start.
    return storage.DestroyElement(previous);
}

// The sum is formed in 64 bits, so a large 32-bit offset cannot wrap round and pass the size test.
// With a directory ending at 100, lines of 40 bytes and a stream of 180, offset 140 just fits,
// while 141 and 99 do not.
bool HasUsableBlock(const VepEntry& entry, qint64 directoryEnd, qint64 lineSize, qint64 streamSize)
{
    return entry.offset != 0 && qint64(entry.offset) >= directoryEnd && qint64(entry.offset) + lineSize <= streamSize;
}

// The value bytes of a cell written from a value: a number into type 1, a text into type 2.
bool EncodeValue(const CellValue& value, int cellType, int textWidth, QByteArray& bytes)
{
    if (cellType == Layout::CellFields::kTypeNumeric)
    {
        // The value must already have the cell's type; a number is not turned into text, nor a
        // text into a number.
        if (value.type != CellValue::Number)
            return false;
        bytes.resize(kNumberSize);
        LittleEndian::Put<double>(bytes.data(), 0, value.number);
        return true;
    }
    if (cellType != Layout::CellFields::kTypeCharacter || value.type != CellValue::Text)
        return false;
    // However wide the cell is, at most its first 32 units take text. The buffer still gets the
    // full width, because callers require its size to equal the cell's.
    const int units = std::min(textWidth, kMaxTextCellUnits);
    bytes.resize(2 * qsizetype(textWidth));
    LittleEndian::PutText(bytes.data(), 0, units, value.text.left(kMaxTextCellUnits - 1));
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and state

// A page tells its notices through the tables' services, as the table does.
void CTablePage::Notice(int stringId) const
{
    // The notice callback is optional; when none is set, the notice is dropped and loading goes
    // on.
    if (const auto& showNotice = CTable::Services().showNotice)
        showNotice(stringId);
}

// Fills none of the page's parts: Reset or LoadPage must run before the page is used, as the
// static functions below see to. The page keeps a plain pointer to the file, so the file must
// outlive it.
CTablePage::CTablePage(CTableFile& file, quint32 pageNo) : m_pTableFile(&file), m_nPageNo(pageNo) {}

// The new page takes the number after the last one but writes nothing itself. It is marked as
// changed so that a later Sync(1) puts it into the file.
std::unique_ptr<CTablePage> CTablePage::CreateNew(CTableFile& file, int& status)
{
    auto page = std::make_unique<CTablePage>(file, file.GetPageCount() + 1);
    if (!page->Reset())
    {
        status = TableStatus::kNoMemory;
        return nullptr;
    }
    page->m_bChanged = true;
    status = TableStatus::kOk;
    return page;
}

// A page number outside 1 to the page count is not an error: the caller gets a page of unset bytes
// and kOk. A null pointer comes back only with a status other than kOk.
std::unique_ptr<CTablePage> CTablePage::Open(CTableFile& file, quint32 pageNo, int& status)
{
    auto page = std::make_unique<CTablePage>(file, pageNo);
    if (pageNo == 0 || pageNo > file.GetPageCount())
    {
        status = page->Reset() ? TableStatus::kOk : TableStatus::kNoMemory;
        return status == TableStatus::kOk ? std::move(page) : nullptr;
    }
    status = page->LoadPage();
    return status == TableStatus::kOk ? std::move(page) : nullptr;
}

// Writes an empty page into the slot of pageNo. SavePage is called directly and does not ask for
// m_bChanged, so the mark need not be set here.
int CTablePage::WriteNewPage(CTableFile& file, quint32 pageNo)
{
    CTablePage page(file, pageNo);
    if (!page.Reset())
        return TableStatus::kNoMemory;
    return page.SavePage();
}

// Mode 1 saves; any other mode throws the changes away and loads the page again. An unchanged page
// is neither written nor read.
int CTablePage::Sync(int mode)
{
    if (!m_bChanged)
        return TableStatus::kOk;
    if (mode == 1)
    {
        const int code = SavePage();
        // The mark falls only after a successful save, so after a failure the next Sync(1) tries
        // again.
        if (code == TableStatus::kOk)
            m_bChanged = false;
        return code;
    }
    m_bChanged = false;
    return LoadPage();
}

// Changes the number alone: the contents stay, and the next save puts them into the slot of page
// n. The page count comes back even when n is refused, so a call with 0 merely asks for it.
quint32 CTablePage::SetPageNo(quint32 n)
{
    const quint32 count = m_pTableFile->GetPageCount();
    if (n >= 1 && n <= count && n != m_nPageNo)
    {
        m_nPageNo = n;
        m_bChanged = true;
    }
    return count;
}

// The offset is in bytes and T sets how many are read, so callers must name the type that fits the
// field: kUsedVarLines takes 16 bits, kDataSize 32. A wider type would take in bytes of the next
// field.
template <typename T>
T CTablePage::HeaderField(int offset) const
{
    return LittleEndian::Get<T>(m_PageHeader.data(), offset);
}

template <typename T>
void CTablePage::SetHeaderField(int offset, T value)
{
    LittleEndian::Put<T>(m_PageHeader.data(), offset, value);
}

qint32 CTablePage::LineSize() const
{
    return m_pTableFile->GetVarLineSize();
}

// A table with a variable area starts with one used line, not none, the same minimum that
// LoadVarPart enforces. The function leaves m_bChanged alone, and false means that memory ran out,
// possibly with the header already cleared.
bool CTablePage::Reset()
{
    try
    {
        m_PageHeader.fill(0);
        // The stride is the distance from one page slot to the next and includes the header, so
        // the data block gets what remains, but never less than 0 bytes.
        const qint64 dataSize = qint64(m_pTableFile->GetPageStride()) - Layout::PageSlot::kHeaderSize;
        m_PageData = QByteArray(qsizetype(std::max<qint64>(dataSize, 0)), kUnset);
        SetHeaderField<quint32>(Hdr::kDataSize, quint32(m_PageData.size()));
        if (m_pTableFile->GetVarAreaKind() != Layout::VarArea::kNone)
        {
            m_VarPart = QByteArray(qsizetype(LineSize()) + Layout::PageSlot::kSpareSize, kUnset);
            SetUsedLines(1);
        }
        else
        {
            m_VarPart.clear();
            SetUsedLines(0);
        }
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    m_szUnitNumber.clear();
    m_szUnitName.clear();
    m_szCustomText.clear();
    m_szDate.clear();
    return true;
}

// Sets the count and the size that follows from it together, so that the two header fields agree.
// Three lines of 40 bytes give 120 plus kSpareSize; no lines give 0, without the spare bytes.
// m_VarPart is not resized here; the caller must do that.
void CTablePage::SetUsedLines(int count)
{
    SetHeaderField<quint16>(Hdr::kUsedVarLines, quint16(count));
    const quint32 varSize = count > 0 ? quint32(count) * quint32(LineSize()) + Layout::PageSlot::kSpareSize : 0;
    SetHeaderField<quint32>(Hdr::kVarPartSize, varSize);
}

// ---------------------------------------------------------------------------------------------
// Loading

int CTablePage::LoadPage()
{
    // Loading clears the mark; a lost variable line sets it again, so the next save repairs it.
    m_bChanged = false;
    try
    {
        CCompoundStream* rep = m_pTableFile->RepStream();
        if (!rep)
            return TableStatus::kReadFailure;
        const qint64 position = m_pTableFile->GetPageOffset(m_nPageNo);
        // A stream that ends before the page's header is complete holds nothing for this page yet,
        // so the page comes up empty and not as a read failure.
        if (rep->Size() < position + Layout::PageSlot::kHeaderSize)
            return Reset() ? TableStatus::kOk : TableStatus::kNoMemory;
        if (!ReadExactly(*rep, position, m_PageHeader.data(), Layout::PageSlot::kHeaderSize))
            return TableStatus::kReadFailure;

        const qint64 dataSize = qint64(m_pTableFile->GetPageStride()) - Layout::PageSlot::kHeaderSize;
        // The size follows from the table's layout and replaces whatever the stored header said,
        // so the buffer and the header field agree.
        SetHeaderField<quint32>(Hdr::kDataSize, quint32(dataSize));
        m_PageData = QByteArray(qsizetype(dataSize), kUnset);
        // The block is read whole or not at all. When the stream ends inside it, the page keeps
        // the unset bytes it was just filled with.
        if (rep->Size() >= position + Layout::PageSlot::kHeaderSize + dataSize &&
            !ReadExactly(*rep, position + Layout::PageSlot::kHeaderSize, m_PageData.data(), dataSize))
            return TableStatus::kReadFailure;

        m_VarPart.clear();
        if (m_pTableFile->GetVarAreaKind() == Layout::VarArea::kNone)
            SetUsedLines(0);
        else
        {
            const int code = LoadVarPart();
            if (code != TableStatus::kOk)
                return code;
        }
        // Needs the header as it was read, because it takes the short texts out of it and then
        // clears them.
        LoadLongTexts();
    }
    catch (const std::bad_alloc&)
    {
        return TableStatus::kNoMemory;
    }
    return TableStatus::kOk;
}

// Keeps the used-line count from the header, with at least 1, so the page retains its number of
// lines even though their contents become unset. The changed mark lets the next Sync(1) write them
// out.
void CTablePage::FillLostVarPart()
{
    const int used = std::max(GetUsedVarAreaLines(), 1);
    SetUsedLines(used);
    m_VarPart = QByteArray(qsizetype(used) * LineSize() + Layout::PageSlot::kSpareSize, kUnset);
    m_bChanged = true;
}

// Lost lines do not make loading fail: they become unset, the page is marked as changed and kOk
// comes back. Only a failed read of the page count or of the directory gives kReadFailure.
int CTablePage::LoadVarPart()
{
    // A damaged header may count lines the area cannot hold: keep within 1..capacity.
    const int capacity = m_pTableFile->GetVarAreaCapacity();
    SetUsedLines(std::clamp(int(HeaderField<quint16>(Hdr::kUsedVarLines)), 1, std::max(capacity, 1)));
    CCompoundStream* vep = m_pTableFile->VepStream();
    if (!vep)
    {
        FillLostVarPart();
        Notice(kVarDataLostNotice);
        return TableStatus::kOk;
    }
    const bool writable = !m_pTableFile->IsReadOnly();
    // The stream does not even hold its page count, so there is no lost data to report: the lines
    // become unset without a notice, and a writable file gets a count of 0.
    if (vep->Size() < 4)
    {
        if (writable)
            WriteU32(*vep, 0, 0);
        FillLostVarPart();
        return TableStatus::kOk;
    }
    quint32 layoutCount = 0;
    if (!ReadU32(*vep, 0, layoutCount))
        return TableStatus::kReadFailure;
    // A count whose directory would reach past the end of the stream cannot be used. Setting it to
    // 0 sends the page into the branch below.
    if (vep->Size() < DirectoryEnd(capacity, layoutCount))
        layoutCount = 0;
    if (layoutCount < m_nPageNo)
    {
        // The count written back is smaller than this page's number, which makes SaveVarPart lay
        // the stream out anew at the next save.
        if (writable)
            WriteU32(*vep, 0, layoutCount);
        FillLostVarPart();
        Notice(kVarDataLostNotice);
        return TableStatus::kOk;
    }

    const int used = GetUsedVarAreaLines();
    const qint64 lineSize = LineSize();
    m_VarPart = QByteArray(qsizetype(used * lineSize + Layout::PageSlot::kSpareSize), '\0');
    QByteArray directory(qsizetype(capacity) * Layout::VepStream::kEntrySize, '\0');
    if (!ReadExactly(*vep, DirectoryOffset(capacity, m_nPageNo), directory.data(), directory.size()))
        return TableStatus::kReadFailure;
    const std::vector<VepEntry> entries = ParseDirectory(directory);
    const qint64 directoryEnd = DirectoryEnd(capacity, layoutCount);
    bool lost = false;
    for (int line = 0; line < used; ++line)
    {
        char* target = m_VarPart.data() + line * lineSize;
        const VepEntry& entry = entries[size_t(line)];
        // Each line is judged by itself: one without a usable block is filled with unset bytes,
        // while the lines around it keep their data.
        if (HasUsableBlock(entry, directoryEnd, lineSize, vep->Size()) &&
            ReadExactly(*vep, entry.offset, target, lineSize))
            continue;
        std::memset(target, kUnset, size_t(lineSize));
        lost = true;
    }
    if (lost)
    {
        m_bChanged = true;
        Notice(kVarDataLostNotice);
    }
    return TableStatus::kOk;
}

void CTablePage::LoadLongTexts()
{
    namespace Ex = Layout::PageExRecord;
    const char* header = m_PageHeader.data();
    // Old-version files are decoded from the raw bytes of the field, hence twice the unit count;
    // the others hold the text in 16-bit units.
    auto shortForm = [&](int offset, int units) {
        if (m_pTableFile->IsOldVersion())
            return OldVersionText::Decode(header + offset, 2 * units);
        return LittleEndian::GetText(header, offset, units);
    };
    const QString shortNumber = shortForm(Hdr::kUnitNumber, kShortNumberUnits);
    const QString shortName = shortForm(Hdr::kUnitName, kShortNameUnits);
    const QString shortCustom = shortForm(Hdr::kCustomText, kShortCustomUnits);

    CCompoundStream* pageEx = m_pTableFile->PageExStream();
    QByteArray record(Ex::kSize, '\0');
    // The record of page n ends at n times Ex::kSize, and the stream must reach that far: page 3
    // needs three full records. Otherwise the short forms from the header are all there is, and
    // the date is empty.
    const bool hasRecord = pageEx && pageEx->Size() >= qint64(Ex::kSize) * m_nPageNo &&
                           ReadExactly(*pageEx, qint64(Ex::kSize) * (m_nPageNo - 1), record.data(), Ex::kSize);
    auto longForm = [&](int offset, int units) { return LittleEndian::GetText(record.constData(), offset, units); };
    if (hasRecord)
    {
        // A short form still in the page header wins over the record's text.
        m_szUnitNumber = shortNumber.isEmpty() ? longForm(Ex::kUnitNumber, kLongTextUnits) : shortNumber;
        m_szUnitName = shortName.isEmpty() ? longForm(Ex::kUnitName, kLongTextUnits) : shortName;
        m_szCustomText = shortCustom.isEmpty() ? longForm(Ex::kCustomText, kLongTextUnits) : shortCustom;
        m_szDate = longForm(Ex::kDate, kDateUnits);
    }
    else
    {
        m_szUnitNumber = shortNumber;
        m_szUnitName = shortName;
        m_szCustomText = shortCustom;
        m_szDate.clear();
    }
    m_szUnitNumber = LongForm(m_szUnitNumber, kLongTextUnits);
    m_szUnitName = LongForm(m_szUnitName, kLongTextUnits);
    m_szCustomText = LongForm(m_szCustomText, kLongTextUnits);
    // From here on the members are the only place in memory with these texts. If a short form
    // stayed in the header, it would win over the longer text at the next load.
    std::memset(m_PageHeader.data() + Hdr::kUnitNumber, 0, 2 * kShortNumberUnits);
    std::memset(m_PageHeader.data() + Hdr::kUnitName, 0, 2 * kShortNameUnits);
    std::memset(m_PageHeader.data() + Hdr::kCustomText, 0, 2 * kShortCustomUnits);
}

// ---------------------------------------------------------------------------------------------
// Saving

int CTablePage::SavePage()
{
    // A read-only file answers kOk with nothing written, so callers need no test of their own;
    // Sync then clears the changed mark as after a real save.
    if (m_pTableFile->IsReadOnly())
        return TableStatus::kOk;
    try
    {
        CCompoundStream* rep = m_pTableFile->RepStream();
        if (!rep)
            return TableStatus::kWriteFailure;
        // The texts go out before the header is written with its short forms blanked. If this step
        // fails, the header in the stream still has any short texts it held.
        int code = SaveLongTexts();
        if (code != TableStatus::kOk)
            return code;
        std::memset(m_PageHeader.data() + Hdr::kUnitNumber, 0, 2 * kShortNumberUnits);
        std::memset(m_PageHeader.data() + Hdr::kUnitName, 0, 2 * kShortNameUnits);
        std::memset(m_PageHeader.data() + Hdr::kCustomText, 0, 2 * kShortCustomUnits);
        SetHeaderField<quint32>(Hdr::kDataSize, quint32(m_PageData.size()));
        const qint64 position = m_pTableFile->GetPageOffset(m_nPageNo);
        if (!rep->WriteAt(position, m_PageHeader.data(), Layout::PageSlot::kHeaderSize) ||
            !rep->WriteAt(position + Layout::PageSlot::kHeaderSize, m_PageData.constData(), m_PageData.size()))
            return TableStatus::kWriteFailure;
        // Comes last because it may close and reopen the table's streams, after which rep must not
        // be used any more.
        return SaveVarPart();
    }
    catch (const std::bad_alloc&)
    {
        return TableStatus::kNoMemory;
    }
}

int CTablePage::SaveLongTexts()
{
    namespace Ex = Layout::PageExRecord;
    CCompoundStream* pageEx = m_pTableFile->WritablePageExStream();
    if (!pageEx)
        return TableStatus::kWriteFailure;
    const qint64 recordOffset = qint64(Ex::kSize) * (m_nPageNo - 1);
    // LoadLongTexts accepts a record only when the stream holds it in full, so the stream is grown
    // to the record's end although the write below stops after the date. Bytes of the record
    // behind the date are not touched.
    if (pageEx->Size() < recordOffset + Ex::kSize && !pageEx->SetSize(recordOffset + Ex::kSize))
        return TableStatus::kWriteFailure;
    QByteArray texts(Ex::kDate + Ex::kDateSize, '\0');
    LittleEndian::PutText(texts.data(), Ex::kUnitNumber, kLongTextUnits, m_szUnitNumber);
    LittleEndian::PutText(texts.data(), Ex::kUnitName, kLongTextUnits, m_szUnitName);
    LittleEndian::PutText(texts.data(), Ex::kCustomText, kLongTextUnits, m_szCustomText);
    LittleEndian::PutText(texts.data(), Ex::kDate, kDateUnits, m_szDate);
    return pageEx->WriteAt(recordOffset, texts.constData(), texts.size()) ? TableStatus::kOk
                                                                          : TableStatus::kWriteFailure;
}

int CTablePage::SaveVarPart()
{
    CCompoundStream* vep = m_pTableFile->WritableVepStream();
    if (!vep)
        return TableStatus::kWriteFailure;
    // Without a variable area the stream is cut down to its page count, which is then 0.
    if (m_pTableFile->GetVarAreaKind() == Layout::VarArea::kNone)
        return WriteU32(*vep, 0, 0) && vep->SetSize(4) ? TableStatus::kOk : TableStatus::kWriteFailure;

    if (vep->Size() < 4 && !WriteU32(*vep, 0, 0))
        return TableStatus::kWriteFailure;
    quint32 layoutCount = 0;
    if (!ReadU32(*vep, 0, layoutCount))
        return TableStatus::kWriteFailure;
    // Pages appended in a row lay the stream out for all of them at once.
    const quint32 pages = std::max(m_pTableFile->GetPageCount(), m_nPageNo);
    const quint32 wanted = pages + m_pTableFile->GetPagesToCome();
    // A layout for too few pages has no directory space for this one, and a layout beyond the
    // pages to come is trimmed. With 10 pages and 5 to come, counts from 10 to 15 stay as they
    // are, while 9 or 16 lead to a rebuild for 15.
    if (layoutCount < pages || layoutCount > wanted)
    {
        // The rebuild replaces the stream, so vep must not be used after it; WriteVarLines asks
        // the file for the stream again.
        const int code = RebuildVepStream(wanted);
        if (code != TableStatus::kOk)
            return code;
        layoutCount = wanted;
    }
    return WriteVarLines(layoutCount);
}

// Writes each used line into the block it already has or into a new one, and the directory after
// all the blocks, so that a written entry points to a block that is already there.
int CTablePage::WriteVarLines(quint32 layoutCount)
{
    CCompoundStream* vep = m_pTableFile->VepStream();
    const int capacity = m_pTableFile->GetVarAreaCapacity();
    const qint64 lineSize = LineSize();
    const qint64 directoryAt = DirectoryOffset(capacity, m_nPageNo);
    QByteArray directory(qsizetype(capacity) * Layout::VepStream::kEntrySize, '\0');
    if (!ReadExactly(*vep, directoryAt, directory.data(), directory.size()))
        return TableStatus::kWriteFailure;
    std::vector<VepEntry> entries = ParseDirectory(directory);
    const qint64 directoryEnd = DirectoryEnd(capacity, layoutCount);
    const int used = GetUsedVarAreaLines();
    for (int line = 0; line < capacity; ++line)
    {
        VepEntry& entry = entries[size_t(line)];
        const bool usable = HasUsableBlock(entry, directoryEnd, lineSize, vep->Size());
        if (line >= used)
        {
            // The offset stays in the entry with the mark set. If the page grows again, the line
            // is written into the same block and the stream need not get longer.
            if (usable)
                entry.freeMark = 1; // the block stays for a later use
            else
                entry = {};
            continue;
        }
        // New blocks go to the end of the stream, and its size is asked for again for each line
        // since the write before moved it. From a size of 1000, two new lines of 40 bytes land at
        // 1000 and 1040.
        if (!usable)
            entry.offset = quint32(vep->Size());
        if (!vep->WriteAt(entry.offset, m_VarPart.constData() + line * lineSize, lineSize))
            return TableStatus::kWriteFailure;
        entry.freeMark = 0;
    }
    const QByteArray bytes = SerializeDirectory(entries);
    return vep->WriteAt(directoryAt, bytes.constData(), bytes.size()) ? TableStatus::kOk : TableStatus::kWriteFailure;
}

int CTablePage::RebuildVepStream(quint32 newCount)
{
    // The new stream is built whole beside the old one and takes its place only when complete,
    // so a failure on the way leaves every page's lines as they were.
    CCompoundStorage* storage = m_pTableFile->Storage();
    CCompoundStream* old = m_pTableFile->VepStream();
    if (!storage || !old)
        return TableStatus::kWriteFailure;
    const QString tempName = QString::fromUtf16(Layout::kVepRebuildStream);
    const int capacity = m_pTableFile->GetVarAreaCapacity();
    const qint64 lineSize = LineSize();
    {
        // The new stream lives only in this block, so it is closed before the swap below renames
        // it.
        std::unique_ptr<CCompoundStream> fresh = storage->CreateStream(tempName);
        if (!fresh)
            return TableStatus::kWriteFailure;
        quint32 oldCount = 0;
        if (!ReadU32(*old, 0, oldCount) || old->Size() < DirectoryEnd(capacity, oldCount))
            oldCount = 0;
        const qint64 oldDirectoryEnd = DirectoryEnd(capacity, oldCount);
        const qint64 newDirectoryEnd = DirectoryEnd(capacity, newCount);
        // The space for the whole directory is set aside first, so that the blocks appended later
        // lie behind it, as HasUsableBlock demands.
        bool ok = fresh->SetSize(newDirectoryEnd) && WriteU32(*fresh, 0, newCount);
        QByteArray block(qsizetype(lineSize), '\0');
        QByteArray oldDirectory(qsizetype(capacity) * Layout::VepStream::kEntrySize, '\0');
        for (quint32 page = 1; ok && page <= newCount; ++page)
        {
            // The entries start with offset 0. They stay so for pages the old directory did not
            // cover, and such lines get a block when their page is saved.
            std::vector<VepEntry> entries(static_cast<size_t>(capacity));
            if (page <= oldCount && ReadExactly(*old, DirectoryOffset(capacity, page), oldDirectory.data(),
                                                oldDirectory.size()))
            {
                const std::vector<VepEntry> oldEntries = ParseDirectory(oldDirectory);
                for (int line = 0; ok && line < capacity; ++line)
                {
                    const VepEntry& was = oldEntries[size_t(line)];
                    // A line marked as free or without a readable block is left out, so the
                    // rebuilt stream carries no blocks kept in reserve.
                    if (was.freeMark != 0 || !HasUsableBlock(was, oldDirectoryEnd, lineSize, old->Size()) ||
                        !ReadExactly(*old, was.offset, block.data(), lineSize))
                        continue;
                    // Must be read before the write, which moves the end of the stream: the old
                    // end is where this block begins.
                    entries[size_t(line)].offset = quint32(fresh->Size());
                    ok = fresh->WriteAt(fresh->Size(), block.constData(), lineSize);
                }
            }
            const QByteArray bytes = SerializeDirectory(entries);
            ok = ok && fresh->WriteAt(DirectoryOffset(capacity, page), bytes.constData(), bytes.size());
        }
        if (!ok)
        {
            fresh.reset();
            // Closed just above, so it goes; the next attempt's CreateStream would replace it anyway.
            (void)storage->DestroyElement(tempName);
            return TableStatus::kWriteFailure;
        }
    }
    const QString vepName = QString::fromUtf16(Layout::kVepStream);
    // The streams must be closed before their elements can be renamed. This also ends the use of
    // old.
    m_pTableFile->CloseStreams();
    const bool swapped = SwapInStream(*storage, tempName, vepName);
    if (!swapped)
        (void)storage->DestroyElement(tempName); // the failure is answered below; a stream renamed away is gone
    // The streams are opened again even when the swap failed, since the table file needs them for
    // further work; the failure is still reported afterwards.
    const int reopened = m_pTableFile->OpenTableStreams(QString::fromUtf16(Layout::kRepStream), vepName,
                                                        QString::fromUtf16(Layout::kPageExStream));
    if (!swapped || reopened != TableStatus::kOk)
        return TableStatus::kWriteFailure;
    return TableStatus::kOk;
}

// ---------------------------------------------------------------------------------------------
// Cells

bool CTablePage::IsCellPresent(int row, int col) const
{
    CellPlace place;
    return PlaceCell(row, col, place);
}

// Only the two corner cells have to be present; the cells between are not tested. Rows and columns
// are put in order separately, so the corners (5,2) and (3,4) become (3,2) and (5,4).
bool CTablePage::NormalizeRange(CellRange& range) const
{
    if (!IsCellPresent(range.first.row, range.first.col) || !IsCellPresent(range.last.row, range.last.col))
        return false;
    if (range.first.row > range.last.row)
        std::swap(range.first.row, range.last.row);
    if (range.first.col > range.last.col)
        std::swap(range.first.col, range.last.col);
    return true;
}

// The stored position must be known first, because PlaceMappedCell takes the cell's offsets from
// it. The unmapped row or column is still needed to tell which variable line is meant.
bool CTablePage::PlaceCell(int row, int col, CellPlace& place) const
{
    return m_pTableFile->MapToStoredCell(row, col, place.storedRow, place.storedCol) && PlaceMappedCell(row, col, place);
}

// Gathers the figures that PlaceMappedCell needs, so they can serve for several cells. They are a
// snapshot: after the number of used lines changes they must be fetched again.
CTablePage::VarAreaLines CTablePage::VarLines() const
{
    VarAreaLines lines;
    lines.kind = m_pTableFile->GetVarAreaKind();
    if (lines.kind == Layout::VarArea::kNone)
        return lines;
    lines.start = m_pTableFile->GetVarAreaStart();
    lines.capacity = m_pTableFile->GetVarAreaCapacity();
    lines.used = GetUsedVarAreaLines();
    return lines;
}

bool CTablePage::PlaceMappedCell(int row, int col, CellPlace& place) const
{
    return PlaceMappedCell(row, col, place, VarLines());
}

// Expects storedRow and storedCol in place to be filled already. With a row area from row 5, a
// capacity of 10 and 3 used lines, rows 5 to 7 lie in the variable part, rows 8 to 14 are not
// present, and row 15 is again in the fixed data.
bool CTablePage::PlaceMappedCell(int row, int col, CellPlace& place, const VarAreaLines& lines) const
{
    const int kind = lines.kind;
    const int start = lines.start;
    const int used = lines.used;
    if (kind != Layout::VarArea::kNone) {
        // A line of the variable area beyond the page's used lines is not present.
        const int line = kind == Layout::VarArea::kRows ? row : col;
        if (line >= start && line < start + lines.capacity && line >= start + used)
            return false;
    }
    if (kind == Layout::VarArea::kColumns && col >= start && col < start + used)
    {
        // Each line of a column area holds one column from top to bottom. With a start of 4, 24
        // bytes per column and a cell 8 bytes down, column 6 gives 2 * 24 + 8 = 56.
        const qint64 above = m_pTableFile->CellOffsetInColumn(place.storedRow, place.storedCol);
        place.inVarPart = true;
        place.offset = qint64(col - start) * m_pTableFile->GetColumnDataSize(place.storedCol) + above;
        return true;
    }
    const qint64 left = m_pTableFile->CellOffsetInRow(place.storedRow, place.storedCol);
    if (kind == Layout::VarArea::kRows && row >= start && row < start + used)
    {
        place.inVarPart = true;
        place.offset = qint64(row - start) * LineSize() + left;
        return true;
    }
    place.inVarPart = false;
    place.offset = m_pTableFile->GetRowDataOffset(place.storedRow) + left;
    return true;
}

bool CTablePage::LocateCell(int row, int col, bool& inVarPart, qint64& offset) const
{
    CellPlace place;
    if (!PlaceCell(row, col, place))
        return false;
    inVarPart = place.inVarPart;
    offset = place.offset;
    return true;
}

// The pointer leads into m_VarPart or m_PageData and holds only until that array is resized or
// replaced. On a null result, size and type may already have been set and must not be relied on.
const char* CTablePage::CellBytes(int row, int col, int& size, int& type) const
{
    CellPlace place;
    if (!PlaceCell(row, col, place))
        return nullptr;
    size = m_pTableFile->CellValueSize(place.storedRow, place.storedCol);
    m_pTableFile->GetCellType(place.storedRow, place.storedCol, type);
    const QByteArray& part = place.inVarPart ? m_VarPart : m_PageData;
    if (size <= 0 || place.offset < 0 || place.offset + size > part.size())
        return nullptr; // a layout that does not fit the page holds no value
    return part.constData() + place.offset;
}

char* CTablePage::CellBytes(int row, int col, int& size, int& type)
{
    // as_const picks the const overload, which does the work; without it this function would call
    // itself without end.
    return const_cast<char*>(std::as_const(*this).CellBytes(row, col, size, type));
}

// A cell that is not present gives an empty value, and an unwritten text cell gives an empty text.
// An unwritten numeric cell still comes back as a number made of the unset bytes, so callers that
// care must ask IsCellUnset or filter it as the sort does.
void CTablePage::GetCellValue(CellValue& value, int row, int col) const
{
    value = CellValue();
    int size = 0;
    int type = 0;
    const char* bytes = CellBytes(row, col, size, type);
    if (!bytes)
        return;
    if (type == Layout::CellFields::kTypeNumeric)
    {
        value.type = CellValue::Number;
        value.number = LittleEndian::Get<double>(bytes, 0);
        return;
    }
    if (type != Layout::CellFields::kTypeCharacter)
        return;
    value.type = CellValue::Text;
    // An unwritten cell reads as empty whatever its width.
    if (AllUnset(bytes, std::min(size, 2 * kMaxTextCellUnits)))
        return;
    const int units = std::min(size / 2, kMaxTextCellUnits);
    // The old form is decoded from a count of bytes, so its result is cut to the number of
    // characters the cell may hold.
    value.text = m_pTableFile->IsOldVersion() ? OldVersionText::Decode(bytes, 2 * units).left(units)
                                              : LittleEndian::GetText(bytes, 0, units);
}

// A cell that is not present counts as unset. Of a wide cell only the first 64 bytes are looked
// at, the part that can hold text.
bool CTablePage::IsCellUnset(int row, int col) const
{
    int size = 0;
    int type = 0;
    const char* bytes = CellBytes(row, col, size, type);
    return !bytes || AllUnset(bytes, std::min(size, 2 * kMaxTextCellUnits));
}

bool CTablePage::SetCellValue(const CellValue& value, int row, int col)
{
    int size = 0;
    int type = 0;
    char* bytes = CellBytes(row, col, size, type);
    if (!bytes)
        return false;
    if (type == Layout::CellFields::kTypeNumeric) {
        // The common case of a recalculation, written in place.
        if (value.type != CellValue::Number || size != kNumberSize)
            return false;
        LittleEndian::Put<double>(bytes, 0, value.number);
        m_bChanged = true;
        return true;
    }
    QByteArray encoded;
    // Halving drops an odd byte, so a text cell with an odd size is refused here: 7 bytes give 3
    // units, which encode to 6 bytes.
    if (!EncodeValue(value, type, size / 2, encoded) || encoded.size() != size)
        return false;
    std::memcpy(bytes, encoded.constData(), size_t(size));
    m_bChanged = true;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Keywords and header fields

int CTablePage::SetKeywordValue(int kind, const CellValue& value)
{
    switch (kind)
    {
    case Kind::kUnitName: m_szUnitName = LongForm(value.text, kLongTextUnits); break;
    case Kind::kUnitNumber: m_szUnitNumber = LongForm(value.text, kLongTextUnits); break;
    case Kind::kCustomText: m_szCustomText = LongForm(value.text, kLongTextUnits); break;
    case Kind::kDate: m_szDate = value.text.left(kDateUnits); break;
    case Kind::kYear:
    case Kind::kQuarter:
    case Kind::kMonth:
    case Kind::kDay:
    case Kind::kCustom:
    {
        // The header keeps 16-bit numbers; a value that does not fit is refused, not wrapped.
        const double number = std::trunc(value.number);
        // The range is tested before the cast, since converting a double that does not fit into 16
        // bits is undefined in C++. The fraction is dropped first, so 32767.9 is stored as 32767,
        // while 32768 is refused; a NaN fails the finite test.
        if (!std::isfinite(number) || number < std::numeric_limits<qint16>::min() ||
            number > std::numeric_limits<qint16>::max())
            return TableStatus::kRefused;
        SetHeaderField<qint16>(NumberFieldOf(kind), qint16(number));
        break;
    }
    default: return TableStatus::kRefused;
    }
    // Refused kinds and values have returned before this point, so they do not mark the page as
    // changed.
    m_bChanged = true;
    return TableStatus::kOk;
}

void CTablePage::GetKeywordValue(int kind, CellValue& value) const
{
    // The two custom kinds share one position, which is looked up under kCustom;
    // IsCustomKeywordNumeric then decides whether the text or the number is returned.
    if (kind == Kind::kCustomText)
        kind = Kind::kCustom;
    // A keyword without a row and column in the table reads as empty, even if the page still holds
    // a value for it. The unit name and number are returned either way.
    const bool placed = m_pTableFile->GetKeywordRow(kind) != 0 && m_pTableFile->GetKeywordCol(kind) != 0;
    switch (kind)
    {
    case Kind::kUnitName: value = CellValue::OfText(m_szUnitName); return;
    case Kind::kUnitNumber: value = CellValue::OfText(m_szUnitNumber); return;
    case Kind::kDate: value = CellValue::OfText(placed ? m_szDate : QString()); return;
    case Kind::kCustom:
        if (!m_pTableFile->IsCustomKeywordNumeric())
        {
            value = CellValue::OfText(placed ? m_szCustomText : QString());
            return;
        }
        [[fallthrough]];
    case Kind::kYear:
    case Kind::kQuarter:
    case Kind::kMonth:
    case Kind::kDay:
        value = placed ? CellValue::OfNumber(HeaderField<qint16>(NumberFieldOf(kind))) : CellValue();
        return;
    default: value = CellValue(); return;
    }
}

bool CTablePage::SetTickLineArea(const CellRange& range)
{
    char* field = m_PageHeader.data() + Hdr::kTickLineArea;
    if (range.first.row == 0)
    {
        std::memset(field, 0, Layout::CellRangeFields::kSize);
        m_bChanged = true;
        return true;
    }
    // The limit applies to last minus first: rows 3 to 33 differ by 30 and pass, rows 3 to 34 do
    // not. A refused range leaves the header and the changed mark as they were.
    if (std::abs(range.last.row - range.first.row) > kMaxTickLineSpan ||
        std::abs(range.last.col - range.first.col) > kMaxTickLineSpan)
        return false;
    CellRangeToBytes(range, field);
    m_bChanged = true;
    return true;
}

// The range is written in both cases; when the result is false, its first row is 0.
bool CTablePage::GetTickLineArea(CellRange& range) const
{
    range = CellRangeFromBytes(m_PageHeader.data() + Hdr::kTickLineArea);
    return range.first.row != 0;
}

quint8 CTablePage::GetNoCalcMark() const
{
    return quint8(m_PageHeader[Hdr::kNoCalcMark]);
}

void CTablePage::SetNoCalcMark(quint8 mark)
{
    m_PageHeader[Hdr::kNoCalcMark] = char(mark);
    m_bChanged = true;
}

// ---------------------------------------------------------------------------------------------
// Variable-area lines

int CTablePage::GetUsedVarAreaLines() const
{
    return HeaderField<quint16>(Hdr::kUsedVarLines);
}

// The index counts from 1 within the area and is not a row or column of the table.
bool CTablePage::IsInUsedVarArea(int index) const
{
    return index >= 1 && index <= GetUsedVarAreaLines();
}

QByteArray CTablePage::NewLine() const
{
    // A new line: its numeric cells unset, every other byte zero.
    QByteArray line(qsizetype(LineSize()), '\0');
    const int kind = m_pTableFile->GetVarAreaKind();
    const int start = m_pTableFile->GetVarAreaStart();
    // A line of a row area has one cell per column, and a line of a column area one per row. The
    // types and sizes are taken from the area's first line and hold for any line added.
    const int cells = kind == Layout::VarArea::kRows ? m_pTableFile->GetColumnCount() : m_pTableFile->GetRowCount();
    qint64 at = 0;
    for (int i = 1; i <= cells; ++i)
    {
        const int row = kind == Layout::VarArea::kRows ? start : i;
        const int col = kind == Layout::VarArea::kRows ? i : start;
        int type = 0;
        m_pTableFile->GetCellType(row, col, type);
        const int size = m_pTableFile->CellValueSize(row, col);
        if ((type == Layout::CellFields::kTypeEmpty || type == Layout::CellFields::kTypeNumeric) &&
            at + size <= line.size())
            std::memset(line.data() + at, kUnset, size_t(size));
        // Cells left at zero move the position on as well; otherwise the unset bytes of the next
        // numeric cell would land in the wrong place.
        at += size;
    }
    return line;
}

// The new lines go in ahead of line before, counted from 1; one past the last used line appends.
// With lines of 40 bytes, before = 3 inserts at byte 80, and the lines and spare bytes behind it
// move back.
bool CTablePage::AddLines(int before, int count)
{
    const int used = GetUsedVarAreaLines();
    if (m_pTableFile->GetVarAreaKind() == Layout::VarArea::kNone || count < 1 ||
        used + count > m_pTableFile->GetVarAreaCapacity())
        return false;
    const QByteArray line = NewLine();
    QByteArray added;
    for (int i = 0; i < count; ++i)
        added += line;
    m_VarPart.insert(qsizetype(before - 1) * LineSize(), added);
    SetUsedLines(used + count);
    m_bChanged = true;
    return true;
}

// The position must be that of an existing line, so adding after the last one goes through
// AppendVarAreaLines.
bool CTablePage::InsertVarAreaLines(int position, int count)
{
    return position >= 1 && position <= GetUsedVarAreaLines() && AddLines(position, count);
}

bool CTablePage::AppendVarAreaLines(int count)
{
    return AddLines(GetUsedVarAreaLines() + 1, count);
}

bool CTablePage::DeleteVarAreaLines(int position, int count)
{
    const int used = GetUsedVarAreaLines();
    if (m_pTableFile->GetVarAreaKind() == Layout::VarArea::kNone || count < 1 || position < 1 ||
        position + count - 1 > used)
        return false;
    if (count == used)
    {
        m_VarPart = QByteArray(qsizetype(LineSize()) + Layout::PageSlot::kSpareSize, kUnset);
        SetUsedLines(1);
    }
    else
    {
        m_VarPart.remove(qsizetype(position - 1) * LineSize(), qsizetype(count) * LineSize());
        SetUsedLines(used - count);
    }
    m_bChanged = true;
    return true;
}

bool CTablePage::SwapVarAreaLines(int a, int b)
{
    if (!IsInUsedVarArea(a) || !IsInUsedVarArea(b))
        return false;
    // swap_ranges requires ranges that do not overlap, so a line is not swapped with itself. The
    // page is marked as changed in that case too.
    if (a != b)
    {
        const qint64 size = LineSize();
        std::swap_ranges(m_VarPart.data() + (a - 1) * size, m_VarPart.data() + a * size,
                         m_VarPart.data() + (b - 1) * size);
    }
    m_bChanged = true;
    return true;
}

bool CTablePage::SetUsedVarAreaLines(int count)
{
    if (m_pTableFile->GetVarAreaKind() == Layout::VarArea::kNone || count < 0 ||
        count > m_pTableFile->GetVarAreaCapacity())
        return false;
    // Lines up to the smaller of the two counts keep their bytes. Lines added here are all zero,
    // so their numeric cells read as 0 and not as unset, unlike the lines AddLines makes.
    const int kept = std::min(count, GetUsedVarAreaLines());
    if (count == 0)
        m_VarPart.clear();
    else
    {
        QByteArray part(qsizetype(count) * LineSize() + Layout::PageSlot::kSpareSize, '\0');
        std::memcpy(part.data(), m_VarPart.constData(), size_t(qint64(kept) * LineSize()));
        m_VarPart = part;
    }
    SetUsedLines(count);
    m_bChanged = true;
    return true;
}

// key is a column for a row area and a row for a column area. first and last count from 1 within
// the area, both included, and lines outside them stay where they are.
bool CTablePage::SortVarAreaLines(int key, bool ascending, int first, int last)
{
    if (!IsInUsedVarArea(first) || !IsInUsedVarArea(last) || first > last)
        return false;
    struct SortRecord
    {
        bool numeric;
        double number;
        QString text;
        int line;
    };
    const bool rowArea = m_pTableFile->GetVarAreaKind() == Layout::VarArea::kRows;
    const int start = m_pTableFile->GetVarAreaStart();
    std::vector<SortRecord> records;
    for (int line = first; line <= last; ++line)
    {
        CellValue value;
        const int lineAt = start + line - 1;
        GetCellValue(value, rowArea ? lineAt : key, rowArea ? key : lineAt);
        // A number too large to be a value (the unset pattern among them) sorts as 0.
        const double number = value.type == CellValue::Number && value.number <= kLargestSortKey ? value.number : 0.0;
        // Anything that is not text is sorted as a number, so a cell without a value takes part as
        // 0.
        records.push_back({value.type != CellValue::Text, number, value.text, line});
    }
    // Lines with equal keys keep their order, in a descending sort too, because the comparison is
    // turned round and not the result.
    std::stable_sort(records.begin(), records.end(), [ascending](const SortRecord& a, const SortRecord& b) {
        const int order = a.numeric ? (a.number < b.number ? -1 : a.number > b.number ? 1 : 0)
                                    : QString::compare(a.text, b.text, Qt::CaseSensitive);
        return ascending ? order < 0 : order > 0;
    });
    const qint64 size = LineSize();
    // The lines are copied from the untouched part into a second array, since writing in place
    // would overwrite lines still to be moved. Starting from a full copy carries along the other
    // lines and the spare bytes.
    QByteArray sorted = m_VarPart;
    for (size_t i = 0; i < records.size(); ++i)
        std::memcpy(sorted.data() + (first - 1 + qint64(i)) * size, m_VarPart.constData() + (records[i].line - 1) * size,
                    size_t(size));
    m_VarPart = sorted;
    m_bChanged = true;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Direct access

namespace {

// Size and type are filled in before the place is certain, so the contents count only when
// LocateDirect returned true. The stream belongs to the table file.
struct DirectCell
{
    CCompoundStream* stream = nullptr;
    qint64 offset = 0;
    int size = 0;
    int type = 0;
};

// Where one cell of page `page` lies in the streams; false when it has no place there.
bool LocateDirect(CTableFile& file, quint32 page, int row, int col, DirectCell& cell)
{
    if (page < 1 || page > file.GetPageCount() || !IsCellPresentOnPage(file, row, col, page))
        return false;
    int storedRow = 0, storedCol = 0;
    if (!file.MapToStoredCell(row, col, storedRow, storedCol))
        return false;
    file.GetCellType(storedRow, storedCol, cell.type);
    cell.size = file.CellValueSize(storedRow, storedCol);
    const int kind = file.GetVarAreaKind();
    const int start = file.GetVarAreaStart();
    const int used = ReadUsedVarLines(file, page);
    const int line = kind == Layout::VarArea::kRows ? row : col;
    if (kind != Layout::VarArea::kNone && line >= start && line < start + used)
    {
        CCompoundStream* vep = file.VepStream();
        const int capacity = file.GetVarAreaCapacity();
        quint32 layoutCount = 0;
        // A directory laid out for fewer pages has no entries for this one, so the cell has no
        // place in the stream.
        if (!vep || !ReadU32(*vep, 0, layoutCount) || layoutCount < page)
            return false;
        char entryBytes[Layout::VepStream::kEntrySize];
        if (!ReadExactly(*vep, DirectoryOffset(capacity, page) + qint64(line - start) * Layout::VepStream::kEntrySize,
                         entryBytes, sizeof entryBytes))
            return false;
        const VepEntry entry = ParseDirectory(QByteArray(entryBytes, sizeof entryBytes))[0];
        // A block kept in reserve still holds old bytes, so its mark rules it out here like a
        // missing block.
        if (entry.freeMark != 0 || !HasUsableBlock(entry, DirectoryEnd(capacity, layoutCount), file.GetVarLineSize(),
                                                   vep->Size()))
            return false;
        // The offset within the line is the sum of the sizes before the cell: the cells to its
        // left in a row area, those above it in a column area. Sizes of 8, 64 and 8 put the third
        // cell at 72.
        qint64 within = 0;
        if (kind == Layout::VarArea::kRows)
            for (int c = 1; c < storedCol; ++c)
                within += file.CellValueSize(storedRow, c);
        else
            for (int r = 1; r < storedRow; ++r)
                within += file.CellValueSize(r, storedCol);
        cell.stream = vep;
        cell.offset = entry.offset + within;
        return true;
    }
    qint64 left = 0;
    for (int c = 1; c < storedCol; ++c)
        left += file.CellValueSize(storedRow, c);
    cell.stream = file.RepStream();
    // The page's slot begins with its header, then come the rows of the fixed data, and left leads
    // to the cell within its row.
    cell.offset = file.GetPageOffset(page) + Layout::PageSlot::kHeaderSize + file.GetRowDataOffset(storedRow) + left;
    return cell.stream != nullptr;
}

} // namespace

// The used-line count comes from the stream and not from a page object, so lines added to a loaded
// CTablePage count here only after it is saved.
bool IsCellPresentOnPage(CTableFile& file, int row, int col, quint32 page)
{
    int storedRow = 0, storedCol = 0;
    if (!file.MapToStoredCell(row, col, storedRow, storedCol))
        return false;
    const int kind = file.GetVarAreaKind();
    if (kind == Layout::VarArea::kNone)
        return true;
    const int start = file.GetVarAreaStart();
    const int line = kind == Layout::VarArea::kRows ? row : col;
    if (line < start || line >= start + file.GetVarAreaCapacity())
        return true;
    return line < start + ReadUsedVarLines(file, page);
}

// Gives 0 when the count cannot be read or exceeds the capacity, and all variable lines of the
// page then count as not present. LoadVarPart differs here: it brings such a count into range.
int ReadUsedVarLines(CTableFile& file, quint32 page)
{
    CCompoundStream* rep = file.RepStream();
    char bytes[2];
    if (!rep || page < 1 || !ReadExactly(*rep, file.GetPageOffset(page) + Hdr::kUsedVarLines, bytes, 2))
        return 0;
    const int used = LittleEndian::Get<quint16>(bytes, 0);
    return used <= file.GetVarAreaCapacity() ? used : 0;
}

// The value stays empty when the cell has no place or the read fails, so the caller cannot tell
// the two apart.
void ReadCellDirect(CTableFile& file, CellValue& value, quint32 page, int row, int col)
{
    value = CellValue();
    DirectCell cell;
    if (!LocateDirect(file, page, row, col, cell) || cell.size <= 0)
        return;
    QByteArray bytes(cell.size, '\0');
    if (!ReadExactly(*cell.stream, cell.offset, bytes.data(), cell.size))
        return;
    if (cell.type == Layout::CellFields::kTypeNumeric)
        value = CellValue::OfNumber(LittleEndian::Get<double>(bytes.constData(), 0));
    else if (cell.type == Layout::CellFields::kTypeCharacter)
    {
        value.type = CellValue::Text;
        if (!AllUnset(bytes.constData(), std::min(cell.size, 2 * kMaxTextCellUnits)))
            value.text = LittleEndian::GetText(bytes.constData(), 0, std::min(cell.size / 2, kMaxTextCellUnits));
    }
}

// kRefused covers a cell without a place, a value of the wrong type and a size that does not
// match; nothing has been written then. A CTablePage loaded earlier does not see the new value and
// writes its own copy over it when saved.
int WriteCellDirect(CTableFile& file, const CellValue& value, quint32 page, int row, int col)
{
    DirectCell cell;
    QByteArray bytes;
    if (!LocateDirect(file, page, row, col, cell) || !EncodeValue(value, cell.type, cell.size / 2, bytes) ||
        bytes.size() != cell.size)
        return TableStatus::kRefused;
    return cell.stream->WriteAt(cell.offset, bytes.constData(), bytes.size()) ? TableStatus::kOk
                                                                              : TableStatus::kWriteFailure;
}
