#pragma once
// What the document hands the dialogs of its calculation and formula commands, and what they give back.
#include "document/RoundingFormulaText.h"
#include "model/A1Reference.h"

#include <QString>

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
