#pragma once
// The storage object of one report file: binds the compound file, opens its three streams,
// holds the table format (header and format area, a CTableFormat) in memory, reads and writes
// it in the layout of ReportFileLayout.h, keeps the page count and page placement, and maps cell
// coordinates between the expanded table (the variable area repeated to its capacity) and the
// stored format.
#include "model/CellOffsets.h"
#include "model/CellRange.h"
#include "model/CellRecord.h"
#include "model/KeyedRecordMap.h"
#include "model/ReportFileLayout.h"
#include "model/TableFormat.h"
#include "platform/CompoundStorage.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a table file takes from the program around it.
struct TableFileSettings
{
    // Screen units of the display (at 96 dpi: 15 and 30); new rows and columns are sized by them.
    int rowUnit = 15;    // horizontal resolution x 0.164, truncated
    int columnUnit = 30; // vertical resolution x 0.32, truncated
    // The interface language is "EN-US": new cells take the English font face.
    bool englishInterface = false;
    // New files of the audit library carry the older version text "ZAQ8.00".
    bool auditLibrary = false;
};

class CTableFile
{
public:
    using TableStyleText = CTableFormat::TableStyleText;
    // Writes new, empty page `pageNo` while the page count grows (the page record does it once
    // the table is built; until then an empty slot is written directly).
    using NewPageWriter = std::function<int(CTableFile& file, quint32 pageNo)>;

    explicit CTableFile(const TableFileSettings& settings = {});
    ~CTableFile();
    CTableFile(const CTableFile&) = delete;
    CTableFile& operator=(const CTableFile&) = delete;

    // --- storage and streams
    void AttachStorage(CCompoundStorage* storage);
    CCompoundStorage* Storage() const { return m_pStorage; }
    QString Path() const { return m_szPath; }
    [[nodiscard]] int OpenTableStreams(const QString& repName, const QString& vepName, const QString& pageExName);
    void CloseStreams();
    bool IsStreamOpen() const { return m_RepStream != nullptr; }
    CCompoundStream* RepStream() const { return m_RepStream.get(); }
    // The streams as they are (none when the report lacks one), for reading.
    CCompoundStream* VepStream() const { return m_VepStream.get(); }
    CCompoundStream* PageExStream() const { return m_PageExStream.get(); }
    // The streams for writing, made when the report lacks them; none when the file is read-only.
    CCompoundStream* WritableVepStream();
    CCompoundStream* WritablePageExStream();
    bool IsReadOnly() const { return m_bReadOnly != 0; }
    // Writes all changes of the storage to disk: 0, 1090 when the disk is full, 1035 otherwise.
    [[nodiscard]] int CommitStorage();

    // --- header state
    // Mode 0 loads the header (or builds the default one for a new stream), mode 1 stores it.
    [[nodiscard]] int Sync(int mode);
    void MarkHeader() { m_bHeaderSync = 1; }
    bool IsHeaderMarked() const { return m_bHeaderSync != 0; }
    void ClearHeaderMark() { m_bHeaderSync = 0; }
    [[nodiscard]] bool InitNewTableHeader();
    [[nodiscard]] int ReadTableHeader();
    [[nodiscard]] bool WriteTableHeader();
    [[nodiscard]] bool CheckTableVersion(QByteArray& buffer);
    [[nodiscard]] bool CheckHeaderValid();
    [[nodiscard]] bool WriteHeaderToStreams(const QString& repName, const QString& vepName, const QString& pageExName);
    bool IsOldVersion() const { return m_bOldVersion; }
    QByteArray VersionText() const;

    // --- the format as a whole
    const CTableFormat& TableFormat() const { return m_Format; }
    // Replaces the whole format (the page count and the pages' place stay) and forgets every cell
    // offset; the header is marked. Pages are not rewritten: the caller does that when the layout changed.
    void SetTableFormat(CTableFormat format);

    // --- pages
    [[nodiscard]] int SetPageCount(quint32 count);
    void SetPageCountField(quint32 count);
    quint32 GetPageCount() const;
    quint32 GetPageDataStart() const;
    quint32 GetPageStride() const;
    qint64 GetPageOffset(quint32 page) const;
    // Pages still to be appended while the page count grows (the page writer sizes "ZAQ~VEP" by it).
    quint32 GetPagesToCome() const { return m_nPagesToCome; }
    bool IsAppendingPages() const { return m_bAppendingPages != 0; }
    void SetNewPageWriter(NewPageWriter writer) { m_NewPageWriter = std::move(writer); }
    // Writes page `pageNo` as an empty page: 0x75 data, empty keywords; 0 or 1035.
    [[nodiscard]] int WriteEmptyPage(quint32 pageNo);

