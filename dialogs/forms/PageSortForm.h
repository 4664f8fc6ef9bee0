#pragma once
// Sort of the table pages by keywords or key cells, or of the variable area's lines (dialog 191 "表页排序"):
// three keys, each ascending or descending (radios 1006/1007, 1008/1009, 1010/1011). A page sort takes its
// keys from the combos 1022, 1012, 1023 (a keyword name or a cell name such as "a1"); a variable-area sort
// from the edits 1000, 1004, 1036 (column letters of a row-variable area, row numbers of a column-variable
// one), the combos hidden. Keys are trimmed; the first key must be given, a third needs a second.
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CPageSortForm : public CDialogForm
{
public:
    static constexpr int kKeyCombos[3] = {1022, 1012, 1023};
    static constexpr int kKeyEdits[3] = {1000, 1004, 1036};
    static constexpr int kAscendingIds[3] = {1006, 1008, 1010};
    static constexpr int kDescendingIds[3] = {1007, 1009, 1011};

    explicit CPageSortForm(PageSortFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    // Reads key `index` from its text: false when the text is not a key of this sort.
    bool ReadPageKey(int index, const QString& text);
    bool ReadLineKey(int index, const QString& text);
    void Refuse(IDialogControls& controls, int messageId, int focusId);

    PageSortFields& m_fields;
};
