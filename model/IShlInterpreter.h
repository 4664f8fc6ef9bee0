#pragma once
// The command interpreter as the core sees it. The command library installs the real interpreter into
// CGlobalServices at start-up (SetInterpreter); until then CBasicShlInterpreter keeps the interpreter's state
// (current table and document, mode word, calculation page, switches) and runs no statement.
#include <QString>
#include <QtGlobal>

class CTable;
class CZaqsDoc;
struct AreaDescriptor;
struct CompiledExpr;
struct RoundSubstrArgs;

class IShlInterpreter
{
public:
    // Bits of the low byte of the mode word: on whose behalf statements run. The first three exclude each other
    // (SetInterpreterMode keeps one of them); a statement compiled with none of them is only checked for its syntax.
    static constexpr quint8 kModeInteractive = 0x01;        // the command window or a command of the active window
    static constexpr quint8 kModeBatch = 0x02;              // a batch file or a check block
    static constexpr quint8 kModeRecalculation = 0x04;      // the table's recalculation, always with 0x20
    static constexpr quint8 kModeAnalysis = 0x08;           // the formula dependency analysis: compile, keep, not run
    static constexpr quint8 kModeAssignInCalculation = 0x10; // assignment statements run during a calculation
    static constexpr quint8 kModeRecalculationPage = 0x20;  // set with 0x04: only the calc page is worked on

    virtual ~IShlInterpreter() = default;

    virtual CTable* GetCurrentTable() const = 0;
    virtual void SetCurrentTable(CTable* table) = 0;
    // Makes the current document's table the current table and returns it.
    virtual CTable* UseDocumentTable() = 0;
    virtual CZaqsDoc* GetInterpreterDocument() const = 0;

    // mode := (mode without `clearBits`) with `setBits`; setting one run mode clears the other two.
    virtual void SetInterpreterMode(quint8 clearBits, quint8 setBits) = 0;
    // The mode bits under `mask`.
    virtual quint8 TestInterpreterMode(quint8 mask) const = 0;

    virtual int GetCalcPage() const = 0;
    virtual void SetCalcPage(int page) = 0;

    // Cursor of the current document, 0-based; `row`/`column` stay as they are without a document.
    virtual void GetCurrentRow(int& row) const = 0;
    virtual void GetCurrentColumn(int& column) const = 0;
    virtual void MoveToVarAreaRecord(int record) = 0;
    virtual void CloseTableWindow(CTable* table) = 0;
    // 1 when a window shows the table and was switched from format state to data state.
    virtual int SwitchWindowToDataState(CTable* table) = 0;
    virtual void UpdateTableWindow(CTable* table, bool markModified) = 0;

    // Turns relative, last-row, last-column and variable-area coordinates of `area` into absolute 0-based cells
    // of `table`, in place; 0 done, -1 when it cannot be resolved.
    virtual int ResolveAreaReference(CTable* table, AreaDescriptor& area) = 0;
    // Replace the aggregate calls of `expression` by their values; 0, or -1 on failure after its message.
    virtual int EvaluateAreaAggregates(CompiledExpr& expression) = 0;
    virtual int EvaluateAggregateCalls(CompiledExpr& expression) = 0;
    // The value of a `round` call: its argument evaluated (its aggregates replaced first) and rounded half away
    // from zero; 0 after "数据类型错误！" when the argument gives no number.
    virtual double EvaluateRoundCall(RoundSubstrArgs& arguments) = 0;

    // Runs the statement in the command buffer; -1 when it failed.
    virtual int ExecuteCommandText() = 0;

    // Name of the current table's custom keyword (written by the report document).
    QString m_strCustomKeywordName;
    int m_bExpectAs = 0;          // an `as` is expected next
    int m_bCalcStatement = 0;     // 1 around each formula statement of a recalculation
    int SwitchOff = 0;            // 1 after "SET SWITCH OFF": page recalculation asks no question
    // The language's messages switch is the dialog switch seen from the other side.
    bool MessagesOn() const { return SwitchOff == 0; }
    qint16 m_nRecalcFlag = 0;     // set around the recalculation after variable lines were deleted
};

// The least working interpreter: keeps all state, has no document and runs nothing.
class CBasicShlInterpreter : public IShlInterpreter
{
public:
    CTable* GetCurrentTable() const override { return m_pCurrentTable; }
    void SetCurrentTable(CTable* table) override { m_pCurrentTable = table; }
    CTable* UseDocumentTable() override { return m_pCurrentTable; }
    CZaqsDoc* GetInterpreterDocument() const override { return nullptr; }

    void SetInterpreterMode(quint8 clearBits, quint8 setBits) override;
    quint8 TestInterpreterMode(quint8 mask) const override { return m_nMode & mask; }

    int GetCalcPage() const override { return m_nCalcPage; }
    void SetCalcPage(int page) override { m_nCalcPage = page; }

    void GetCurrentRow(int&) const override {}
    void GetCurrentColumn(int&) const override {}
    void MoveToVarAreaRecord(int) override {}
    void CloseTableWindow(CTable*) override {}
    int SwitchWindowToDataState(CTable*) override { return 0; }
    void UpdateTableWindow(CTable*, bool) override {}

    int ResolveAreaReference(CTable*, AreaDescriptor&) override { return -1; }
    int EvaluateAreaAggregates(CompiledExpr&) override { return -1; }
    int EvaluateAggregateCalls(CompiledExpr&) override { return -1; }
    double EvaluateRoundCall(RoundSubstrArgs&) override { return 0.0; }
    int ExecuteCommandText() override { return -1; }

protected:
    CTable* m_pCurrentTable = nullptr;
    quint16 m_nMode = 0;
    int m_nCalcPage = 0;
};
