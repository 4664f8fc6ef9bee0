#pragma once
// The modal dialogs that the report document shows. The windows program implements them with its dialogs and
// hands the implementation to the documents (CZaqsDoc::SetDialogs); a document without one answers Cancel.
//
// One call per dialog: it takes a request (what the document hands in) and gives std::optional of the result,
// nullopt for Cancel. Each call has a body that ends in CDialogSeam::Answer, so adding a call breaks no
// implementation, and a test seam overrides Answer alone (tests/fakes/FakeDialogs.h). Calls are grouped by the
// work that adds them; add yours under your group's heading (or a new heading of your own at the end) so that
// two groups never touch the same lines.
#include "document/CalcDialogFields.h"
#include "document/IReplaceTarget.h"
#include "document/PrintSettings.h"
#include "document/RoundingFormulaText.h"
#include "model/DialogSeam.h"
#include "model/EditDialogFields.h"
#include "model/FormatDialogFields.h"
#include "model/FormulaToolFields.h"

#include <QString>

class CTable;

// --- requests and results ---------------------------------------------------------------------------------

// The format password dialog (dialog 162): one password of at most 9 characters.
struct FormatPasswordRequest
{
    QString caption;
    QString prompt;
};

// Page setup (326): the table's twelve values, the margins in whole millimetres; `lastRow` and `lastColumn`
// (0-based) bound the head and foot lines the form accepts.
struct PageSetupFields
{
    PrintSettings settings; // margins in millimetres
    int lastRow = 0;
    int lastColumn = 0;
};

// The data-correspondence dialog (542): the report it works on (not owned).
struct DataMapRequest
{
    CTable* table = nullptr;
};

class IDocDialogs : public CDialogSeam
{
public:
    // --- document core: format design
    // The typed password, or nullopt.
    virtual std::optional<QString> AskFormatPassword(const FormatPasswordRequest& request)
    {
        return Ask<QString>("AskFormatPassword", request);
    }

    // --- editing commands: structure, keywords, sort, lines, delete, fill, formats
    virtual std::optional<PageSetupFields> AskPageSetup(const PageSetupFields& fields)
    {
        return Ask<PageSetupFields>("AskPageSetup", fields);
    }
    // The custom-template wizard (449, 450); it works on the template catalogue itself.
    virtual void ShowCustomTemplateWizard() { Ask<int>("ShowCustomTemplateWizard", 0); }

    // --- calculation, formulas, clipboard, find, consolidation, templates
    // The formula of the selected area (151); shown again with the typed text after a formula was refused.
    virtual std::optional<CellFormulaFields> AskCellFormula(const CellFormulaFields& fields)
    {
        return Ask<CellFormulaFields>("AskCellFormula", fields);
    }
    // The audit formulas (155) and the rounding-balance formula (217).
    virtual std::optional<AuditFormulaFields> AskAuditFormulas(const AuditFormulaFields& fields)
    {
        return Ask<AuditFormulaFields>("AskAuditFormulas", fields);
    }
    virtual std::optional<RoundingFormulaFields> AskRoundingFormulas(const RoundingFormulaFields& fields)
    {
        return Ask<RoundingFormulaFields>("AskRoundingFormulas", fields);
    }
    // The formula list (205): it lists, exports and imports through its source while it is open.
    virtual void ShowFormulaList(const FormulaListRequest& request) { Ask<int>("ShowFormulaList", request); }

