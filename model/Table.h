#pragma once
// The report table of one open report file: the single object through which the rest of the
// system reads and changes a report. It owns the file's storage object, the record of the
// current page, the long strings, and the state flags of format design and calculation.
//
// Open() hands back the table of a report, or the status that refused it; it is the one way to
// make a table, so that no table exists that holds no report. A process-wide
// registry lists every table, so that a report file is never opened twice and at most 999
// tables exist at once. The destructor writes nothing of its own: an owner that wants the
// changes in the file calls Flush() first.
//
// Rows, columns and pages are 1-based unless a name says otherwise; results are the status
// codes of TableStatus.h.
#include "model/CellValue.h"
#include "model/FormulaStoreOutcome.h"
#include "model/LongStrings.h"
#include "model/StoredCellMap.h"
#include "model/TableFile.h"
#include "model/TablePage.h"
#include "model/TableStatus.h"

#include <QString>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CCalcAreaList;
class CCompoundStorage;
class IPageMoveListener;
class CReadOnlyOperations;
class CReportFileService;
class CTable;
class CVarAreaMap;
struct FormulaMove;
struct TableOpening;

// What the table takes from the program around it. The program-wide services fill it in at
// start-up; a field left empty gives the behaviour noted beside it.
struct TableServices
{
    // Opens and releases report files; none: a service with default settings.
    const CReportFileService* fileService = nullptr;
    // The settings a table file starts with, asked when a table is made (the screen units may change on the
    // way); none: the defaults.
    std::function<TableFileSettings()> fileSettings;
    // Rounds a number read from a cell to the cell's decimals; none: no rounding.
    std::function<double(double value, int decimals)> roundToDecimals;
    // The option "ResultSetting"/"ShowZeroResult" is 1; none: zero results blank their cells.
    std::function<bool()> showZeroResult;
    // Recalculates the cells that depend on a written cell; none: nothing is recalculated.
    std::function<void(CTable& table, int row, int col, quint32 page)> recalcDependents;
    // Recalculates a page after one of its keywords changed; none: nothing is recalculated.
    std::function<void(CTable& table, quint32 page)> recalcPage;
    // Told when a table goes away, so that nothing keeps a pointer to it (the interpreter).
    std::function<void(CTable* table)> tableDestroyed;
    // Shows a notice of the given string id in the status bar; none: nothing is shown.
    std::function<void(int stringId)> showNotice;
    // Compiles a formula and stores it for an area (the calculation layer's store of a formula).
    // None: the table stores the formula after its own checks (StoreAreaFormula).
    std::function<FormulaStoreOutcome(CTable& table, const CellRange& area, QString& text)> compileAndStoreFormula;
    // Recalculates the whole table after format state changed its structure or formulas.
    std::function<void(CTable& table)> recalcTable;
    // Asks for and checks the file password of another report before its pages are appended;
    // none: a protected report is refused.
    std::function<bool(const QString& path)> checkFilePassword;
    // Rewrites the formula texts after rows or columns moved and builds the formula set again (the
    // calculation layer). None: the formula areas follow their cells, the texts stay as written.
    std::function<void(CTable& table, const FormulaMove& move)> rewriteFormulasAfterMove;
};

class CTable
{
public:
    // Objects of later parts of the program that the table owns; whoever creates one gives
    // the deleter with it.
    using ReadOnlyOpsPtr = std::unique_ptr<CReadOnlyOperations, void (*)(CReadOnlyOperations*)>;
    using FormulaSetPtr = std::unique_ptr<CCalcAreaList, void (*)(CCalcAreaList*)>;

    static constexpr qint16 kDefaultKeywordColor = 14;
    // Page data never written holds these bytes.
    static constexpr std::array<char, 8> UnsetMarker = {'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u'};
    // A stored number above this reads as no value.
    static constexpr double kLargestValue = 1e17;
    // A calculated number of at most this magnitude is a zero result.
    static constexpr double kZeroResult = 4.99e-8;

    static void SetServices(TableServices services);
    static const TableServices& Services();
    // What a new table file takes from the services.
    static TableFileSettings FileSettings();

