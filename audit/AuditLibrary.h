#pragma once
// The library-wide state of libZaqAudit and the work behind each exported call, in UTF-16: the list calls,
// the exports and the one open report with its current page. Every call runs under one mutex with the
// library's services in place (the reader's audit profile, message boxes to the error log, the profiles of
// ZaqW left unwritten), and no exception leaves it.
#include "audit/AuditReport.h"
#include "model/CellValue.h"

#include <QString>

#include <memory>
#include <mutex>

class CAuditLibrary
{
public:
    // The state of a report not yet opened: one page of 50 rows and 7 columns.
    static constexpr int kClosedPages = 1;
    static constexpr int kClosedRows = 50;
    static constexpr int kClosedCols = 7;

    static CAuditLibrary& Instance();

    // Runs `call` on the library under its mutex; `fallback` when it throws.
    template <typename Result, typename Call>
    static Result Serialised(Result fallback, Call&& call)
    {
        const std::lock_guard<std::mutex> guard(Mutex());
        try {
            return call(Instance());
        } catch (...) {
            return fallback;
        }
    }

    // --- lists
    int ListSum(int unitType);
    QString ListName(int unitType, int index);
    QString ListPathFromIndex(int unitType, int index);
    QString ListPath(const QString& listName);
    void SetListPath(const QString& listName, const QString& path);

    // --- exports: false with the message
    [[nodiscard]] bool Export(const QString& start, const QString& end, const QString& listName, bool xml, QString& message);

    // --- the open report
    void OpenReport(const QString& path);
    void SetCurrentPage(int page);
    // The value of a cell of the current page; empty without an open report or outside it.
    CellValue CellAt(int row, int col) const;
    void CloseReport();

private:
    CAuditLibrary();
    static std::mutex& Mutex();
    QString ConfigDir();

    std::unique_ptr<CAuditReport> m_pReport;
    int m_nCurrentPage = 1;
};
