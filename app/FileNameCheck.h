#pragma once
// The checks of the program's file dialog (CMyFileDlg) before it closes with a name, without windows: the
// default extension and overwrite question of Save As (mode 3), the moved-aside old file of Save (mode 5), the
// menu file of mode 6 and the collecting command of mode 8. The file system, the open reports and the report
// locks come through IFileNameSystem; messages and questions through the message seam; the collecting command
// through a runner. It also keeps the name's extension in step with the chosen file type.
#include <QString>

#include <functional>
#include <optional>

class IUiHost;

class IFileNameSystem
{
public:
    virtual ~IFileNameSystem() = default;
    virtual bool Exists(const QString& path) const = 0;
    // The report is open in this program.
    virtual bool IsReportOpen(const QString& path) const = 0;
    // The name of the computer that has the report in use, none when nobody has.
    virtual std::optional<QString> LockHolder(const QString& path) const = 0;
    // Renames the file to `hiddenPath`; false when it cannot.
    virtual bool Rename(const QString& path, const QString& hiddenPath) = 0;
};

// The real file system with the program's open tables and report locks.
class CProgramFileSystem : public IFileNameSystem
{
public:
    bool Exists(const QString& path) const override;
    bool IsReportOpen(const QString& path) const override;
    std::optional<QString> LockHolder(const QString& path) const override;
    bool Rename(const QString& path, const QString& hiddenPath) override;
};

class CFileNameCheck
{
public:
    enum Mode
    {
        Open = 0,
        Execute = 1,
        SetFolder = 2,
        SaveAs = 3,
        OpenNoReadOnly = 4,
        Save = 5,
        MenuFile = 6,
        Collect = 7,
        CollectWithCondition = 8,
        Import = 9,
    };

    struct Result
    {
        bool accepted = false;
        QString path;        // the name as accepted (mode 3 and 6 may have added the extension)
        QString movedAside;  // mode 5: where the old file went; the caller removes it after its write succeeded
                             // and puts it back (PutBack) when the write failed
    };

    // Runs a composed command of the command language: -1 when it failed.
    using CommandRunner = std::function<int(const QString& command)>;

    CFileNameCheck(IFileNameSystem& files, IUiHost& ui, CommandRunner runCommand = {});

    // The check of `path` chosen in `mode`; `condition` is mode 8's condition text.
    Result Check(int mode, const QString& path, const QString& condition = QString());

    // Mode 8's command for `path` and a (trimmed, not empty) condition; none for a path that would break it.
    static std::optional<QString> CollectCommand(const QString& path, const QString& condition);
    // Whether `path` may enter a composed command: no double quote, CR or LF.
    static bool IsCommandSafePath(const QString& path);

    // The file name after the file type became `typeText` ("Excel文件(*.xlsx)"): the extension of the type in
    // place of the name's own; an all-files type ("(*.*)") leaves the name alone.
    static QString NameForType(const QString& name, const QString& typeText);

    // Puts a moved-aside file back under its name (the write that replaced it failed); false when it cannot.
    static bool PutBack(const QString& movedAside, const QString& path);

    // The folder every dialog starts in: that of the last accepted name, empty at start.
    static QString RememberedFolder();
    static void SetRememberedFolder(const QString& folder);

private:
    Result CheckSaveAs(QString path);
    Result CheckSave(const QString& path);
    Result CheckMenuFile(QString path);
    Result CheckCollect(const QString& path, const QString& condition);
    Result Accept(const QString& path);

    IFileNameSystem& m_files;
    IUiHost& m_ui;
    CommandRunner m_runCommand;
};
