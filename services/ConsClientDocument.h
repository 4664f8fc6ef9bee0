#pragma once
// What the consolidation client files need of the report document and of the application: the report
// document implements the first, the main frame's opening step the second.
#include <QString>
#include <QStringList>

class CTable;

class IConsClientDocument
{
public:
    virtual ~IConsClientDocument() = default;

    virtual CTable* GetTable() = 0;
    // The document's own data-state mark (its table may still be in format state).
    virtual bool IsDataState() const = 0;
    virtual int SwitchToFormatState() = 0;
    virtual int SwitchToDataState() = 0;
    // The consolidation marker lives in the document's file kind.
    virtual qint32 GetFileKind() const = 0;
    virtual void SetFileKind(qint32 kind) = 0;
    // The periods ("year-month-day") the pages had when the report was loaded or last saved.
    virtual QStringList& PageDates() = 0;
    // Saves under `path`; an empty path asks for one (Save As). False when nothing was saved.
    [[nodiscard]] virtual bool DoSave(const QString& path) = 0;
    virtual void SetCurrentPage(int page) = 0;
    // Shows `pageCount` page tabs with the last one current.
    virtual void RefreshPageTabs(int pageCount) = 0;
};

class IConsClientShell
{
public:
    virtual ~IConsClientShell() = default;
    // The application's File New.
    virtual void NewDocument() = 0;
    // The application's open-document step; false when the report could not be opened.
    [[nodiscard]] virtual bool OpenDocument(const QString& path) = 0;
};