    // --- layout
    void RecomputeLayout();
    qint64 GetFormatAreaSize() const;
    quint32 GetTableStyleBytes() const;
    quint32 GetFormulaBlockBytes();
    int GetRowCount() const;
    int GetColumnCount() const;
    // Value bytes of a cell in the page data: 8 for types 0 and 1, 2 x text width for 2, 0 for 3.
    int CellValueSize(int row, int col) const;
    // Bytes of the cell values left of the stored cell in its row's data, and above it in its column's;
    // kept from one change of the format to the next.
    qint32 CellOffsetInRow(int row, int col) const { return m_CellOffsets.LeftOf(row, col); }
    qint32 CellOffsetInColumn(int row, int col) const { return m_CellOffsets.AboveOf(row, col); }

    // --- variable area
    int GetVarAreaKind() const;
    int GetVarAreaStart() const;
    int GetVarAreaCapacity() const;
    qint32 GetVarLineSize() const;
    // Sets the variable area as stored (kind, first row or column, capacity); marks the header.
    void SetVarArea(int kind, int start, int capacity);

    // --- coordinate mapping between the expanded table and the stored format
    [[nodiscard]] int MapToStoredCell(int row, int col, int& storedRow, int& storedCol) const;
    [[nodiscard]] int MapToStoredRange(const CellRange& range, CellRange& stored) const;
    void MapToDisplayCell(int row, int col, int& displayRow, int& displayCol) const;
    void MapToDisplayRange(const CellRange& range, CellRange& display) const;
    static bool RangeContainsCell(int row, int col, const CellRange& range);

    // --- table-style texts (stored coordinates; only cells of type 3)
    void SetTableStyleText(int row, int col, const QString& text);
    void RemoveTableStyleText(int row, int col);
    void GetTableStyleText(int row, int col, TableStyleText& text) const;
    QString TableStyleTextOf(int row, int col) const;

    // --- keywords
    void SetKeywordOffset(int kind, int offset);
    int GetKeywordOffset(int kind) const;
    // Cell of a keyword kind (0-8, 7 taken as 6); row and column 0 when not placed.
    void SetKeywordCell(int kind, int row, int col);
    int GetKeywordRow(int kind) const;
    int GetKeywordCol(int kind) const;
    QString GetCustomKeywordName() const;
    void SetCustomKeywordName(const QString& name);
    bool IsCustomKeywordNumeric() const { return m_Format.customKeywordNumeric != 0; }
    void SetCustomKeywordNumeric(bool numeric);

    // --- page setup and view state
    void SetPageSetup(const std::array<qint32, 12>& values);
    void GetPageSetup(std::array<qint32, 12>& values) const;
    void SetViewState(const std::array<quint32, 4>& values);
    void GetViewState(std::array<quint32, 4>& values) const;

    // --- records of a new format
    void MakeDefaultCell(CellRecord& cell) const;
    void MakeDefaultRowRecord(RowRecord& row) const;
    void MakeDefaultColumnRecord(ColumnRecord& column) const;

    // --- cell attributes (stored coordinates, 1-based; the caller checks the bounds)
    // 0 when set; 1 (refused) when a cell of a formula area would become a table-style cell.
    [[nodiscard]] int SetCellType(int row, int col, int type);
    void GetCellType(int row, int col, int& value) const;
    void SetHAlign(int row, int col, int value);
    void GetHAlign(int row, int col, int& value) const;
    void SetVAlign(int row, int col, int value);
    void GetVAlign(int row, int col, int& value) const;
    void SetDecimals(int row, int col, int value);
    void GetDecimals(int row, int col, int& value);
    void SetPercent(int row, int col, int value);
    void GetPercent(int row, int col, int& value);
    void SetThousands(int row, int col, int value);
    void GetThousands(int row, int col, int& value);
    void SetCurrency(int row, int col, int value);
    void GetCurrency(int row, int col, int& value);
    void SetBackColor(int row, int col, int value);
    void GetBackColor(int row, int col, int& value);
    void SetForeColor(int row, int col, int value);
    void GetForeColor(int row, int col, int& value);
    void SetPattern(int row, int col, int value);
    void GetPattern(int row, int col, int& value);
    void SetFontFace(int row, int col, int value);
    void GetFontFace(int row, int col, int& value);
    void SetFontStyle(int row, int col, int value);
    void GetFontStyle(int row, int col, int& value);
    void SetFontSize(int row, int col, int value);
    void GetFontSize(int row, int col, int& value);
    void SetRightLine(int row, int col, int value);
    void GetRightLine(int row, int col, int& value);
    void SetBottomLine(int row, int col, int value);
    void GetBottomLine(int row, int col, int& value);
    void SetWrap(int row, int col, int value);
    void GetWrap(int row, int col, int& value);
    // A cell handed out for change may change its type and with it the offsets of the cells after it.
    CellRecord& Cell(int row, int col)
    {
        m_CellOffsets.ForgetCell(row, col);
        return m_Format.cellRows[size_t(row)][size_t(col)];
    }
    const CellRecord& Cell(int row, int col) const { return m_Format.cellRows[size_t(row)][size_t(col)]; }