    // The table of the report file at `path`, or the status that refused it. Its extension is
    // replaced by the report extension (an existing file is found without regard to case, a new
    // one gets ".rep"), and a missing file is created.
    [[nodiscard]] static TableOpening Open(const QString& path);
    // The table of a report held in an already open storage (which stays the giver's), or the
    // status that refused it.
    [[nodiscard]] static TableOpening Open(CCompoundStorage* storage);
    ~CTable();
    CTable(const CTable&) = delete;
    CTable& operator=(const CTable&) = delete;
    // The open table whose path equals the full path of the existing file `path` (without
    // regard to case); a table with a user path is found by that path. Null when none.
    static CTable* FindOpenTable(const QString& path);
    // The page count in the header of a report file, read without opening a table on it
    // (0 for a file that cannot be read or a count above 99999).
    static quint32 ReadPageCountOfFile(const QString& path);

    // --- file and streams
    CTableFile& File() { return m_File; }
    const CTableFile& File() const { return m_File; }
    CCompoundStorage* Storage() const { return m_pStorage; }
    QString GetPathName() const;
    // The user's path when the table works on a copy of the report (at most 258 characters;
    // an empty argument leaves it unchanged).
    void SetOriginalPath(const QString& path);
    QString GetOriginalPath() const { return m_szOriginalPath; }
    [[nodiscard]] int ReopenStreams();
    void CloseStreams();
    // Writes the pending changes: the long strings, the header and the current page, and
    // commits them to the file. 0, or the code of the first failure.
    [[nodiscard]] int Flush();
    // Writes the long strings, the header and the current page into the report's streams without
    // committing the file: what a statement needs before it runs (data state only).
    [[nodiscard]] int WritePendingChanges();
    // A report the table opened itself goes, when the table does, without what was not flushed: the file stays
    // as the last Flush left it. So does one whose last Flush or WritePendingChanges failed, so that a write
    // that stopped half-way never reaches the file; otherwise the table's going commits what the streams hold,
    // and a commit that fails then is shown as a failed save.
    void DropUnflushedChangesOnClose() { m_bDropOnClose = 1; }

    // --- state
    bool IsInFormatState() const { return m_bFormatState != 0; }
    // Ends format state without keeping its header changes; `closing` 1 drops them, any other
    // value reads the header again (its code is returned).
    [[nodiscard]] int DiscardFormatChanges(int closing);
    // DiscardFormatChanges(1): the header changes are dropped and nothing is read, so it cannot fail.
    void DropFormatChanges();
    bool IsCalculating() const { return m_bCalculating != 0; }
    void SetCalculating(bool on) { m_bCalculating = on; }
    bool IsWritingResults() const { return m_bWritingResults != 0; }
    void SetWritingResults(bool on) { m_bWritingResults = on; }
    bool IsSaving() const { return m_bSaving != 0; }
    void SetSaving(bool on) { m_bSaving = on; }
    qint16 GetKeywordColor() const { return m_nKeywordColor; }
    void SetKeywordColor(qint16 color) { m_nKeywordColor = color; }

    // --- pages
    quint32 GetPageCount() const { return m_File.GetPageCount(); }
    // Makes page n current; 0 or a page past the count means page 1, and a table without pages
    // first gets one. Refused (1) in format state.
    [[nodiscard]] int SetCurrentPage(quint32 n);
    quint32 GetCurrentPage() const;
    // SetCurrentPage for command code: nothing for page 0.
    [[nodiscard]] int GoToPage(quint32 n);

    // --- cell values (page 0 is the current page)
    // Numbers come rounded to the cell's decimals; an unset number or one above 1E+17 reads as
    // empty; a long text reads as its marker (see ReadCellForCalc). 1075 outside the table.
    [[nodiscard]] int GetCellValue(CellValue& value, int row, int col, quint32 page);
    // A number makes a new, empty cell numeric; a text of 32 characters or more goes to the
    // long strings; an empty value clears the cell. Unless results of a recalculation are
    // being written, `recalc` recalculates the cells that depend on the cell.
    [[nodiscard]] int SetCellValue(const CellValue& value, int row, int col, quint32 page, bool recalc = true);
    // Mode 0 gets, 1 sets a cell of the current page.
    [[nodiscard]] int AccessCurrentPageCell(int mode, int row, int col, CellValue& value);
    // A cell as a calculation value (0-based row and column): the number with the cell's
    // decimals, or the text with a long-string reference resolved.
    [[nodiscard]] int ReadCellForCalc(int row0, int col0, quint32 page, CellValue& value);
    // A numeric cell of the fixed part (0-based), placed once for reading on every page of a recalculation:
    // where its number lies in a page's data and its decimals. None for any other cell, and for a line that
    // the variable area may hold.
    struct NumberSlot
    {
        qint64 offset = 0;
        int decimals = 0;
    };
    std::optional<NumberSlot> PlaceNumberCell(int row0, int col0, quint32 page);
    // What placing many cells on one page needs, looked up once for all of them: the cell mapping and the
    // page record (read when the first cell needs it). Valid while the format and the current page stay.
    class CellPlacement
    {
    public:
        CellPlacement(CTable& table, quint32 page);

