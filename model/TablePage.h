#pragma once
// One table page of a report in memory: its 116-byte page header (keyword numbers, tick-line
// area, used variable lines, no-calculation mark), its page data (the value of every cell), its
// variable part (the variable-area lines used on this page) and its long keyword texts. It loads
// itself from the streams of its table file and writes itself back on request.
//
// Saving is always an explicit call that returns its code; the destructor only releases memory,
// so a failing write can never end the program from a destructor.
//
// Cell coordinates are those of the expanded table (the variable area repeated to its capacity)
// and 1-based; variable lines are numbered from 1.
#include "model/CellRange.h"
#include "model/CellValue.h"
#include "model/LittleEndian.h"
#include "model/ReportFileLayout.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class CTableFile;

class CTablePage
{
public:
    // Notices go to the status bar through the tables' services (TableServices::showNotice).
    static constexpr int kVarDataLostNotice = 62451; // "可变区数据丢失!"

    // A record of page `pageNo` (1-based), neither loaded nor reset yet.
    CTablePage(CTableFile& file, quint32 pageNo);
    ~CTablePage() = default;
    CTablePage(const CTablePage&) = delete;
    CTablePage& operator=(const CTablePage&) = delete;

    // A new page numbered page count + 1, reset and marked changed: 0 or 1040 in `status`.
    [[nodiscard]] static std::unique_ptr<CTablePage> CreateNew(CTableFile& file, int& status);
    // The loaded record of page `pageNo`; a page past the page count gives an empty record that
    // is neither loaded nor ever written. 0, 1030 or 1040 in `status`; null on failure.
    [[nodiscard]] static std::unique_ptr<CTablePage> Open(CTableFile& file, quint32 pageNo, int& status);

    // Writes page `pageNo` as a new, empty page: the writer a table file uses while its page
    // count grows. 0, 1035 or 1040.
    [[nodiscard]] static int WriteNewPage(CTableFile& file, quint32 pageNo);

    // Mode 1 writes the page when it is marked changed and clears the mark; mode 0 loads it
    // when marked. 0, 1030 (read), 1035 (write) or 1040 (memory).
    [[nodiscard]] int Sync(int mode);
    [[nodiscard]] int LoadPage();
    [[nodiscard]] int SavePage();
    // Empties the page; false when memory runs out.
    [[nodiscard]] bool Reset();
    bool IsChanged() const { return m_bChanged; }
    void MarkChanged() { m_bChanged = true; }
    void ClearChanged() { m_bChanged = false; }

    // Renumbers the record (marked, so the next write goes to page n) when n is at most the page
    // count and differs; returns the page count.
    quint32 SetPageNo(quint32 n);
    quint32 GetPageNo() const { return m_nPageNo; }
    CTableFile& TableFile() const { return *m_pTableFile; }

    // --- cells
    // Where a present cell's bytes lie, with its stored coordinates; false for a cell that is not present.
    struct CellPlace
    {
        int storedRow = 0;
        int storedCol = 0;
        bool inVarPart = false;
        qint64 offset = 0;
    };
    [[nodiscard]] bool PlaceCell(int row, int col, CellPlace& place) const;
    // PlaceCell for a cell whose stored coordinates `place` already holds, as the table file maps `row` and `col`.
    [[nodiscard]] bool PlaceMappedCell(int row, int col, CellPlace& place) const;
    // The variable area of the format and the lines this page uses of it: what placing a cell asks.
    struct VarAreaLines
    {
        int kind = ReportLayout::VarArea::kNone;
        int start = 0;
        int capacity = 0;
        int used = 0;
    };
    VarAreaLines VarLines() const;
    // PlaceMappedCell with the lines read before, for placing many cells of one page.
    [[nodiscard]] bool PlaceMappedCell(int row, int col, CellPlace& place, const VarAreaLines& lines) const;
    // The stored number at `offset` of the fixed page data; false when it lies outside the data or was
    // never written. In the header, as a page run reads every operand through it.
    [[nodiscard]] bool FixedNumberAt(qint64 offset, double& number) const
    {
        if (!HoldsFixedNumberAt(offset))
            return false;
        const char* bytes = m_PageData.constData() + offset;
        if (LittleEndian::Get<quint64>(bytes, 0) == kUnsetNumberBits)
            return false;
        number = LittleEndian::Get<double>(bytes, 0);
        return true;
    }
    // Writes `number` at `offset` of the fixed page data, as SetCellValue writes a numeric cell, and marks
    // the page; false (nothing written) outside the data.
    [[nodiscard]] bool SetFixedNumberAt(qint64 offset, double number)
    {
        if (!HoldsFixedNumberAt(offset))
            return false;
        LittleEndian::Put<double>(m_PageData.data() + offset, 0, number);
        m_bChanged = true;
        return true;
    }
    // Whether the fixed page data hold a number at `offset`, so that the two calls above read or write it.
    bool HoldsFixedNumberAt(qint64 offset) const
    {
        return offset >= 0 && offset + ReportLayout::PageSlot::kNumericValueSize <= m_PageData.size();
    }
    bool IsCellPresent(int row, int col) const;
    [[nodiscard]] bool NormalizeRange(CellRange& range) const;
    // Offset of the cell's bytes in the variable part (inVarPart) or in the page data;
    // false for a cell that is not present.
    [[nodiscard]] bool LocateCell(int row, int col, bool& inVarPart, qint64& offset) const;
    // The cell's value by its type: a number for type 1 (the raw stored double), a text for
    // type 2, empty for types 0 and 3 and for a cell that is not present.
    void GetCellValue(CellValue& value, int row, int col) const;
    // True when the cell's stored bytes were never written (all 0x75).
    bool IsCellUnset(int row, int col) const;
    // Stores a number into a cell of type 1, a text into a cell of type 2; false for a cell that
    // is not present or of another type. Marks the page.
    [[nodiscard]] bool SetCellValue(const CellValue& value, int row, int col);

