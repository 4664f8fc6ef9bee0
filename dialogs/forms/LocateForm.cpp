/*
 * Edits a page, a row and a column, with the column shown as letters but stored as a number
 * counted from 1. Exchange moves the values, and Confirm converts the letters afterwards.
 */
#include "dialogs/forms/LocateForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kWrongColumnId = 62228;
}

void CLocateForm::Exchange(CFieldExchange& exchange)
{
    // The letters are derived from the number only on the way to the dialog.
    if (!exchange.Saving())
        m_columnText = ColumnLetters(m_fields.column);
    exchange.Integer(kPageId, m_fields.page, 1, 99999);
    exchange.Integer(kRowId, m_fields.row, 1, 9999);
    exchange.Text(kColumnId, m_columnText);
}

std::optional<int> CLocateForm::Confirm(IDialogControls& controls)
{
    int column0 = 0;
    if (!ColumnLettersToIndex(m_columnText, column0)) {
        controls.Messages().Tell(LoadResString(kWrongColumnId));
        controls.Focus(kColumnId);
        return std::nullopt;
    }
    // The converted index counts from 0, so "C" gives 2 and is stored as 3; refused letters leave
    // the old column in place.
    m_fields.column = column0 + 1;
    return DialogResult::kOk;
}
