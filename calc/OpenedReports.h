#pragma once
// The reports that commands and formulas opened by name during a run, newest first, and who owns each: a report
// this run opened is owned here and closed (written back, its lock let go) when the run lets it go; a report a
// window or another owner holds is only borrowed and never closed here.
#include <QString>

#include <list>
#include <memory>
#include <optional>

class CTable;

class COpenedReports
{
public:
    // Window flags of a listed report.
    static constexpr int kNoWindow = 0;
    static constexpr int kShowInWindow = 1;

    struct CommandFile
    {
        CTable* table = nullptr;
        // The table when this run opened it; none when a window or another owner holds it.
        std::unique_ptr<CTable> owned;
        int windowFlag = kNoWindow;
        int positionSaved = 0;
        int recordSaved = 0;
        int page = 1;
        int record = 0;

        bool OwnedHere() const { return owned != nullptr; }
    };

    COpenedReports();
    ~COpenedReports();
    COpenedReports(const COpenedReports&) = delete;
    COpenedReports& operator=(const COpenedReports&) = delete;

    // Keeps a report this run opened (0), or -1 when it cannot be listed (the table then goes).
    [[nodiscard]] int Add(std::unique_ptr<CTable> table, int windowFlag);
    // Lists a report that another owner holds and keeps (0), or -1.
    [[nodiscard]] int AddBorrowed(CTable* table, int windowFlag);
    // The listed report of a full path (compared without regard to case), or none. A report not yet shown takes
    // the new window flag; one now shown becomes the newest.
    CTable* UseListed(const QString& path, int windowFlag);
    // Lets a report go: its first listing unless `keep` is 1, and the borrowed listings after it. A report shown
    // in a window stays, and so does a kept report this run opened, so that the run's end lets it go.
    void Close(CTable* table, int keep);
    // Lets go every report not shown in a window.
    void CloseOthers();
    // Takes the newest report shown in a window out of the list; none when no report is shown.
    std::optional<CommandFile> TakeFirstShown();
    CTable* FirstShown() const;
    // Hands a report this run opened to another owner: its listings go and the table comes back; none, and the
    // list as it was, when the run does not own it.
    std::unique_ptr<CTable> TakeOwned(const CTable* table);
    // Empties the list, giving its entries back in the order they were opened.
    std::list<CommandFile> TakeAllInOpenOrder();
    // Drops every entry; the reports this run opened close without being written.
    void Clear();

    CTable* Newest() const { return m_files.empty() ? nullptr : m_files.front().table; }
    std::list<CommandFile>& Files() { return m_files; }
    const std::list<CommandFile>& Files() const { return m_files; }
    int Count() const { return int(m_files.size()); }

    // Flushes a report that the run writes back; a failure shows "保存文件失败！" and counts as a failed save of
    // the run. True when written.
    static bool WriteBack(CTable& table);
    // Clears the lock of a report file when this computer took it; another computer's lock stays.
    static void UnlockOwnLock(const QString& path);

private:
    int AddNode(CommandFile node);
    static void CloseOwned(std::unique_ptr<CTable> table, bool flush);

    std::list<CommandFile> m_files; // newest first
};
