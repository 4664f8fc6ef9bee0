#pragma once
// What the replace dialog drives: the report document's walk over its cells, the test of the current cell and
// the replacement in it. The dialog decides what to search, the document how.
#include "document/ReportViewTypes.h"

#include <QString>

// One search as the replace dialog asks it.
struct ReplaceRequest
{
    QString findText;
    QString replaceText;
    bool tableStyleCells = false; // the table-style texts (format state)
    bool stringCells = false;     // the page contents (data state)
    bool formulaCells = false;    // the formulas (format state)
    int range = 1;                // 0 all pages, 1 the current page, 2 the selected cells
};

// Where the walk stands: the page and the current cell with the selection around it.
struct ReplacePosition
{
    int page = 0;
    DocSelection selection;

    // The same cell of the same page, whatever the selection.
    bool IsSameCell(const ReplacePosition& other) const
    {
        return page == other.page && selection.active == other.selection.active;
    }
};

class IReplaceTarget;

// The replace dialog's request: the report it searches.
struct ReplaceDialogRequest
{
    IReplaceTarget* target = nullptr;
};

class IReplaceTarget
{
public:
    virtual ~IReplaceTarget() = default;

    virtual bool IsDataState() const = 0;
    // Steps the current cell on to the next match: false when the walk ended without one.
    virtual bool FindNextMatch(const ReplaceRequest& request) = 0;
    // Whether the current cell matches (the view scrolls to it when it does).
    [[nodiscard]] virtual bool MatchCurrentCell(const ReplaceRequest& request) = 0;
    // Replaces in the current cell: true when something was replaced.
    [[nodiscard]] virtual bool ReplaceInCurrentCell(const ReplaceRequest& request) = 0;

    virtual ReplacePosition GetPosition() const = 0;
    // Makes `position` current again and redraws every view.
    virtual void RestorePosition(const ReplacePosition& position) = 0;
};