    // --- row and column records
    void SetRowHeight(int row, qint32 height);
    void GetRowHeight(int row, qint16& height) const;
    void SetColumnWidth(int col, qint32 width);
    void GetColumnWidth(int col, qint16& width) const;
    void SetRowEdgeLine(int row, int style);
    void GetRowEdgeLine(int row, int& style) const;
    void SetColumnEdgeLine(int col, int style);
    void GetColumnEdgeLine(int col, int& style) const;
    int GetTextWidth(int col);
    void SetTextWidth(int col, int width);
    qint32 GetRowDataOffset(int row) const;
    qint32 GetRowDataSize(int row) const;
    qint32 GetColumnDataSize(int col) const;
    const RowRecord& Row(int row) const { return m_Format.rowRecords[size_t(row - 1)]; }
    const ColumnRecord& Column(int col) const { return m_Format.columnRecords[size_t(col - 1)]; }

    // --- diagonal lines
    // Sets, replaces (style other than 0) or removes (style 0) the line of an area and direction; an area over
    // 30 rows or columns is left alone. Returns the style set or the count of lines left: no status.
    int SetDiagonalLine(const CellRange& area, int style, int direction);
    // 1 with the style of the area's line in that direction; 0, `style` untouched, when it has none.
    int FindDiagonalLine(const CellRange& area, int direction, int& style) const;
    void RemoveDiagonalLines(const CellRange& area);
    [[nodiscard]] bool GetDiagonalLine(CellRange& range, int n) const;
    int GetDiagonalLineCount() const;

    // --- structure edits of the format (stored coordinates, 1-based): 0, 1 refused (nothing
    // changes), 1040 no memory. Keyword cells, the variable area's start, formula areas and
    // diagonal lines follow the moved lines; what lay only on deleted lines goes with them. The
    // page layout is not recomputed: pages are rewritten in the new layout when format state ends.
    [[nodiscard]] int SetRowCount(int count);
    [[nodiscard]] int SetColumnCount(int count);
    [[nodiscard]] int InsertRows(int start, int count);
    [[nodiscard]] int DeleteRows(int start, int count);
    [[nodiscard]] int InsertColumns(int start, int count);
    [[nodiscard]] int DeleteColumns(int start, int count);
    [[nodiscard]] int AppendRows(int count);
    [[nodiscard]] int AppendColumns(int count);
    [[nodiscard]] int SwapRows(int a, int b);
    [[nodiscard]] int SwapColumns(int a, int b);

    // --- combined cells (codes of CombinedCellCode.h; stored coordinates)
    int GetCombineCode(int row, int col) const;
    void SetCombineCode(int row, int col, int code);
    // The top-left and the bottom-right cell of the combined cell that holds (row, col); the cell
    // itself when it is not combined or its codes are damaged.
    void FindCombinedOrigin(int row, int col, int& originRow, int& originCol) const;
    void FindCombinedEnd(int row, int col, int& endRow, int& endCol) const;
    // The cell lies in the area of a cell formula (its formula mark).
    bool HasCellFormula(int row, int col) const;

    // --- the formula map by cell (stored coordinates). A formula is kept once, at the first
    // cell of its area (the cell's id is its key); every cell of the area carries the mark.
    static constexpr int kMaxFormulas = 28000;
    // The cell holds a formula record of its own (mark and a key that names a record).
    bool HasStoredFormula(int row, int col) const;
    // The record of the formula whose area holds the cell; false when it has none.
    [[nodiscard]] bool GetCellFormula(int row, int col, CellFormulaRecord& record) const;
    // Stores a formula for `displayArea` (expanded coordinates) on the cells of `storedRange`.
    void AddCellFormula(const CellRange& storedRange, const CellRange& displayArea, const QString& text,
                        qint32 flags);
    // Removes the formula whose area holds the cell and clears the mark of every cell of it.
    void RemoveCellFormula(int row, int col);
    void SetFormulaFlag(int row, int col, qint32 flags);
    int GetFormulaCount() const { return int(m_Format.formulas.Size()); }