    // --- keywords (kinds of ReportLayout::KeywordKind); numbers travel as doubles
    // 0, or 1 for a kind outside 0-8 or a number outside the 16-bit range of its field.
    [[nodiscard]] int SetKeywordValue(int kind, const CellValue& value);
    void GetKeywordValue(int kind, CellValue& value) const;

    // --- page header fields
    // An empty area (first row 0) clears it; false for one of more than 31 rows or columns.
    [[nodiscard]] bool SetTickLineArea(const CellRange& range);
    [[nodiscard]] bool GetTickLineArea(CellRange& range) const;
    quint8 GetNoCalcMark() const;
    void SetNoCalcMark(quint8 mark);

    // --- variable-area lines; true done, false refused (nothing changed)
    int GetUsedVarAreaLines() const;
    [[nodiscard]] bool SetUsedVarAreaLines(int count);
    [[nodiscard]] bool InsertVarAreaLines(int position, int count);
    [[nodiscard]] bool DeleteVarAreaLines(int position, int count);
    [[nodiscard]] bool SwapVarAreaLines(int a, int b);
    [[nodiscard]] bool AppendVarAreaLines(int count);
    // Sorts lines first..last by the key cell of each line: the cell in column `key` of a row
    // area, or in row `key` of a column area.
    [[nodiscard]] bool SortVarAreaLines(int key, bool ascending, int first, int last);
    bool IsInUsedVarArea(int index) const;

    const QByteArray& PageData() const { return m_PageData; }
    const QByteArray& VarPart() const { return m_VarPart; }

private:
    // A number's eight bytes as never written: each the unset byte.
    static constexpr quint64 kUnsetNumberBits = 0x0101010101010101ull * quint8(ReportLayout::PageSlot::kUnsetByte);
    static constexpr int kLongTextUnits = ReportLayout::PageExRecord::kLongTextSize / 2; // 100
    static constexpr int kDateUnits = ReportLayout::PageExRecord::kDateSize / 2;         // 10

    template <typename T>
    T HeaderField(int offset) const;
    template <typename T>
    void SetHeaderField(int offset, T value);

    qint32 LineSize() const;
    void SetUsedLines(int count);
    QByteArray NewLine() const;
    // Adds `count` new lines before line `before` (used + 1: after the last).
    [[nodiscard]] bool AddLines(int before, int count);
    // The cell's bytes, their size and the cell's type; none for a cell without a value in the page.
    char* CellBytes(int row, int col, int& size, int& type);
    const char* CellBytes(int row, int col, int& size, int& type) const;

    [[nodiscard]] int LoadVarPart();
    void FillLostVarPart();
    void LoadLongTexts();
    [[nodiscard]] int SaveLongTexts();
    [[nodiscard]] int SaveVarPart();
    [[nodiscard]] int RebuildVepStream(quint32 newCount);
    [[nodiscard]] int WriteVarLines(quint32 layoutCount);
    void Notice(int stringId) const;

    std::array<char, ReportLayout::PageSlot::kHeaderSize> m_PageHeader{};
    CTableFile* m_pTableFile;
    bool m_bChanged = false;
    quint32 m_nPageNo;
    QByteArray m_PageData;
    QByteArray m_VarPart;
    QString m_szUnitNumber;
    QString m_szUnitName;
    QString m_szCustomText;
    QString m_szDate;
};

// Reading and writing one cell or one header field of a page straight in the streams, without
// a page record.
// A cell that is not present, has no block, or is of type 3 reads as 8 zero bytes (empty).
void ReadCellDirect(CTableFile& file, CellValue& value, quint32 page, int row, int col);
// 0, or 1 when the cell is not present or not of a type that takes the value, 1035 on failure.
[[nodiscard]] int WriteCellDirect(CTableFile& file, const CellValue& value, quint32 page, int row, int col);
bool IsCellPresentOnPage(CTableFile& file, int row, int col, quint32 page);
// The page's used variable lines as its slot records them; 0 for a value outside 0..capacity.
int ReadUsedVarLines(CTableFile& file, quint32 page);
