#pragma once
// Requests and results of the editing dialogs and the small information dialogs (tip of the day, log viewer,
// system information, notice, embedded objects): what a caller hands to IAppDialogs and gets back.
#include "model/FormatDialogFields.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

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

// Which keyword to place at the current cell (149): the radio (0 单位名称 ... 5 日, 6 the custom keyword, 7 日期),
// the custom keyword's name and type; after OK the table's kind + 1 (radio + 1, 9 for 日期).
struct SetKeywordFields
{
    int choice = 0;
    QString customName;
    QString typeText;
    int typeIsNumber = 1;
    int kind = 0;
};

// The eight keywords in the order the cancel and offset dialogs list them.
namespace KeywordSlot {
enum : int
{
    UnitName,
    UnitCode,
    Year,
    Quarter,
    Month,
    Day,
    Custom,
    Date,
    Count
};
} // namespace KeywordSlot

// Keywords to remove (419): which the report has and which are ticked.
struct CancelKeywordFields
{
    std::array<bool, KeywordSlot::Count> present{};
    std::array<int, KeywordSlot::Count> remove{};
};

// The keyword values of the current page (200); each field is offered when the report has the keyword.
struct InputKeywordFields
{
    std::array<bool, KeywordSlot::Count> present{};
    int year = 0;
    int quarter = 0;
    int month = 0;
    int day = 0;
    QString unitName;
    QString unitCode;
    int customIsNumber = 1;
    int customNumber = 0;
    QString customText;
    QString customKeywordName; // as the interpreter holds it: "周" and "旬" have ranges of their own
    QString date;
};

// The horizontal display offsets of the keywords in their cells (407), each -300 to 300.
struct KeywordOffsetFields
{
    std::array<bool, KeywordSlot::Count> present{};
    std::array<int, KeywordSlot::Count> offset{};
};

// Setting, changing or cancelling a report's file password (428). The dialog never holds the stored form:
// `proves` tells whether a typed text is the stored password (exactly). After OK `password` is the new one,
// empty when the protection is cancelled.
struct SetFilePasswordFields
{
    bool hasStored = false;
    std::function<bool(const QString& typed)> proves;
    QString password;
};

// The password of a protected report being opened (429).
struct FilePasswordRequest
{
    QString fileName;
};

// A report of the older version (445): 0 convert it, 1 open it read-only.
struct OldVersionFields
{
    int choice = 0;
};

// The read-only settings (130): the seven operations by key, a tick meaning the operation stays allowed, the
// password (shown masked, and only once it was proven) and whether it also serves as the format password.
struct ReadOnlySettingsFields
{
    static constexpr int kOperationCount = 7;
    std::array<QString, kOperationCount> operationNames;
    std::array<bool, kOperationCount> allowed{};
    QString password;
    bool formatPassword = true;
};

// The cells that stay editable under read-only protection (131), as typed: "A1,B2:C5,F6".
struct ReadOnlyCellsFields
{
    QString cellList;
};

// Replacing inside one formula by hand (548): the formula in its own case, the text to find and the replacement
// as the user typed it; after OK the edited formula.
struct FormulaReplaceFields
{
    QString formula;
    QString findText;
    QString replaceText;
};

// The data-file name of an export to other financial software (456): the folder of the set's index file and,
// after OK, the name of the data file in it (".txt" added when typed without a period).
struct ExportFields
{
    QString folder;
    QString fileName;
};

// The report of an exchange set to import (30728): the reports' names and data-file paths and the set's index
// file, which holds the field definitions; after OK the position of the chosen report (its data file exists and
// the definitions were readable).
struct ImportFields
{
    QStringList names;
    QStringList paths;
    QString indexPath;
    int chosen = -1;
};

// The variables the command language has defined (454): names, kinds and values, one position each.
struct VariablesFields
{
    QStringList names;
    QStringList types;
    QStringList values;
};

// The custom menu or the standard one (478): 0 the custom menu of `fileName`, 1 the standard menu.
struct CustomMenuFields
{
    int choice = 0;
    QString fileName;
};
