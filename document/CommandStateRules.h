#pragma once
// When the document's editing commands are enabled and when they carry a check mark. The state the rules read
// is taken from the document once per question (DocCommandState); one table holds, for each group of command
// ids, the rule for the enabled state and, where the command has one, the rule for its check mark. Without a
// table the rules leave the command as it looks.
#include <array>
#include <vector>

class CCmdUI;
class CCommandTable;
class CZaqsDoc;

struct DocCommandState
{
    bool hasTable = false;
    bool dataState = false;
    // The read-only protection locks operation k at the current cell: 0 edit cell, 1 modify cell attributes,
    // 2 edit keyword, 3 add row, 4 delete row, 5 add column, 6 delete column.
    std::array<bool, 7> locked{};
    int varKind = 0;   // 0 none, 1 rows, 2 columns
    int varStart = 0;  // 0-based
    int usedLines = 0; // data state: the variable-area lines the current page uses
    int currentRow = 0;
    int currentCol = 0;
    bool keywordPlaced = false;
    bool tickLines = false;
    bool roundingFormulas = false;
    bool auditFormulas = false;
    bool formatPassword = false;
    // The current cell's properties.
    int alignment = 0;
    bool percent = false;
    bool thousands = false;
    bool currency = false;
    int fontStyle = 0;
    // Other commands that share the same state.
    bool reportFileIsRep = false;
    bool editingChart = false;
    bool chartWindowOpen = false;
};

struct CommandStateRule
{
    std::vector<int> ids;
    bool (*enabled)(const DocCommandState&);
    // The check mark (0 or 1); none for a command without one.
    int (*check)(const DocCommandState&) = nullptr;
};

class CCommandStateRules
{
public:
    static const std::vector<CommandStateRule>& Rules();
    // The rule of `ui`'s command applied to `state`: false when no rule names the command.
    [[nodiscard]] static bool Apply(const DocCommandState& state, CCmdUI& ui);
    // The state of `doc` as the rules read it.
    static DocCommandState Read(const CZaqsDoc& doc);
    // The update handler of every id of the rules whose entry in `commands` has none yet.
    static void AddTo(CCommandTable& commands, const CZaqsDoc& doc);
};
