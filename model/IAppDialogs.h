#pragma once
// The modal dialogs of the program that are not the report document's: those of the view, the frames, the
// application shell, the interpreter, the data exchange, the services and the charts. The windows program
// installs its implementation into CGlobalServices (SetAppDialogs); without one every call answers Cancel.
//
// One call per dialog: it takes a request (what the caller hands in) and gives std::optional of the result,
// nullopt for Cancel. Each call has a body that ends in CDialogSeam::Answer, so adding a call breaks no
// implementation. Calls are grouped by the work that adds them; add yours under your group's heading (or a new
// heading of your own at the end) so that two groups never touch the same lines.
#include "model/CellAttrFields.h"
#include "model/ChartDialogFields.h"
#include "model/DialogSeam.h"
#include "model/EditDialogFields.h"
#include "model/FormatDialogFields.h"
#include "model/FormulaToolFields.h"
#include "model/PageSetupFields.h"
#include "model/PasteSpecialFields.h"

#include <QString>
#include <QStringList>

// --- requests and results ---------------------------------------------------------------------------------

// The program's file dialog (open or save) as the document and the commands use it.
struct FileDialogRequest
{
    enum Mode
    {
        Open = 0,
        SaveAs = 3,
        OpenOrName = 4, // " 打开 ", no read-only box: an existing file, or a new name typed

        Export = 5,
        DataCollection = 8,
    };
    int mode = SaveAs;
    QString title;
    QString proposedName;    // the file name (or path) the dialog starts with
    QString filter;          // "text|*.ext|text|*.ext||" as the string table holds it
    QString defaultExtension; // "*.rep"
};

// A password asked with a caption and a prompt (dialog 162); the field hides what is typed.
struct PasswordRequest
{
    QString caption;
    QString prompt;
};

// The data-interface program (509): the interface file the application keeps for it (may be empty).
struct InterfaceProgramRequest
{
    QString interfacePath;
};

// The import from another financial software's set (30728): the reports its index file lists.
struct ImportSetRequest
{
    QString indexPath; // the index file, which also holds the field definitions
    QStringList names;
    QStringList paths; // the data files, one a name
};

class IAppDialogs : public CDialogSeam
{
public:
    // --- application shell: file dialogs (the report document's Save As and page save-as use them)
    // The chosen path, or nullopt.
    virtual std::optional<QString> ChooseFile(const FileDialogRequest& request)
    {
        return Ask<QString>("ChooseFile", request);
    }

    // --- report view and frames
    // The typed password, or nullopt.
    virtual std::optional<QString> AskPassword(const PasswordRequest& request)
    {
        return Ask<QString>("AskPassword", request);
    }
    // The format's read-only settings (130) and the cells editable while read-only (131).
    virtual std::optional<ReadOnlySettingsFields> AskReadOnlySettings(const ReadOnlySettingsFields& fields)
    {
        return Ask<ReadOnlySettingsFields>("AskReadOnlySettings", fields);
    }
    virtual std::optional<ReadOnlyCellsFields> AskReadOnlyCells(const ReadOnlyCellsFields& fields)
    {
        return Ask<ReadOnlyCellsFields>("AskReadOnlyCells", fields);
    }

    // --- typing, printing and page setup

    // --- main frame, options and custom menus
    // The custom menu file or the standard menu (478).
    virtual std::optional<CustomMenuFields> AskCustomMenu(const CustomMenuFields& fields)
    {
        return Ask<CustomMenuFields>("AskCustomMenu", fields);
    }

    // --- editing dialogs
    // The password of a protected report being opened (429): the typed text.
    virtual std::optional<QString> AskFilePassword(const FilePasswordRequest& request)
    {
        return Ask<QString>("AskFilePassword", request);
    }
    // A report of the older version (445): 0 convert, 1 open read-only.
    virtual std::optional<OldVersionFields> AskOldVersion(const OldVersionFields& fields)
    {
        return Ask<OldVersionFields>("AskOldVersion", fields);
    }
    // The variables the command language has defined (454).
    virtual void ShowVariables(const VariablesFields& fields) { Ask<int>("ShowVariables", fields); }
    // The formula and command log (600); it shows and clears the log.
    virtual void ShowLogFile(const LogFileRequest& request) { Ask<int>("ShowLogFile", request); }
    // The tip of the day (107): the settings as the dialog leaves them (also after Esc).
    virtual std::optional<DailyTipFields> ShowDailyTip(const DailyTipFields& fields)
    {
        return Ask<DailyTipFields>("ShowDailyTip", fields);
    }
    // The system information (479); the dialog probes the machine itself.
    virtual void ShowSystemInformation() { Ask<int>("ShowSystemInformation", 0); }
    // A notice (537): the answer and the box, nullopt when it was closed without one.
    virtual std::optional<NoticeFields> AskNotice(const NoticeFields& fields)
    {
        return Ask<NoticeFields>("AskNotice", fields);
    }
    // The look of an embedded object (457).
    virtual std::optional<ObjectLookFields> AskObjectLook(const ObjectLookFields& fields)
    {
        return Ask<ObjectLookFields>("AskObjectLook", fields);
    }
    // The properties of an embedded object (460).
    virtual std::optional<ObjectPropFields> AskObjectProperties(const ObjectPropFields& fields)
    {
        return Ask<ObjectPropFields>("AskObjectProperties", fields);
    }

