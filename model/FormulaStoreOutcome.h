#pragma once
// What storing a checked formula for an area came to.
enum class FormulaStoreOutcome
{
    Stored,
    NotCompiled,  // it does not compile, would close a circular reference, or no formula set could be built
    OutsideTable, // the area cannot be mapped onto stored cells
    Protected,    // the protection keeps the area's first cell, which holds another formula
};
