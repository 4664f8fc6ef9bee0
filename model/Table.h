#pragma once
// The report table of one open report file: the single object through which the rest of the
// system reads and changes a report. It owns the file's storage object, the record of the
// current page, the long strings, and the state flags of format design and calculation.
//
// Construction never throws: it leaves its outcome in a process-wide pending status code, and
// the creator calls ThrowPendingTableError() right after the constructor. A process-wide
// registry lists every table, so that a report file is never opened twice and at most 999
// tables exist at once. The destructor writes nothing of its own: an owner that wants the
// changes in the file calls Flush() first.
//
// Rows, columns and pages are 1-based unless a name says otherwise; results are the status
// codes of TableStatus.h.
#include "model/CellValue.h"
#include "model/LongStrings.h"
#include "model/TableFile.h"
#include "model/TablePage.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class CCalcAreaList;
class CCompoundStorage;
class CReadOnlyOperations;
class CReportFileService;
class CTable;
class CVarAreaMap;

// What the table takes from the program around it. The program-wide services fill it in at
// start-up; a field left empty gives the behaviour noted beside it.
struct TableServices
{
    // Opens and releases report files; none: a service with default settings.
    const CReportFileService* fileService = nullptr;
    TableFileSettings fileSettings;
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

    // The table of the report file at `path`; its extension is replaced by the report
    // extension (an existing file is found without regard to case, a new one gets ".rep"),
    // and a missing file is created.
    explicit CTable(const QString& path);
    // The table of a report held in an already open storage; the storage stays the giver's.
    explicit CTable(CCompoundStorage* storage);
    ~CTable();
    CTable(const CTable&) = delete;
    CTable& operator=(const CTable&) = delete;

    // Throws the pending status code of the last construction as an int when it is not 0.
    static int ThrowPendingTableError();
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
    int ReopenStreams();
    void CloseStreams();
    // Writes the pending changes: the long strings, the header and the current page, and
    // commits them to the file. 0, or the code of the first failure.
    int Flush();

    // --- state
    bool IsInFormatState() const { return m_bFormatState != 0; }
    // Ends format state without keeping its header changes; `closing` 1 drops them, any other
    // value reads the header again (its code is returned).
    int DiscardFormatChanges(int closing);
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
    int SetCurrentPage(quint32 n);
    quint32 GetCurrentPage() const;
    // SetCurrentPage for command code: nothing for page 0.
    int GoToPage(quint32 n);

    // --- cell values (page 0 is the current page)
    // Numbers come rounded to the cell's decimals; an unset number or one above 1E+17 reads as
    // empty; a long text reads as its marker (see ReadCellForCalc). 1075 outside the table.
    int GetCellValue(CellValue& value, int row, int col, quint32 page);
    // A number makes a new, empty cell numeric; a text of 32 characters or more goes to the
    // long strings; an empty value clears the cell. Unless results of a recalculation are
    // being written, `recalc` recalculates the cells that depend on the cell.
    int SetCellValue(const CellValue& value, int row, int col, quint32 page, bool recalc = true);
    // Mode 0 gets, 1 sets a cell of the current page.
    int AccessCurrentPageCell(int mode, int row, int col, CellValue& value);
    // A cell as a calculation value (0-based row and column): the number with the cell's
    // decimals, or the text with a long-string reference resolved.
    int ReadCellForCalc(int row0, int col0, quint32 page, CellValue& value);
    // Writes a calculated value (0-based row and column): a zero result blanks the cell unless
    // zero results are shown.
    int StoreCalcResult(int row0, int col0, quint32 page, const CellValue& value);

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
    int SaveLongStrings();
    const CLongStrings& LongStrings() const { return m_LongStrings; }

    // --- keywords (kinds of ReportLayout::KeywordKind)
    // Mode 0 gets, 1 sets the cell that holds a keyword kind; the cell 0, 0 removes it.
    // 1 for a kind outside 0-8, 1075 for a cell outside the table.
    int AccessKeywordCell(int mode, int kind, int& row, int& col);
    int AccessCurrentPageKeyword(int mode, int kind, CellValue& value);
    int GetPageKeyword(int kind, CellValue& value, quint32 page);
    // 1 for a bad kind or a number that its field cannot hold, 1035 when the page cannot be
    // written.
    int SetPageKeyword(int kind, const CellValue& value, quint32 page, bool recalc = true);

    // --- the no-calculation mark of a page
    // A nonzero flag lets the current page take part in calculation, 0 excludes it.
    int SetPageCalculated(int flag);
    int IsCurrentPageCalculated() const;
    int IsPageCalculated(quint32 page);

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
    int IsOperationLocked(int key, int row, int col);
    // With the protection's format-password flag set, exchanges its password with slot 0.
    void SwapReadOnlyPassword();

    // --- page setup and view state of the header
    void GetPageSetup(std::array<qint32, 12>& values) const { m_File.GetPageSetup(values); }
    void SetPageSetup(const std::array<qint32, 12>& values) { m_File.SetPageSetup(values); }
    void GetViewState(std::array<quint32, 4>& values) const { m_File.GetViewState(values); }
    void SetViewState(const std::array<quint32, 4>& values) { m_File.SetViewState(values); }

private:
    static int& PendingStatus();

    void BuildMembers();
    void OpenFromPath(const QString& path);
    int OpenTableFile();
    // The path by which FindOpenTable knows the table.
    QString LookupPath() const;
    bool InsideTable(int row, int col, int& storedRow, int& storedCol) const;
    // The record of `page` (0: the current page) for reading or writing its data; null with
    // the reason in `status`.
    CTablePage* PageRecord(quint32 page, int& status);
    // Writes a changed record of a page other than the current one at once, so that no
    // change waits in a work record.
    int SaveIfWorkPage(CTablePage* record);
    int WriteTextValue(CTablePage& record, const QString& text, int row, int col, quint32 page);
    double RoundedToDecimals(double value, int decimals) const;

    ReadOnlyOpsPtr m_pReadOnlyOps{nullptr, nullptr};
    qint32 m_bCalculating = 0;
    CLongStrings m_LongStrings; // the long strings, their owner pages and the indexed strings
    qint16 m_nKeywordColor = 0;
    CTableFile m_File;
    quint32 m_nChangedKeywordKinds = 0;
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
    qint32 m_bSaving = 0;
};