    // --- formula dialogs and tools
    // The entry of a prompt of `getint` (30725) or `getstr` (30726), checked as the command needs it.
    virtual std::optional<QString> AskPromptEntry(const PromptRequest& request)
    {
        return Ask<QString>("AskPromptEntry", request);
    }
    // The frequently used batch files (481): the path of the file to run.
    virtual std::optional<QString> AskCommonBatchFile() { return Ask<QString>("AskCommonBatchFile", 0); }

    // --- scheduled tasks and the command window

    // --- data exchange
    // The export to another financial software's set (456): the data file's name typed for `folder`, as the
    // dialog checked it ("<name>.txt", new in the folder), or nullopt.
    virtual std::optional<QString> AskExportFileName(const QString& folder)
    {
        return Ask<QString>("AskExportFileName", folder);
    }
    // The report chosen in the import dialog (its index in the request's lists), or nullopt.
    virtual std::optional<int> AskImportFromSet(const ImportSetRequest& request)
    {
        return Ask<int>("AskImportFromSet", request);
    }

    // --- services
    // The data-interface program (509); its result is not used.
    virtual void ShowInterfaceProgram(const InterfaceProgramRequest& request)
    {
        Ask<int>("ShowInterfaceProgram", request);
    }

    // --- charts and embedded objects
    // A chart title (225): the text after OK.
    virtual std::optional<EditTitleFields> AskChartTitle(const EditTitleFields& fields)
    {
        return Ask<EditTitleFields>("AskChartTitle", fields);
    }
    // The data groups of a chart (228).
    virtual std::optional<DataGroupFields> AskDataGroups(const DataGroupFields& fields)
    {
        return Ask<DataGroupFields>("AskDataGroups", fields);
    }
    // The chart to open (229): the chosen entry after OK.
    virtual std::optional<OpenChartFields> AskOpenChart(const OpenChartFields& fields)
    {
        return Ask<OpenChartFields>("AskOpenChart", fields);
    }

    // --- format dialogs (the view's, the main frame's, the exchange's and the chart window's)
    // The cell-attributes sheet (32797): the members of its four pages with their visited flags.
    virtual std::optional<CellAttrFields> AskCellAttributes(const CellAttrFields& fields)
    {
        return Ask<CellAttrFields>("AskCellAttributes", fields);
    }
    // Table size (144).
    virtual std::optional<TableSizeFields> AskTableSize(const TableSizeFields& fields)
    {
        return Ask<TableSizeFields>("AskTableSize", fields);
    }
    // Area chart (264).
    virtual std::optional<AreaChartFields> AskAreaChart(const AreaChartFields& fields)
    {
        return Ask<AreaChartFields>("AskAreaChart", fields);
    }
    // Zoom (364).
    virtual std::optional<ZoomFields> AskZoom(const ZoomFields& fields) { return Ask<ZoomFields>("AskZoom", fields); }
    // Display style (388).
    virtual std::optional<DisplayStyleFields> AskDisplayStyle(const DisplayStyleFields& fields)
    {
        return Ask<DisplayStyleFields>("AskDisplayStyle", fields);
    }
    // The program-wide currency symbol (392).
    virtual std::optional<CurrencySymbolFields> AskCurrencySymbol(const CurrencySymbolFields& fields)
    {
        return Ask<CurrencySymbolFields>("AskCurrencySymbol", fields);
    }
    // The sheets of a workbook to open (538).
    virtual std::optional<PageNumberFields> AskPageNumber(const PageNumberFields& fields)
    {
        return Ask<PageNumberFields>("AskPageNumber", fields);
    }
    // A chart title's font (30724).
    virtual std::optional<TitleFontFields> AskTitleFont(const TitleFontFields& fields)
    {
        return Ask<TitleFontFields>("AskTitleFont", fields);
    }

    // --- report view: printing
    // Page setup (326): the values after OK.
    virtual std::optional<PageSetupValues> AskPageSetup(const PageSetupRequest& request)
    {
        return Ask<PageSetupValues>("AskPageSetup", request);
    }

    // --- report view: clipboard
    // Paste special: the entry chosen.
    virtual std::optional<PasteSpecialFields> AskPasteSpecial(const PasteSpecialFields& fields)
    {
        return Ask<PasteSpecialFields>("AskPasteSpecial", fields);
    }
};

// The dialogs of a program that has no windows: every call answers Cancel.
class CNoAppDialogs : public IAppDialogs
{
};
