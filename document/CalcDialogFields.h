#pragma once
// What the document hands the dialogs of its calculation and formula commands, and what they give back.
#include "document/RoundingFormulaText.h"
#include "model/A1Reference.h"

#include <QString>

class IFormulaListSource;

// The define-formula dialog (151) on the selected area (0-based): the formula the area's first cell has, and
// after OK the text to set.
struct CellFormulaFields
{
    CellArea area;
    QString areaName;
    QString formula;
};

// The audit formula dialog (155): the whole text of the report's audit formulas.
struct AuditFormulaFields
{
    QString text;
};

// The formula list dialog (205) over the report it lists and imports into (not owned).
struct FormulaListRequest
{
    IFormulaListSource* source = nullptr;
    bool formatState = false; // cell formulas are imported only in format state
};

// The texts the formula list dialog shows and the import it starts.
class IFormulaListSource
{
public:
    // Kinds of GetFormulaListText.
    enum ListKind : short
    {
        CellFormulas = 0,
        AuditFormulas = 1,
        RoundingFormulas = 2,
        ExtraFormulas = 3,
    };

    virtual ~IFormulaListSource() = default;
    // 1 with the text of `kind`, 0 without a table.
    virtual int GetFormulaListText(short kind, QString& text) const = 0;
    // Sets the cell formulas of the `let` statements of a batch file.
    virtual void ImportFormulas(const QString& path) = 0;
};
