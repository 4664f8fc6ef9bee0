/*
 * Collects the arguments for a dictionary-based read, narrowing from system to table to field.
 * Init fills the account sets and systems and then runs the system handler itself; later changes
 * of a list renew the lists below it. Users see definitions, while the dictionary is asked for
 * fields by table name, so m_tableNames links the two for the current system. Each dictionary
 * access passes through Guarded. Confirm reads the controls directly and writes the fields only
 * when the required choices are present.
 */
#include "dialogs/forms/DbSqlForm.h"

#include "dialogs/forms/ErpDictionary.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

#include <exception>
#include <stdexcept>

namespace {
constexpr int kAccountSetFormatId = 62242;
constexpr int kDictionaryFailureId = 62243;
constexpr int kNoTableId = 62244;
constexpr int kNoFieldId = 62245;
constexpr int kProgramCaptionId = 57344;

QString AccountSetText(const LoginAccountSet& accountSet)
{
    // The year goes in first: the number is the user's text and is never scanned for a placeholder.
    QString text = LoadResString(kAccountSetFormatId);
    text.replace(QStringLiteral("%i"), QString::number(accountSet.year));
    // Only the first placeholder is replaced, so a %s inside the number itself stays as text.
    // Without a placeholder the number is left out.
    const qsizetype at = text.indexOf(QStringLiteral("%s"));
    if (at >= 0)
        text.replace(at, 2, accountSet.number);
    return text;
}

QStringList Sorted(QStringList items)
{
    items.sort();
    return items;
}
} // namespace

// Turns a missing dictionary and any standard exception into the same message. Whatever `read`
// collected before the exception stays with the caller, so a list may be filled in part.
template <class Read>
bool CDbSqlForm::Guarded(IDialogControls& controls, Read read)
{
    try {
        if (!m_dictionary)
            throw std::runtime_error("no report dictionary");
        read(*m_dictionary);
        return true;
    } catch (const std::exception&) {
        controls.Messages().Tell(LoadResString(kDictionaryFailureId), LoadResString(kProgramCaptionId));
        return false;
    }
}

void CDbSqlForm::Init(IDialogControls& controls)
{
    QStringList accountSets;
    // An empty provider counts as a login without account sets.
    const std::vector<LoginAccountSet> loginSets = m_accountSets ? m_accountSets() : std::vector<LoginAccountSet>{};
    // Prepending reverses the order: sets A, B, C are listed as C, B, A, and the last one given is
    // preselected.
    for (const LoginAccountSet& accountSet : loginSets)
        accountSets.prepend(AccountSetText(accountSet));
    controls.SetItems(kAccountSetId, accountSets);
    controls.SetValue(kAccountSetId, accountSets.isEmpty() ? -1 : 0);
    QStringList systems;
    Guarded(controls, [&](IErpDictionary& dictionary) {
        for (const DictionarySystem& system : dictionary.Systems())
            systems << system.name;
    });
    controls.SetItems(kSystemId, Sorted(systems));
    // The selection must stand before OnSystemChanged runs below, since that method reads the
    // system from the control.
    controls.SetValue(kSystemId, systems.isEmpty() ? -1 : 0);
    controls.SetText(kRecordId, m_fields.record);
    controls.SetText(kConditionId, m_fields.condition);
    OnSystemChanged(controls);
}

void CDbSqlForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kSystemId && event == ControlEvent::Changed)
        OnSystemChanged(controls);
    else if (id == kTableId && event == ControlEvent::Changed)
        OnTableChanged(controls);
    else
        CArgumentForm::OnControl(controls, id, event);
}

void CDbSqlForm::OnSystemChanged(IDialogControls& controls)
{
    // The names belong to the previous system; kept, they could give a definition the wrong table.
    m_tableNames.clear();
    controls.SetItems(kTableId, {});
    controls.SetItems(kFieldId, {});
    const QString system = controls.Text(kSystemId);
    if (system.isEmpty())
        return;
    QStringList definitions;
    Guarded(controls, [&](IErpDictionary& dictionary) {
        for (const DictionaryTable& table : dictionary.TablesOfSystem(system)) {
            // A table without a definition could not be shown or chosen, so it is skipped.
            if (table.definition.isEmpty())
                continue;
            definitions << table.definition;
            // If two tables share a definition, the later name replaces the earlier one in the
            // hash.
            m_tableNames.insert(table.definition, table.tableName);
        }
    });
    controls.SetItems(kTableId, Sorted(definitions));
}

void CDbSqlForm::OnTableChanged(IDialogControls& controls)
{
    controls.SetItems(kFieldId, {});
    const QString definition = controls.Text(kTableId);
    if (definition.isEmpty())
        return;
    QStringList fields;
    Guarded(controls, [&](IErpDictionary& dictionary) {
        // The name stored for the chosen system takes precedence; the dictionary's own answer
        // serves for a definition that the hash lacks.
        const QString name = m_tableNames.value(definition, dictionary.TableNameOf(definition));
        for (const DictionaryField& field : dictionary.FieldsOfTable(name))
            fields << field.definition;
    });
    controls.SetItems(kFieldId, Sorted(fields));
}

std::optional<int> CDbSqlForm::Confirm(IDialogControls& controls)
{
    const QString table = controls.Text(kTableId);
    const QString field = controls.Text(kFieldId);
    // The table is checked before the field, because the field list depends on it. After a refusal
    // no field has been changed.
    if ((table.isEmpty() && Refuse(controls, kNoTableId, kTableId))
        || (field.isEmpty() && Refuse(controls, kNoFieldId, kFieldId)))
        return std::nullopt;
    m_fields.source = controls.Text(kAccountSetId);
    // Brackets are added here, so a definition abc is stored as [abc]. The lists hold the bare
    // text that the dictionary lookups need.
    m_fields.table = u'[' + table + u']';
    m_fields.field = u'[' + field + u']';
    // Record and condition are taken as they stand, even when empty.
    m_fields.record = controls.Text(kRecordId);
    m_fields.condition = controls.Text(kConditionId);
    return DialogResult::kOk;
}
