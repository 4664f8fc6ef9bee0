#pragma once
// What the file manager's context commands do, without a window: which entries a kind of context menu offers,
// and the stand-in's own work on the files (a new folder, a new report, deleting after a question, the
// properties text). Messages and questions go through the program's message seam.
#include <QList>
#include <QString>

#include <functional>

class CFileManagerActions
{
public:
    // The context commands by number (the menu id is kFirstMenuId + number - 1).
    enum Command
    {
        kClose = 0,
        kNewFolder = 1,
        kNewFile = 2,
        kNewCustomFile = 3,
        kRefresh = 4,
        kFavourite = 5,
        kDelete = 6,
        kUseDownloadFolder = 7,
        kRename = 8,
        kProperties = 9,
        kSendMail = 10,
    };
    static constexpr int kFirstMenuId = 48410;
    static constexpr int kLastMenuId = 48419;

    // The kinds of context menu the file manager asks for.
    enum Kind
    {
        kOnFolder = 1,
        kOnEmptyArea = 2,
        kOnFile = 0, // any kind not named below offers the file entries
    };

    struct Entry
    {
        int command;
        QString text;
    };
    // The entries of the context menu of `kind`, in menu order.
    static QList<Entry> EntriesOf(int kind);
    static int MenuIdOf(int command) { return kFirstMenuId + command - 1; }
    static int CommandOfMenuId(int id) { return id - kFirstMenuId + 1; }

    // Writes a new, empty report at `path`; true when it was written. The default writes a fresh report.
    using ReportWriter = std::function<bool(const QString& path)>;
    explicit CFileManagerActions(ReportWriter writer = {});

    // A name in `folder` that is not taken yet: `base` + `extension`, else `base` + "(2)" + `extension`, ...
    static QString FreeName(const QString& folder, const QString& base, const QString& extension);

    // The commands on `target` (a file or folder; a file's commands that make something work in its folder).
    // Each returns the path it made, or an empty text after the message.
    QString NewFolder(const QString& target) const;
    QString NewFile(const QString& target) const;
    // Asks first; true when the file or folder is gone.
    bool Delete(const QString& target) const;
    // The properties of `target` as the message box shows them.
    static QString PropertiesText(const QString& target);

private:
    static QString FolderOf(const QString& target);

    ReportWriter m_writeReport;
};
