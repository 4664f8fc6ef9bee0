#pragma once
// The interface file of the data-interface program: the period of the run, the paths of its other files, the
// account-set choices ([InterCS]), the value options ([ReportSoft]) and the indicators wanted (one section per
// indicator, in order, up to a section "end"). Files without a byte-order mark are read as code page 936.
#include <QString>
#include <QStringList>

struct InterfaceDate
{
    int year = 1999;
    int month = 1;
    int day = 1;

    // "year-month-day"; an empty or malformed text gives 1999-01-01.
    static InterfaceDate Parse(const QString& text);
    // "YYYY-MM-DD".
    QString ToText() const;
};

// Account direction of KM_FX.
enum class AccountDirection { None, Debit, Credit };

struct InterfaceFileSettings
{
    QString path;
    InterfaceDate start;
    InterfaceDate end;
    QString indicatorLibrary; // CWZBK_File
    QString formulaLibrary;   // the user's chosen library (CWGSK_Dir)
    QString resultLibrary;    // CWSJK_File
    QString logFile;          // Log_File
    QString accountSet;       // ZT_NO
    int accountYear = 0;      // KJ_ND, the end year when not given
    AccountDirection direction = AccountDirection::None;
    QString periodText;       // "全年", "月" or "日"

    // The paths of the four files that are not given, as the texts of the message ("财务指标库," ...).
    QStringList MissingItems() const;
};

// The value options of [ReportSoft].
struct ReportSoftOptions
{
    int decimals = 2;           // 0 to 8
    int divisor = 1;            // at least 1
    QString unitName;           // "元" unless MoneyUnit names a unit
    bool unitNamed = false;     // MoneyUnit was a unit name, not a divisor
    int merge = 0;              // 0 or 1
    QString corp;               // RCorp
    QString version;            // RVersion

    // The MoneyUnit text written to the result library.
    QString MoneyUnitText() const { return unitNamed ? unitName : QString::number(divisor); }
};

class CInterfaceFile
{
public:
    // Reads [InterCS] of `path`; the formula library comes from the user's choice, not from the file.
    static InterfaceFileSettings ReadSettings(const QString& path, const QString& formulaLibrary);
    static ReportSoftOptions ReadOptions(const QString& path);
    // The indicator codes in file order (lower case): every section line up to the one named "end", except the
    // sections of the file's own settings.
    static QStringList ReadIndicatorCodes(const QString& path);
    // ZT_NO is put into commands: letters and digits only, at most 10.
    static bool IsValidAccountSet(const QString& accountSet);
};
