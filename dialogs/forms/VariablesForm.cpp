/*
 * Lists defined variables and shows the kind and value of the chosen one. Init leaves blank names
 * out, so a list row can differ from an array position; m_positions, filled in step with the list,
 * leads ShowChosen from one to the other.
 */
#include "dialogs/forms/VariablesForm.h"

namespace {

QString WithoutLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    return text.mid(start);
}

} // namespace

void CVariablesForm::Init(IDialogControls& controls)
{
    QStringList names;
    // Names "a", " " and "b" give two rows and m_positions {0, 2}, so row 1 shows the kind and
    // value at 2.
    for (int position = 0; position < m_fields.names.size(); ++position) {
        const QString name = WithoutLeadingBlanks(m_fields.names[position]);
        if (name.isEmpty())
            continue;
        names << name;
        m_positions.push_back(position);
    }
    controls.SetItems(kNamesId, names);
    if (!names.isEmpty()) {
        controls.SetValue(kNamesId, 0);
        ShowChosen(controls);
    }
}

void CVariablesForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kNamesId && event == ControlEvent::Changed)
        ShowChosen(controls);
}

void CVariablesForm::ShowChosen(IDialogControls& controls)
{
    const int row = controls.Value(kNamesId);
    if (row < 0 || row >= int(m_positions.size()))
        return;
    const int position = m_positions[size_t(row)];
    // A missing kind leaves both texts as they were; a missing value only empties the value.
    if (position >= m_fields.types.size())
        return;
    controls.SetText(kTypeId, m_fields.types[position]);
    controls.SetText(kValueId, position < m_fields.values.size() ? m_fields.values[position] : QString());
}