    private:
        friend class CTable;
        const CTablePage* Record() { return m_bRecordRead ? m_pRecord : ReadRecord(); }
        const CTablePage* ReadRecord();

        CTable& m_Table;
        quint32 m_Page = 0;
        CStoredCellMap m_Map;
        const CTablePage* m_pRecord = nullptr;
        CTablePage::VarAreaLines m_Lines; // the record's, read with it
        bool m_bRecordRead = false;
    };
    // PlaceNumberCell with the look-ups of `placement`.
    std::optional<NumberSlot> PlaceNumberCell(int row0, int col0, CellPlacement& placement);
    // The cell of `slot` on `page` as ReadCellForCalc reads it: its number, or none for an empty cell.
    // False (nothing read) when the page cannot be read.
    [[nodiscard]] bool ReadNumberSlot(const NumberSlot& slot, quint32 page, std::optional<double>& number);
    // Writes a calculated value (0-based row and column): a zero result blanks the cell unless
    // zero results are shown.
    [[nodiscard]] int StoreCalcResult(int row0, int col0, quint32 page, const CellValue& value);
    // The page record a recalculation reads and writes through number slots; null when the page cannot be
    // read. It stays valid until another page is read or made current.
    CTablePage* CalcPageRecord(quint32 page);
    // ReadNumberSlot on a record CalcPageRecord gave.
    std::optional<double> NumberInSlot(const CTablePage& record, const NumberSlot& slot) const;
    // The rounding NumberInSlot applies (the table services'), looked up once for many reads. A service that
    // holds a plain function (the program's own) is called straight, without its std::function; none rounds
    // nothing.
    class Rounding
    {
    public:
        using Service = std::function<double(double value, int decimals)>;
        using Rule = double (*)(double value, int decimals);

        Rounding() = default;
        explicit Rounding(const Service& service);
        double operator()(double value, int decimals) const
        {
            return m_Rule ? m_Rule(value, decimals) : m_pService ? (*m_pService)(value, decimals) : value;
        }

    private:
        Rule m_Rule = nullptr;
        const Service* m_pService = nullptr;
    };
    static Rounding CalcRounding();
    // NumberInSlot with the rounding looked up before.
    static std::optional<double> NumberInSlot(const CTablePage& record, const NumberSlot& slot, const Rounding& rounding)
    {
        // As GetCellValue reads a numeric cell: unset, not finite or too large is empty.
        double stored = 0.0;
        if (!record.FixedNumberAt(slot.offset, stored) || !std::isfinite(stored) || stored > kLargestValue)
            return std::nullopt;
        return rounding(stored, slot.decimals);
    }
    // Makes `record`, a record of one of the table's pages that was read while another page was current
    // and changed in memory since, the current page, as SetCurrentPage would make that page current after
    // the changes: the current page is written first. Refused (1) in format state and for a record of
    // another file or page count.
    [[nodiscard]] int SetCurrentPageRecord(std::unique_ptr<CTablePage> record);
    // StoreCalcResult of the number `value` into the cell of `slot`, on a record CalcPageRecord gave, while
    // results are written: the same bytes, the same zero rule, the same write of a page that is not current.
    [[nodiscard]] int StoreCalcNumber(CTablePage& record, const NumberSlot& slot, double value);
    // The value StoreCalcNumber writes for `value`: itself, or the unset number for a zero result that is
    // not shown. Reads the zero-result option only for a zero result.
    static double StoredCalcNumber(double value);
    // The same with the zero-result option given, for writers that cannot read the profile.
    static double StoredCalcNumber(double value, bool zeroResultsShown);
    // Whether zero results are shown (the profile's option).
    static bool ZeroResultsShown();

