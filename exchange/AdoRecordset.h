#pragma once
// The records of one statement or table, read whole when the recordset opens, so that the record count is
// known and the recordset can move freely. Derived classes bind members to fields (DoFieldExchange), which
// are loaded from each record the recordset moves to.
//
// Values that come from formulas, reports or users never become part of the statement's text: they are
// bound to its "?" placeholders (SetParameters). Filter and sort texts are the program's own.
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

class CAdoConnection;

class CAdoRecordset
{
public:
    enum CursorType
    {
        kForwardOnly = 0,
        kKeyset = 1,
        kDynamic = 2,
        kStatic = 3,
    };
    static constexpr int kCommandText = 1;
    // Field exchange: load the members from the current record, or set them to their null values.
    static constexpr int kLoad = 0;
    static constexpr int kSetNull = -1;
    static constexpr qint16 kNullShort = 32484;

    // ADO's types of the fields (DataTypeEnum) as GetFieldType gives them.
    enum FieldType
    {
        kEmpty = 0,
        kSmallInt = 2,
        kInteger = 3,
        kSingle = 4,
        kDouble = 5,
        kCurrency = 6,
        kDate = 7,
        kBoolean = 11,
        kTinyInt = 16,
        kBigInt = 20,
        kBinary = 128,
        kNumeric = 131,
        kWideText = 202,
    };

    // Without a connection the recordset makes its own on first Open, from GetDefaultConnect.
    explicit CAdoRecordset(CAdoConnection* connection = nullptr);
    virtual ~CAdoRecordset();
    CAdoRecordset(const CAdoRecordset&) = delete;
    CAdoRecordset& operator=(const CAdoRecordset&) = delete;

    // A statement (beginning with "SELECT ", "PARAMETERS " or "TRANSFORM ", in any case) gets the filter as
    // its WHERE and the sort as its ORDER BY; anything else is a table name, read as "SELECT * FROM" it.
    static QString ComposeSource(const QString& source, const QString& filter, const QString& sort);

    // Nonzero without doing anything when the recordset is open; otherwise 0 after opening. An empty source is
    // GetDefaultSQL. Throws CAdoException; a failed open leaves the recordset closed. The records are read
    // whole whatever the cursor type, and the source is always a text.
    [[nodiscard]] int Open(int cursorType, const QString& source, int options);
    void Close();
    bool IsOpen() const { return m_bOpen; }

    void SetParameters(QVariantList values) { m_parameters = std::move(values); }
    QString m_strFilter;
    QString m_strSort;

    bool IsBOF() const { return m_bOpen && m_rows.empty(); }
    bool IsEOF() const { return !m_bOpen || m_nPosition >= int(m_rows.size()); }
    int GetRecordCount() const { return int(m_rows.size()); }
    void MoveFirst();
    void MoveNext();

    int GetFieldCount() const { return m_fields.count(); }
    QString GetFieldName(int index) const { return m_fields.fieldName(index); }
    int GetFieldType(int index) const;
    // The field's value in the current record; throws CAdoException for a field the records do not have or
    // a position off the records.
    QVariant GetFieldValue(const QString& name) const;
    QVariant GetFieldValue(int index) const;

    // The texts of the last Open.
    const QString& LastSource() const { return m_strLastSource; }

protected:
    virtual QString GetDefaultConnect() const { return QString(); }
    virtual QString GetDefaultSQL() const { return QString(); }
    virtual void DoFieldExchange(int operation) { Q_UNUSED(operation); }
    // One bound member each; "[" and "]" of the field name are dropped.
    void ExchangeText(int operation, const QString& field, QString& member);
    void ExchangeShort(int operation, const QString& field, qint16& member);
    void LoadBoundMembers();

    int m_nFields = 0; // how many members DoFieldExchange binds

private:
    friend class CAdoCommand;
    // Runs `statement` as it stands (a command's recordset) and reads its records.
    void Run(const QString& statement);

    CAdoConnection* m_pConnection;
    std::unique_ptr<CAdoConnection> m_pOwnConnection;
    QVariantList m_parameters;
    QSqlRecord m_fields;
    std::vector<QVariantList> m_rows;
    int m_nPosition = 0;
    bool m_bOpen = false;
    QString m_strLastSource;
};
