#pragma once
// The run context of commands as the core sees it: it shows run texts and keeps the reports that commands
// opened by name until a run ends. The calculation library installs the real one (a factory given to
// CGlobalServices); until then CBasicRunContext opens nothing.
#include <QString>

class CTable;

class IRunContext
{
public:
    virtual ~IRunContext() = default;

    // Shows a ready text in pane 0 of the status bar.
    virtual void ShowRunText(const QString& text) = 0;
    // The open table of a report path (opened when needed), or none.
    virtual CTable* OpenCommandFile(QString& path, int windowFlag) = 0;
    virtual int CloseCommandFile(CTable* table, int keep) = 0;
    // Ends a command run: closes or hands back the reports that commands opened.
    virtual void ReleaseCommandFiles() = 0;

    // The code of the last run error; 108 when the user stopped a calculation with Esc.
    virtual int GetLastErrorCode() const = 0;
    virtual void SetLastErrorCode(int code) = 0;
    // The statement of the formula being calculated, which run errors show; empty: none.
    virtual void SetCurrentFormula(const QString& statement) = 0;
    // A write of this run failed (a save, a page left, a report let go): the run does not end as a success.
    virtual void NoteSaveFailure() = 0;
};

class CBasicRunContext : public IRunContext
{
public:
    void ShowRunText(const QString& text) override;
    CTable* OpenCommandFile(QString&, int) override { return nullptr; }
    int CloseCommandFile(CTable*, int) override { return 0; }
    void ReleaseCommandFiles() override {}
    int GetLastErrorCode() const override { return m_nLastErrorCode; }
    void SetLastErrorCode(int code) override { m_nLastErrorCode = code; }
    void SetCurrentFormula(const QString& statement) override { m_strCurrentFormula = statement; }
    void NoteSaveFailure() override {}

private:
    int m_nLastErrorCode = 0;
    QString m_strCurrentFormula;
};