    // --- long strings and indexed strings
    void InsertVersionMarker(const QString& text, QString& cellText);
    QString StripVersionMarker(const QString& cellText) const { return m_LongStrings.StripVersionMarker(cellText); }
    void ReassignLongStrings(qint32 from, qint32 to) { m_LongStrings.ReassignPages(from, to); }
    bool HasLongString(qint32 page) const { return m_LongStrings.HasLongString(page); }
    void SetIndexedString(const QString& text, int index) { m_LongStrings.SetIndexedString(text, index); }
    QString GetIndexedString(int index) const { return m_LongStrings.GetIndexedString(index); }
    // After the current page was copied from a page of `source`: every long text the page
    // refers to in `source` gets an entry of its own in this table.
    void CopyLongStringsOfPage(const CTable& source);
    // 0, or 1035 when "STRINGEX" could not be written.
    [[nodiscard]] int SaveLongStrings();
    const CLongStrings& LongStrings() const { return m_LongStrings; }

    // --- keywords (kinds of ReportLayout::KeywordKind)
    // Mode 0 gets, 1 sets the cell that holds a keyword kind; the cell 0, 0 removes it.
    // 1 for a kind outside 0-8, 1075 for a cell outside the table.
    [[nodiscard]] int AccessKeywordCell(int mode, int kind, int& row, int& col);
    // The cell (expanded coordinates) that holds keyword `kind`; none for a kind outside 0-8 and for a keyword
    // that is not placed.
    struct CellPosition
    {
        int row = 0;
        int col = 0;
    };
    std::optional<CellPosition> KeywordCell(int kind) const;
    [[nodiscard]] int AccessCurrentPageKeyword(int mode, int kind, CellValue& value);
    [[nodiscard]] int GetPageKeyword(int kind, CellValue& value, quint32 page);
    // 1 for a bad kind or a number that its field cannot hold, 1035 when the page cannot be
    // written.
    [[nodiscard]] int SetPageKeyword(int kind, const CellValue& value, quint32 page, bool recalc = true);
    // Empties keyword `kind` on every page (an empty text, or the number 0): at once in data state; in format
    // state when the table leaves it, since only then are the pages written in the format's layout. 0, or the
    // code of the first page that could not be written.
    [[nodiscard]] int ClearKeywordOnAllPages(int kind);

    // --- the no-calculation mark of a page
    // A nonzero flag lets the current page take part in calculation, 0 excludes it.
    [[nodiscard]] int SetPageCalculated(int flag);
    [[nodiscard]] int IsCurrentPageCalculated() const;
    [[nodiscard]] int IsPageCalculated(quint32 page);

    // --- passwords and read-only protection (model/TablePassword.cpp)
    // The decoded format password of header slot 0 or 1; empty when the slot is absent or empty
    // and for any other slot.
    QString GetPassword(int slot) const;
    // Stores `text` (its first 10 characters) into slot 0 or 1; null clears the slot, an empty
    // text changes nothing.
    void SetPassword(int slot, const QString* text);
    // A slot read by the scheme of older versions (used while converting old reports).
    QString GetOldSchemePassword(int slot) const;
    // The file password in its scrambled form, as "OTHERS" keeps it (at most 50 characters).
    QString GetFilePassword() const { return m_szFilePassword; }
    void SetFilePassword(const QString& scrambled);
    // The read-only protection, made empty on the first call.
    CReadOnlyOperations& GetReadOnlyOperations();
    bool HasReadOnlyOperations() const { return m_pReadOnlyOps != nullptr; }
    // Nonzero when operation `key` (0-6) is refused at the 1-based cell; 0 without protection.
    [[nodiscard]] int IsOperationLocked(int key, int row, int col);
    // With the protection's format-password flag set, exchanges its password with slot 0.
    void SwapReadOnlyPassword();

    // --- page setup and view state of the header
    void GetPageSetup(std::array<qint32, 12>& values) const { m_File.GetPageSetup(values); }
    void SetPageSetup(const std::array<qint32, 12>& values) { m_File.SetPageSetup(values); }
    void GetViewState(std::array<quint32, 4>& values) const { m_File.GetViewState(values); }
    void SetViewState(const std::array<quint32, 4>& values) { m_File.SetViewState(values); }

