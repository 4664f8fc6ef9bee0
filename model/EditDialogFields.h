#pragma once
// Requests and results of the editing dialogs and the small information dialogs (tip of the day, log viewer,
// system information, notice, embedded objects): what a caller hands to IAppDialogs and gets back.
#include "model/FormatDialogFields.h"

#include <QString>
#include <QStringList>

// The formula and command log (600): the log file to show.
struct LogFileRequest
{
    QString path;
};

// The tip of the day (107): the tips file and the settings of the system profile's section "Tip" as they were
// and as the dialog leaves them.
struct DailyTipFields
{
    QString tipsPath;
    int startUp = 0;      // "StartUp": 1 when the tips are not shown at start-up
    qint64 filePos = 0;   // "FilePos": the byte position of the next tip
    QString timeStamp;    // "TimeStamp": the tips file's creation time when it was last read
};

// What the system information (479) shows; the windows side fills the display.
struct SystemInformation
{
    QString computerName;
    QString operatingSystem;
    QString processor;
    quint64 totalMemory = 0;     // bytes
    quint64 availableMemory = 0; // bytes
    int screenWidth = 0;
    int screenHeight = 0;
    quint64 freeDiskSpace = 0;   // bytes of all local disks
};

// A notice (537) with the answer "是" or "否" and the box that keeps the answer for later cases.
struct NoticeFields
{
    QString text;
    int yes = 1;
    int keepAnswer = 0;
};

// The look of an embedded object (457).
struct ObjectLookFields
{
    int transparent = 0;
    int outerBorder = 0;
};

// The properties of an embedded object (460).
struct ObjectPropFields
{
    QString name;
    QString dataArea;
    int scale = 100;          // percent, 0 to 1000
    int relativeToOriginal = 0;
    int changed = 0;          // set by a step, typing in the scale or a click on the box
};

// The find dialog (369): the report's keywords and their values found in its pages, its custom keyword and its
// variable area. The value lists end at "错误" (unit names and numbers) or "0".
struct FindFields
{
    ConditionFields keywords; // flags and values; its condition and join are not used
    QString customKeywordName;
    int customKeywordIsText = 0;
    QStringList customValues;
    int varAreaKind = 0;   // 0 none, 1 variable rows (fields are columns), 2 variable columns (fields are rows)
    int varFieldCount = 0; // at most 20
};