    // --- format dialogs
    // Row height (146) and column width (147).
    virtual std::optional<LineSizeFields> AskRowHeight(const LineSizeFields& fields)
    {
        return Ask<LineSizeFields>("AskRowHeight", fields);
    }
    virtual std::optional<LineSizeFields> AskColumnWidth(const LineSizeFields& fields)
    {
        return Ask<LineSizeFields>("AskColumnWidth", fields);
    }
    // Count of lines or pages to append or insert (182).
    virtual std::optional<CountFields> AskCount(const CountFields& fields) { return Ask<CountFields>("AskCount", fields); }
    // Exchange of rows, columns or pages (183).
    virtual std::optional<SwapFields> AskSwap(const SwapFields& fields) { return Ask<SwapFields>("AskSwap", fields); }
    // Deletion of rows, columns or pages, with the condition dialog (184, 175).
    virtual std::optional<DeleteFields> AskDelete(const DeleteFields& fields)
    {
        return Ask<DeleteFields>("AskDelete", fields);
    }
    // Cell style (199).
    virtual std::optional<CellStyleFields> AskCellStyle(const CellStyleFields& fields)
    {
        return Ask<CellStyleFields>("AskCellStyle", fields);
    }
    // Combined cells (189): the chosen operation, CombineCellsRequest::Result.
    virtual std::optional<int> AskCombineCells(const CombineCellsRequest& request)
    {
        return Ask<int>("AskCombineCells", request);
    }
    // A new variable area (190) and its size (393).
    virtual std::optional<VarAreaFields> AskVarArea(const VarAreaFields& fields)
    {
        return Ask<VarAreaFields>("AskVarArea", fields);
    }
    virtual std::optional<ResetVarAreaFields> AskResetVarArea(const ResetVarAreaFields& fields)
    {
        return Ask<ResetVarAreaFields>("AskResetVarArea", fields);
    }
    // A ready-made format (160).
    virtual std::optional<ApplyFormatFields> AskApplyFormat(const ApplyFormatFields& fields)
    {
        return Ask<ApplyFormatFields>("AskApplyFormat", fields);
    }
    // A new format password, typed twice (161).
    virtual std::optional<QString> AskFormatLock(const FormatLockRequest& request)
    {
        return Ask<QString>("AskFormatLock", request);
    }
    // Sorts of pages or of the variable area (191).
    virtual std::optional<PageSortFields> AskPageSort(const PageSortFields& fields)
    {
        return Ask<PageSortFields>("AskPageSort", fields);
    }
    // Lines of an area (145).
    virtual std::optional<AreaLineFields> AskAreaLines(const AreaLineFields& fields)
    {
        return Ask<AreaLineFields>("AskAreaLines", fields);
    }
    // Where to move the current cell (368).
    virtual std::optional<LocateFields> AskLocate(const LocateFields& fields)
    {
        return Ask<LocateFields>("AskLocate", fields);
    }

    // --- editing dialogs: read-only protection, find, replace, keywords, file password, exchange
    // Find (369): it runs its FIND, GFIND and CONTINUE commands itself while it is open.
    virtual void ShowFind(const FindFields& fields) { Ask<int>("ShowFind", fields); }
    // Replace (545): it drives the report's search and replacement itself while it is open.
    virtual void ShowReplace(const ReplaceDialogRequest& request) { Ask<int>("ShowReplace", request); }
    // Replacing inside one formula by hand (548): the edited formula.
    virtual std::optional<QString> AskFormulaReplace(const FormulaReplaceFields& fields)
    {
        return Ask<QString>("AskFormulaReplace", fields);
    }
    // The keyword to place (149).
    virtual std::optional<SetKeywordFields> AskSetKeyword(const SetKeywordFields& fields)
    {
        return Ask<SetKeywordFields>("AskSetKeyword", fields);
    }
    // The keywords to remove (419).
    virtual std::optional<CancelKeywordFields> AskCancelKeyword(const CancelKeywordFields& fields)
    {
        return Ask<CancelKeywordFields>("AskCancelKeyword", fields);
    }
    // The keyword values of the current page (200).
    virtual std::optional<InputKeywordFields> AskInputKeyword(const InputKeywordFields& fields)
    {
        return Ask<InputKeywordFields>("AskInputKeyword", fields);
    }
    // The keywords' display offsets (407).
    virtual std::optional<KeywordOffsetFields> AskKeywordOffset(const KeywordOffsetFields& fields)
    {
        return Ask<KeywordOffsetFields>("AskKeywordOffset", fields);
    }
    // The file password to set, change or cancel (428): the new password, empty to cancel the protection.
    virtual std::optional<QString> AskSetFilePassword(const SetFilePasswordFields& fields)
    {
        return Ask<QString>("AskSetFilePassword", fields);
    }

    // --- formula dialogs and tools

    // --- consolidation client files and services
    // The data correspondence of the audit-office lists (542) over the document's report; true after OK.
    virtual std::optional<bool> ShowDataMap(const DataMapRequest& request)
    {
        return Ask<bool>("ShowDataMap", request);
    }

    // --- charts and embedded objects

    // --- formula tools, templates and consolidation wizards
    // The report template (371): the path of the chosen template.
    virtual std::optional<QString> AskReportTemplate() { return Ask<QString>("AskReportTemplate", 0); }
    // The areas and column titles of the multi-area pivot (442).
    virtual std::optional<MultiAreaPivotFields> AskMultiAreaPivot(const MultiAreaPivotFields& fields)
    {
        return Ask<MultiAreaPivotFields>("AskMultiAreaPivot", fields);
    }
    // The table-page consolidation wizard (496-498) and the variable-area one (501, 506): the fields after
    // "完成".
    virtual std::optional<ConsolidationWizardFields> AskTableConsolidation(const ConsolidationWizardFields& fields)
    {
        return Ask<ConsolidationWizardFields>("AskTableConsolidation", fields);
    }
    virtual std::optional<ConsolidationWizardFields> AskVarAreaConsolidation(const ConsolidationWizardFields& fields)
    {
        return Ask<ConsolidationWizardFields>("AskVarAreaConsolidation", fields);
    }
};

// The dialogs of a document that has no windows: every call answers Cancel.
class CNoDocDialogs : public IDocDialogs
{
};