    // --- format state
    // Data state to format state: the current page is written and let go. 0, 1 when already in
    // format state, or the code of the page write.
    [[nodiscard]] int EnterFormatState();
    // Back to data state. When the stored page layout no longer fits the format, every page is
    // rewritten in the new layout first, all or nothing; a failure keeps format state and the
    // file as it was. With `recalc` 1 and the structure or formulas changed, the whole table is
    // recalculated (not while the document saves). 0, 1 when not in format state, or the code
    // of the failure; a keyword that could not be emptied on every page gives the code of that write after
    // format state ended.
    [[nodiscard]] int LeaveFormatState(int recalc = 1);
    bool IsStructureChanged() const { return m_bStructureChanged != 0; }
    void MarkStructureChanged() { m_bStructureChanged = 1; }
    bool AreFormulasChanged() const { return m_bFormulasChanged != 0; }
    CVarAreaMap* VarAreaMap() const { return m_pVarAreaMap.get(); }
    void DropFormulaSet() { m_pFormulaSet.reset(); }
    CCalcAreaList* FormulaSet() const { return m_pFormulaSet.get(); }
    void SetFormulaSet(FormulaSetPtr set) { m_pFormulaSet = std::move(set); }

    // --- area properties (AreaPropertyOp.h holds the operation itself)
    // AreaPropertyOp on a 0-based area.
    [[nodiscard]] int AreaPropertyOpZeroBased(int mode, quint32 type, int& value, const CellRange& area0);
    // Mode 0 gets, 1 sets the height of a row (kind 0) or the width of a column (kind 1).
    [[nodiscard]] int AccessRowColSize(int mode, int kind, int index, qint16& value);
    // The height of a row and the width of a column (expanded coordinates); 0 outside the table.
    qint16 RowHeight(int row) const;
    qint16 ColumnWidth(int col) const;
    // The outer line type kept per row (left of column 1, kind 0) or per column (above row 1).
    [[nodiscard]] int AccessEdgeLineType(int mode, int kind, int index, int& value);
    // The outer line type of a row (left of column 1) and of a column (above row 1); 0 outside the table.
    int RowEdgeLine(int row) const;
    int ColumnEdgeLine(int col) const;

    // --- combined cells (expanded coordinates)
    // 0; 1 outside format state; 1007 refused by the protection; 1075 a bad range; 1110 a single
    // cell; 1135 the range crosses the variable area's first line.
    [[nodiscard]] int CombineCells(const CellRange& range);
    // Removes every combined cell that touches the range. 0, 1 outside format state, 1075.
    [[nodiscard]] int UncombineCells(const CellRange& range);
    // 1 with the combined cell's area when the range lies inside one combined cell, else 0. A combined cell on
    // the variable area's line is answered on the range's record.
    [[nodiscard]] int GetCombinedArea(const CellRange& range, CellRange& area) const;

    // --- cell formulas (expanded coordinates)
    static constexpr int kMaxFormulaLength = 6000;
    // Stores (non-empty text) or removes (empty text) the formula of an area, in format state.
    // 0; 1 outside format state; 1007; 1075; 1200 a multi-cell area on the variable area; 1210 a
    // table-style cell; 1220 the area cuts a combined cell; 1240 over 28000 formulas; 1250 a
    // text over 6000 characters; 1260 it does not compile.
    [[nodiscard]] int SetAreaFormula(const CellRange& area, const QString& text);
    // Stores a checked formula: removes every formula the area overlaps and stores this one at
    // its first cell (the cells the protection keeps are left alone). Stored, or OutsideTable.
    [[nodiscard]] FormulaStoreOutcome StoreAreaFormula(const CellRange& area, const QString& text);
    // 1 with the record when the cell (through the variable area and to the first cell of its
    // combined cell) has a formula, else 0.
    [[nodiscard]] int GetCellFormula(int row, int col, CellFormulaRecord& record) const;
    [[nodiscard]] int GetCellFormulaFlag(int row, int col) const;
    // In format state removes every cell formula. 0, or 1 outside format state.
    [[nodiscard]] int ClearAllFormulas();
    // The text blocks of the format: 0, or 1040 when the text cannot be stored.
    [[nodiscard]] int SetRoundingFormulas(const QString& text);
    QString GetRoundingFormulas() const { return m_File.GetTextBlock(kRoundingBlock); }
    [[nodiscard]] int SetAuditFormulas(const QString& text);
    QString GetAuditFormulas() const { return m_File.GetTextBlock(kAuditBlock); }
    QString GetExtraFormulaText() const { return m_File.GetTextBlock(kExtraBlock); }