    // --- password slots: 110 bytes each, only kept here
    void SetPasswordSlot(int slot, const QByteArray* data);
    std::optional<QByteArray> GetPasswordSlot(int slot) const;

    // --- the other blocks of the format
    CKeyedRecordMap<CellFormulaRecord>& Formulas() { return m_Format.formulas; }
    const CKeyedRecordMap<CellFormulaRecord>& Formulas() const { return m_Format.formulas; }
    void MarkFormulaBlockChanged() { m_bFormulaBlockChanged = 1; MarkHeader(); }
    // Text blocks 1-3: rounding-balance formulas, a third formula text, audit formulas.
    QString GetTextBlock(int block) const;
    void SetTextBlock(int block, const QString& text);
    std::vector<QByteArray>& Charts() { return m_Format.charts; }
    const std::vector<QByteArray>& Charts() const { return m_Format.charts; }

private:
    using CellRow = CTableFormat::CellRow;

    template <typename T>
    T HeaderValue(int offset) const { return m_Format.HeaderValue<T>(offset); }
    template <typename T>
    void SetHeaderValue(int offset, T value) { m_Format.SetHeaderValue<T>(offset, value); }

    // Where a line lies after a structure edit: `line` of the given part (a point such as a
    // keyword cell, or the first or last corner of an area); 0 when it is gone.
    enum class LinePart
    {
        Point,
        First,
        Last,
    };
    using LineMove = std::function<int(int line, LinePart part)>;
    void FollowLineMove(bool rows, const LineMove& moved, int newCount);
    void RemoveTableStyleTextsOfRows(int first, int last);
    void RemoveTableStyleTextsOfColumns(int first, int last);
    void SetLineCount(bool rows, int count);
    // The key of the formula whose area holds the stored cell; 0 when none.
    quint32 FormulaKeyOfCell(int row, int col) const;

    // Every change of the count of lines or of a column's text width forgets all cell offsets.
    void ForgetCellOffsets() { m_CellOffsets.ForgetAll(); }
    // The rows and columns of the format that hold cell records.
    CCellOffsets::Extent CellExtent() const;

    void ResetFormat();
    // Moves the page count and the page-data start out of the header image just read.
    void TakePagePlacementFromHeader();
    [[nodiscard]] int ReadFormatArea();
    void ReadFormulaBlock(const QByteArray& block);
    std::unique_ptr<CCompoundStream> OpenExistingStream(const QString& name) const;
    [[nodiscard]] bool ValidateHeaderFields() const;
    [[nodiscard]] bool ValidateRowRecords() const;
    // The pages that the header places must lie in a stream of `streamSize` bytes.
    [[nodiscard]] bool ValidatePagePlacement(qint64 streamSize) const;
    [[nodiscard]] bool MovePages(quint32 newStart);
    QByteArray BuildFormatArea() const;
    QByteArray HeaderForWriting() const;
    [[nodiscard]] bool WriteHeaderAndFormat(CCompoundStream& stream, const QByteArray& header);
    void CopyKeywordsFromHeader();
    void CopyKeywordsToHeader();
    int GetAttribute(int row, int col, ReportLayout::CellFields::BitField field, int unmarkedDefault);
    void SetAttribute(int row, int col, ReportLayout::CellFields::BitField field, int value);
    qint64 TextBlockUnits() const;
    qint64 FormulaBlockSize() const;

    CTableFormat m_Format;
    // Kept apart from the format's header image: pages are no part of the format.
    quint32 m_nPageCount = 0;
    quint32 m_nPageDataStart = 0;
    std::unique_ptr<CCompoundStream> m_RepStream;
    std::unique_ptr<CCompoundStream> m_VepStream;
    std::unique_ptr<CCompoundStream> m_PageExStream;
    QString m_szRepName;
    QString m_szVepName;
    QString m_szPageExName;
    qint32 m_bHeaderSync = 1;
    qint32 m_bReadOnly = 0;
    qint32 m_bAppendingPages = 0;
    qint32 m_bNewStream = 0;
    qint32 m_bFormulaBlockChanged = 0;
    CellRecord m_DefaultCell;
    CCellOffsets m_CellOffsets{[this] { return CellExtent(); },
                               [this](int row, int col) { return CellValueSize(row, col); }};
    CCompoundStorage* m_pStorage = nullptr;
    QString m_szPath;

    TableFileSettings m_Settings;
    bool m_bOldVersion = false;
    quint32 m_nPagesToCome = 0;
    NewPageWriter m_NewPageWriter;
    // Where the pages lie in the stream now, so that a moved page-data start takes them along.
    quint32 m_nStoredPageDataStart = 0;
    quint32 m_nStoredStride = 0;
};
