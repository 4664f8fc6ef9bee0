#pragma once
// The read-only protection of a report: seven operations that can be locked, a password, and the
// cells that stay editable while the two cell operations are locked. The report table owns one,
// made on first request; the document keeps it in the "OTHERS" stream.
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Splits a text at a separator: "A1,,B2" gives "A1" and "B2" while empty pieces are skipped.
class CStringTokenizer
{
public:
    void SetSeparator(const QString& separator) { m_strSeparator = separator; }
    // The text to split, trimmed of blanks at both ends.
    void SetText(const QString& text) { m_strText = text.trimmed(); }
    QString GetText() const { return m_strText; }
    // Appends the pieces to `pieces`; a piece is not trimmed.
    void Split(QStringList& pieces) const;

    bool m_bSkipEmpty = true;

private:
    QString m_strSeparator = QStringLiteral(",");
    QString m_strText;
};

// The cells that stay editable, given as a list such as "A1,B2:C5,F6".
class CEditableCellMask
{
public:
    // The 0-based cell of a name of letters and digits ("B12", "aa3") within the table's bounds.
    static bool ParseCellName(const QString& name, int& row, int& col);
    // The items of a list, each split at ":" (empty pieces skipped everywhere).
    static QList<QStringList> SplitItems(const QString& list);

    QString GetCellList() const { return m_strCellList; }
    // Takes a new list; cell names that do not parse are passed over.
    void SetCellList(const QString& list);
    // 0-based row and column; a cell outside the cells the list mentions is not editable.
    bool IsEditable(int row, int col) const;
    void MarkCell(int row, int col);

private:
    // Calls `visit` with the 0-based corners of every item of the list that parses (one cell
    // gives the same corner twice).
    template <typename Visit>
    void ForEachItem(Visit visit) const;
    void BuildFlags() const;

    QString m_strCellList;
    int m_nHighestRow = 0;
    int m_nHighestCol = 0;
    mutable std::vector<bool> m_Flags; // (highest row + 1) x (highest column + 1), built on first use
    mutable bool m_bFlagsBuilt = false;
};

// The check of a typed cell list before it becomes the editable cells: every item is one cell name or two
// joined by ":", and each name is one the mask can read.
class CCellListValidator
{
public:
    // True when the whole list is acceptable; an empty list is.
    bool Validate(const QString& list);
    // The item examined last: after a failure, the offending item as typed.
    QString GetLastItem() const { return m_strLastItem; }

private:
    QString m_strLastItem;
};

// One protected operation without cells: locked or not.
class CReadOnlySimpleOperation
{
public:
    explicit CReadOnlySimpleOperation(int key) : m_nKey(key) {}
    virtual ~CReadOnlySimpleOperation() = default;

    // Whether the operation is refused now.
    virtual bool IsRefused() const { return m_bOn != 0; }
    // Whether the operation is locked.
    bool IsOn() const { return m_bOn != 0; }
    void SetOn(bool on) { m_bOn = on ? 1 : 0; }
    int GetKey() const { return m_nKey; }

    QString GetName() const { return m_strName; }
    // The name from the string table; an id without text gives an empty name.
    void LoadName(int stringId);
    void SetName(const QString& name) { m_strName = name; }
    // A text kept with the entry; empty after construction.
    QString GetText() const { return m_strText; }
    void SetText(const QString& text) { m_strText = text; }

private:
    qint32 m_bOn = 0;
    qint32 m_nKey;
    QString m_strName;
    QString m_strText;
};

// One of the two cell operations (keys 0 and 1): refused when locked, unless the cell last asked
// about is editable.
class CReadOnlyOperation : public CReadOnlySimpleOperation
{
public:
    explicit CReadOnlyOperation(int key) : CReadOnlySimpleOperation(key) {}

    bool IsRefused() const override;
    CEditableCellMask* GetCellMask() const { return m_pMask; }
    void SetCellMask(CEditableCellMask* mask) { m_pMask = mask; }
    // The 0-based cell that the next IsRefused answers for.
    void SetCell(qint16 row, qint16 col) { m_nRow = row; m_nCol = col; }

private:
    CEditableCellMask* m_pMask = nullptr; // the protection's mask, not owned
    qint16 m_nRow = -1;
    qint16 m_nCol = -1;
};

class CReadOnlyOperations
{
public:
    enum Key { EditCell, ModifyCellAttributes, EditKeyword, AddRow, DeleteRow, AddColumn, DeleteColumn };
    static constexpr int kOperationCount = 7;

    // The entry of `key`, made when missing; never none.
    CReadOnlySimpleOperation& GetOperation(int key);
    // The entry of keys 0 and 1; none for every other key.
    CReadOnlyOperation* GetAreaOperation(int key);
    CEditableCellMask& GetEditableCells();

    QString GetPassword() const { return m_strPassword; }
    void SetPassword(const QString& password) { m_strPassword = password; }
    // When set, the read-only password also serves as the report's format password for versions
    // of the program without read-only protection.
    bool IsFormatPassword() const { return m_bFormatPassword != 0; }
    void SetFormatPassword(bool on) { m_bFormatPassword = on ? 1 : 0; }
    // Set once the settings were confirmed or read from a file.
    bool IsSettingsStored() const { return m_bSettingsStored != 0; }
    void SetSettingsStored(bool on) { m_bSettingsStored = on ? 1 : 0; }

    // Whether operation `key` is refused at the 1-based cell (the cell counts for keys 0 and 1).
    bool IsLocked(int key, int row, int col);
    // The entries in the order their keys were first asked for.
    int EntryCount() const { return int(m_Entries.size()); }

private:
    std::unique_ptr<CReadOnlySimpleOperation> CreateOperation(int key);

    std::vector<std::unique_ptr<CReadOnlySimpleOperation>> m_Entries;
    QString m_strPassword;
    qint32 m_bFormatPassword = 1;
    std::unique_ptr<CEditableCellMask> m_pEditableCells;
    qint32 m_bSettingsStored = 0;
};