    // --- variable area (expanded coordinates; kinds of ReportLayout::VarArea)
    // Mode 0 gets kind, first line and capacity; mode 1 sets them in format state (kind 0 removes
    // the area): 1 outside format state, 1140 an area exists, 1075 a start outside the table,
    // 1070 a bad count, 1150 / 1175 / 1190 a table-style, combined or formula cell on the first line.
    [[nodiscard]] int AccessVarArea(int mode, int& kind, int& start, int& count);
    // The variable area of the format: its kind, first line and capacity (mode 0 of AccessVarArea); all 0
    // without an area.
    struct VarAreaShape
    {
        int kind = 0;
        int start = 0;
        int capacity = 0;
    };
    VarAreaShape VarArea() const;
    // A new capacity in format state: 1 outside format state or without an area, 1070 when the
    // table would pass its row or column limit.
    [[nodiscard]] int SetVarAreaSize(int count);
    // Mode 0 gets, 1 sets the lines in use on the current page (1 without an area).
    [[nodiscard]] int AccessVarAreaUsed(int mode, int& count);
    // The lines in use on the current page (mode 0 of AccessVarAreaUsed): 1 without an area, none while the
    // table has an area and no current page.
    std::optional<int> UsedVarAreaLines() const;
    // The lines in use on a page; 0 in format state or for a page out of range.
    [[nodiscard]] int GetVarAreaCount(quint32 page);

    // --- lines
    // Kind 0 inner grid, 1 inner horizontal, 2 inner vertical, 3 outline, 4 and 5 the diagonals
    // (at most 30 x 30 cells, else 1060), 6 to 9 the top, bottom, left and right edges; style
    // 0 (none) to 7. 0; 1 a bad style or kind or outside format state; 1007; 1075.
    [[nodiscard]] int SetAreaLines(const CellRange& area, int style, int kind);
    // The area of diagonal line n (1-based) in expanded coordinates; false when there is none.
    [[nodiscard]] bool GetDiagonalLineArea(int n, CellRange& area) const;
    // Mode 0 gets, 1 sets the tick-line area of a page (0: the current page; an area with first
    // row 0 removes it). 0; 1 in format state; 1050 over 30 rows or columns; 1075 outside.
    [[nodiscard]] int AccessPageTickLines(int mode, CellRange& area, quint32 page);

    // --- pages of other tables (data state)
    // 1 when the other format has the same rows, columns, variable area and every cell type.
    [[nodiscard]] int HasSameFormat(const CTableFile& other) const;
    // Copies `count` pages of `source` from `sourcePage` on over this table's pages from
    // `targetPage` on, adding pages as needed. 0; 1 refused; 1006 past the source's last page;
    // or the code of a failed read or write.
    [[nodiscard]] int CopyPagesFrom(quint32 sourcePage, CTable& source, quint32 targetPage, quint32 count);
    // Appends every page of the report at `path` when it has the same format. 1 when done, 0
    // otherwise; AppendRefusal() then says why it was refused (1 password, 2 no report that can
    // be read), or is 0 when the report only has another format.
    [[nodiscard]] int AppendFromReport(const QString& path);
    // Appends one new page per page of the report at `path` whatever its format: its value cells
    // in reading order go into this table's cells in reading order (a number into any cell but a
    // fixed text, a text into a character cell). 1 when done, 0 otherwise (AppendRefusal()).
    [[nodiscard]] int ForceAppendFromReport(const QString& path);
    int AppendRefusal() const { return m_nAppendRefusal; }

    // --- sorting (data state; stable: equal keys keep their order)
    struct SortKey
    {
        bool used = false;
        int row = 0;          // the key cell (expanded coordinates), or
        int col = 0;
        int keyword = -1;     // a keyword kind 0-8 in place of a cell
        bool ascending = true;
    };
    // Sorts the pages by up to three keys. 0, 1 in format state or without a used key, or the
    // code of a failed read or write.
    [[nodiscard]] int SortPages(const std::array<SortKey, 3>& keys);
    // Sorts the used variable-area lines of the current page by up to three key lines (columns
    // of a row area, rows of a column area; 0 unused). 0, or 1 when refused.
    [[nodiscard]] int SortVarArea(const std::array<int, 3>& keyLines, const std::array<bool, 3>& ascending);

