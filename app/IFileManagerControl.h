#pragma once
// The file-manager control the file-manager bar hosts: the calls the program makes on it, and the one way it
// talks back (a file handed to the main window: opened by its extension, or a "pop" path asking for a context
// menu of a kind). Any control that takes these calls may stand in.
#include <QString>

#include <functional>

class QWidget;

class IFileManagerControl
{
public:
    virtual ~IFileManagerControl() = default;

    virtual QWidget* Widget() = 0;
    // The hand-overs before and after initialising.
    virtual void SetWorkDir(const QString& folder) = 0;
    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;
    virtual void Refresh() = 0;
    // Runs a command of the control by number (0 closes it; the context commands are 1..10).
    virtual void RunCommand(int number, const QString& text) = 0;
    // Adds `path` to the favourites; `activeReport` is the path of the report window in front.
    virtual void AddFavourite(const QString& activeReport, const QString& path) = 0;

    // A file handed to the main window: `kind` is the context-menu kind for a path ending in "pop".
    using HandOver = std::function<void(const QString& path, int kind)>;
    virtual void SetHandOver(HandOver handOver) = 0;
};
