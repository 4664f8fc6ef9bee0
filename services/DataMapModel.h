#pragma once
// What the data-correspondence dialog (542) does, without its window: which audit-office list the report
// feeds, and the cell range of each output column in each group of data ("area") of that list.
//
// A list is chosen by its place in the list file. Its correspondence is loaded (or built from the report, see
// CAuditCorrespondence) and checked against the report's current layout: when the report now has another
// number of areas the file is built anew. The dialog shows at most kMaxRows columns of the current group;
// columns beyond them keep the ranges they have. Ranges typed in the rows are handed back before the group
// changes and on OK, never lost by a move between groups.
#include "services/AuditCorrespondence.h"

#include <QString>
#include <QStringList>

class CTable;

class CDataMapModel
{
public:
    static constexpr int kMaxRows = 15;
    static constexpr int kGroupTitleText = 62835; // "第%d组数据位置对照"

    enum class OkResult
    {
        Saved,
        NoList,     // no list chosen: "请选择一个文件!" and the dialog stays open
        SaveFailed, // the list file or the area-definition file could not be written; both stay as they were
    };

    // `table`: the report (not owned); `configDir` empty: the program's configuration directory.
    explicit CDataMapModel(CTable* table, const QString& configDir = QString());

    // The folder the exports go to, shown in the dialog.
    static QString ExportFolder();
    // Every list name of the list file, in file order.
    QStringList ListNames() const { return m_listNames; }
    // The first list whose report path is the report's own path; -1 when no list names the report.
    int ListOfReport() const;

    // Makes the list at `index` current (group 0) and loads its correspondence; -1 chooses none.
    void ChooseList(int index);
    int CurrentList() const { return m_nCurrentList; }
    QString CurrentListName() const { return m_correspondence.ListName(); }

    int GroupCount() const;
    int CurrentGroup() const { return m_nCurrentGroup; }
    QString GroupTitle() const;
    bool CanGoBack() const { return m_nCurrentGroup > 0; }
    bool CanGoForward() const { return m_nCurrentGroup < GroupCount() - 1; }
    // Takes the shown ranges into the current group, then moves one group back or forward.
    void PreviousGroup(const QStringList& shownRanges);
    void NextGroup(const QStringList& shownRanges);

    // The names and ranges of the shown rows of the current group (at most kMaxRows).
    QStringList RowNames() const;
    QStringList RowRanges() const;
    // Takes the ranges typed in the shown rows into the current group.
    void StoreRanges(const QStringList& shownRanges);

    // OK: the shown ranges kept, the report made the list's report (and no other list's), the area-definition
    // file written.
    OkResult Ok(const QString& reportPath, const QStringList& shownRanges);
    // Cancel: a file built only for display goes, and the list lets the report go.
    void Cancel();

    const CAuditCorrespondence& Correspondence() const { return m_correspondence; }

private:
    // Rebuilds the current list's file when the report's number of areas no longer agrees with it.
    void FollowReportLayout();
    QStringList ColumnNames() const;
    void ClampGroup();

    CTable* m_pTable;
    QString m_strConfigDir;
    QStringList m_listNames;
    QStringList m_listPaths;
    CAuditCorrespondence m_correspondence;
    int m_nCurrentList = -1;
    int m_nCurrentGroup = 0;
};