    // --- what a document binds to the pages
    // The listener follows every page exchange and sort (none: nothing is bound to the pages); it stays
    // until it is replaced and is never told anything by the destructor.
    void SetPageMoveListener(IPageMoveListener* listener) { m_pPageMoveListener = listener; }
    // Whether the pages of `moving` may change places: the listener's answer, true without one.
    [[nodiscard]] bool MayMovePages(const std::vector<quint32>& moving) const;

    // --- structure operations (model/TableStructure*.cpp; kinds and codes of TableStructure.h).
    // Positions are those of the displayed table (the variable area repeated). In format state rows
    // and columns are lines of the format; in data state rows or columns are lines of the current
    // page's variable area, and pages are table pages.
    // Mode 0 reads the format's row and column counts; otherwise sets them (format state).
    [[nodiscard]] int AccessTableSize(int set, quint16& rows, quint16& columns);
    // The format's row and column counts (mode 0 of AccessTableSize).
    struct FormatSize
    {
        int rows = 0;
        int columns = 0;
    };
    FormatSize TableSize() const;
    [[nodiscard]] int ResizeRows(int rows);
    [[nodiscard]] int ResizeColumns(int columns);
    // Inserts `count` lines before `position`; the count actually inserted is written back.
    [[nodiscard]] int InsertRowsColsPages(int position, int& count, int kind);
    [[nodiscard]] int DeleteRowsColsPages(int position, int count, int kind);
    [[nodiscard]] int SwapRowsColsPages(int first, int second, int kind);
    [[nodiscard]] int AppendRowsColsPages(int count, int kind);
    // After rows or columns moved in format state: the formula texts follow their cells (through
    // the calculation layer's hook) and the formula set is built again.
    void RewriteFormulasAfterMove(const FormulaMove& move);
    // The displayed size: the format's counts with the variable area's repeats.
    void GetDisplaySize(int& rows, int& columns) const;

private:
    // Open's two ways in: a refusal leaves the table holding no report, with its status kept.
    explicit CTable(const QString& path);
    explicit CTable(CCompoundStorage* storage);
    // The table, or its status when construction refused it.
    static TableOpening Opened(std::unique_ptr<CTable> table);

    static constexpr int kRoundingBlock = 1;
    static constexpr int kExtraBlock = 2;
    static constexpr int kAuditBlock = 3;

    // Format state: the stored page layout when it began, and the whole-file rewrite.
    bool PagesNeedRewrite() const;
    // Flush in format state: leaves it (pages rewritten as needed) and enters it again, keeping
    // what format state has recorded as changed.
    [[nodiscard]] int FlushFormatState();
    [[nodiscard]] int RewritePagesInNewLayout();
    [[nodiscard]] int CopyPageIntoNewLayout(CTableFile& oldFile, quint32 page);
    // The combined cell of a stored cell as a stored range.
    CellRange CombinedRangeOf(int row, int col) const;
    void SetCombinedCode(const CellRange& stored, bool combine);
    [[nodiscard]] int CheckVarAreaLine(int kind, int start) const;
    [[nodiscard]] int SetLineOnCell(int row, int col, int side, int style);
    // A key's value on a page, for sorting: 0, or the code of a page that cannot be read.
    [[nodiscard]] int SortValueOfPage(const SortKey& key, quint32 page, CellValue& value);
    [[nodiscard]] int CopyOnePage(CTable& source, quint32 sourcePage, quint32 targetPage);
    [[nodiscard]] int ForceCopyPage(CTable& source, quint32 sourcePage, quint32 targetPage);
    // The readable table of another report (an open one, or `opened`), its password checked;
    // null with the refusal marked.
    CTable* OpenOtherReport(const QString& path, std::unique_ptr<CTable>& opened);
    // Exchanges two pages other than the current one, with their long strings; the page move listener
    // is told of a done exchange.
    [[nodiscard]] int SwapPages(quint32 a, quint32 b);

