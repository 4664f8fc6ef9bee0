#pragma once
// The file choices of the dialogs: what the program's own file dialog is asked and what it answers. A dialog
// never opens a file dialog itself; the Qt dialogs answer through the program's file dialog, tests through a
// script. None installed: every choice is cancelled.
#include <QString>
#include <QStringList>

#include <optional>

struct FileChoiceRequest
{
    bool open = true;          // an open dialog; false: a save dialog
    QString defaultExtension;  // appended to a name typed without one ("rep")
    QString fileName;          // the name the dialog starts with
    QString filter;            // "报表文件 (*.rep)|*.rep|所有文件 (*.*)|*.*|" as the callers write their filters
    int mode = 0;              // the mode of the program's file dialog (0 open ... 9 import)
    QString folder;            // mode 2: the folder to start in
    QString condition;         // mode 8: the collecting condition it shows
    bool multipleFiles = false;
    QString title;             // the dialog's caption; empty: the file dialog's own
};

struct FileChoice
{
    QStringList paths;  // the chosen files (one unless several were asked for)
    QString folder;     // mode 2: the chosen folder
    QString condition;  // mode 8: the condition, trimmed
};

class IFileChoiceSeam
{
public:
    virtual ~IFileChoiceSeam() = default;
    // The user's choice, or nothing when the dialog was cancelled.
    virtual std::optional<FileChoice> ChooseFile(const FileChoiceRequest& request) = 0;
};

// The one file the user chose to open, or nothing when the dialog was cancelled.
inline std::optional<QString> ChooseOneFile(IFileChoiceSeam& files, const FileChoiceRequest& request)
{
    const std::optional<FileChoice> choice = files.ChooseFile(request);
    if (!choice || choice->paths.isEmpty())
        return std::nullopt;
    return choice->paths.front();
}

// The seam while no file dialog exists: every choice is cancelled.
class CNoFileChoices : public IFileChoiceSeam
{
public:
    std::optional<FileChoice> ChooseFile(const FileChoiceRequest&) override { return std::nullopt; }
};