    // Structure operations: lines of the format (format state), lines of the current page's
    // variable area (data state) and table pages.
    [[nodiscard]] int ResizeFormatLines(bool rows, int count);
    [[nodiscard]] int InsertFormatLines(bool rows, int position, int& count);
    [[nodiscard]] int DeleteFormatLines(bool rows, int position, int count);
    [[nodiscard]] int SwapFormatLines(bool rows, int a, int b);
    [[nodiscard]] int AppendFormatLines(bool rows, int count);
    [[nodiscard]] int InsertVarAreaLines(bool rows, int position, int& count);
    [[nodiscard]] int DeleteVarAreaLines(bool rows, int position, int count);
    [[nodiscard]] int SwapVarAreaLines(bool rows, int a, int b);
    [[nodiscard]] int AppendVarAreaLines(bool rows, int count);
    [[nodiscard]] int InsertPages(int position, int& count);
    [[nodiscard]] int DeletePages(int position, int count);
    [[nodiscard]] int ExchangePages(int a, int b);
    [[nodiscard]] int AppendPages(int count);
    // Gives page `from` the number `to` in the file, with its long strings.
    [[nodiscard]] int RenumberPage(quint32 from, quint32 to);
    // The end of every structure change of the format: the formula set goes, the formulas follow.
    void EndFormatStructureChange(const FormulaMove* move);
    // The formula texts follow the displayed lines after the variable area at `start` went from
    // `oldCapacity` to `newCapacity` repeats (1 for no area).
    void FollowVarAreaChange(int kind, int start, int oldCapacity, int newCapacity);
    // The current page written and let go, so that pages can move in the file; 0 or its code.
    [[nodiscard]] int ReleaseCurrentPage();

    quint32 m_nFormatStartStride = 0;
    quint32 m_nFormatStartDataStart = 0;
    std::vector<int> m_FormatStartTextWidths;

    int m_nOpenStatus = TableStatus::kOk;

    void BuildMembers();
    void OpenFromPath(const QString& path);
    [[nodiscard]] int OpenTableFile();
    // 0, or the code of the first page that could not be written.
    [[nodiscard]] int ApplyPendingKeywordClears();
    // The path by which FindOpenTable knows the table.
    QString LookupPath() const;
    [[nodiscard]] bool InsideTable(int row, int col, int& storedRow, int& storedCol) const;
    // The record of `page` (0: the current page) for reading or writing its data; null with
    // the reason in `status`.
    CTablePage* PageRecord(quint32 page, int& status);
    // Writes a changed record of a page other than the current one at once, so that no
    // change waits in a work record.
    [[nodiscard]] int SaveIfWorkPage(CTablePage* record);
    [[nodiscard]] int WriteTextValue(CTablePage& record, const QString& text, int row, int col, quint32 page);
    double RoundedToDecimals(double value, int decimals) const;

    ReadOnlyOpsPtr m_pReadOnlyOps{nullptr, nullptr};
    qint32 m_bCalculating = 0;
    CLongStrings m_LongStrings; // the long strings, their owner pages and the indexed strings
    qint16 m_nKeywordColor = 0;
    CTableFile m_File;
    quint32 m_nChangedKeywordKinds = 0;
    quint32 m_nPendingKeywordClears = 0; // kinds to empty on every page when format state ends
    QString m_szFilePassword;
    std::unique_ptr<CTablePage> m_pCurrentPage;
    FormulaSetPtr m_pFormulaSet{nullptr, nullptr};
    qint32 m_bStructureChanged = 0;
    std::unique_ptr<CVarAreaMap> m_pVarAreaMap;
    qint32 m_bFormatState = 0;
    qint32 m_nAppendRefusal = 0;
    QString m_szOriginalPath;
    std::unique_ptr<CTablePage> m_pWorkPage;
    std::unique_ptr<CTablePage> m_pWorkPage2;
    qint32 m_bVarAreaRemoved = 0;
    qint32 m_bWritingResults = 0;
    qint32 m_bFormulasChanged = 0;
    CCompoundStorage* m_pStorage = nullptr;
    // The storage when the table opened the file itself; released by the destructor.
    std::unique_ptr<CCompoundStorage> m_OwnedStorage;
    qint32 m_bDropOnClose = 0;
    // The last Flush or WritePendingChanges failed: what it wrote into the streams may be a part only.
    qint32 m_bWriteFailed = 0;
    qint32 m_bSaving = 0;
    IPageMoveListener* m_pPageMoveListener = nullptr;
};

// A table opened on a report, or the status that refused it (none then).
struct TableOpening
{
    std::unique_ptr<CTable> table;
    int status = TableStatus::kOk;
};