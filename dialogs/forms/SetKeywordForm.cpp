/*
 * Lets the user pick a keyword by radio and, for a custom one, its name and type, and turns the
 * choice into a kind number. Init fills the two combos, Exchange moves the values, and the combos
 * are enabled only while the custom radio is set. Confirm works on the fields, so Exchange must
 * have saved them first.
 */
#include "dialogs/forms/SetKeywordForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kNumberTypeText = 63001; // "数值型"
constexpr int kTextTypeText = 63000;   // "字符型"
constexpr int kSuggestionTexts[] = {62943, 62815, 62944, 62945, 62946};
constexpr int kEmptyNameText = 62898;
constexpr int kTooLongText = 62897;    // "请填入不多于%d个的字符!"
constexpr int kDateKind = 9;

// Characters a name may not hold, each with its message, in the order they are tested.
struct ReservedCharacter
{
    QChar character;
    int textId;
};
// The first match in this order wins: "%#" is refused for its # although the % stands earlier in
// the name.
const ReservedCharacter kReservedCharacters[] = {
    {u'#', 62899},  {u'＃', 62899}, {u'￥', 62901}, {u'％', 62903}, {u'＊', 62905}, {u'~', 62906},
    {u'!', 62907},  {u'@', 62908},  {u'$', 62909},  {u'^', 62910},  {u'&', 62911},  {u'\'', 62912},
    {u'"', 62913},  {u'<', 62914},  {u'>', 62915},  {u'/', 62916},  {u'\\', 62917}, {u'|', 62918},
    {u'%', 62919},  {u'*', 62920},  {u'(', 62921},  {u')', 62922}};
// The built-in keywords' names (单位名称 ... 日) and the refusal of each as a custom name.
constexpr std::pair<int, int> kBuiltInNames[] = {{62036, 62923}, {62035, 62924}, {62037, 62925},
                                                 {62038, 62926}, {62039, 62927}, {62040, 62928}};

QString NumberTypeText()
{
    return LoadResString(kNumberTypeText) + QStringLiteral("(1-30000)");
}
} // namespace

// The position in this list is the value of m_fields.choice: 0 to 5 built-in, 6 custom, 7 date.
// Exchange and Confirm compare with these numbers, so the order must not change.
QList<int> CSetKeywordForm::RadioIds()
{
    return {kFirstRadioId, kFirstRadioId + 1, kFirstRadioId + 2, kFirstRadioId + 3,
            kFirstRadioId + 4, kFirstRadioId + 5, kCustomId, kDateId};
}

std::optional<QString> CSetKeywordForm::NameRefusal(const QString& name)
{
    // The message is the first seven characters of the empty-name text in brackets, then the
    // length text with its %d filled with 29. asprintf reads its format as UTF-8, hence the
    // conversion.
    if (name.size() > kMaxNameLength)
        return QLatin1Char('[') + LoadResString(kEmptyNameText).left(7) + QLatin1Char(']') +
               QString::asprintf(LoadResString(kTooLongText).toUtf8().constData(), kMaxNameLength);
    if (name.isEmpty())
        return LoadResString(kEmptyNameText);
    for (const ReservedCharacter& reserved : kReservedCharacters)
        if (name.contains(reserved.character))
            return LoadResString(reserved.textId);
    // Names are compared whole, so a longer name that merely contains a built-in one passes.
    for (const auto& [nameId, refusalId] : kBuiltInNames)
        if (name == LoadResString(nameId))
            return LoadResString(refusalId);
    return std::nullopt;
}

void CSetKeywordForm::Init(IDialogControls& controls)
{
    controls.SetItems(kTypeId, {NumberTypeText(), LoadResString(kTextTypeText)});
    QStringList suggestions;
    for (const int id : kSuggestionTexts)
        suggestions << LoadResString(id);
    controls.SetItems(kNameId, suggestions);
    controls.SetText(kNameId, m_fields.customName);
    controls.SetValue(kTypeId, m_fields.typeIsNumber ? 0 : 1);
}

void CSetKeywordForm::Exchange(CFieldExchange& exchange)
{
    const QList<int> ids = RadioIds();
    exchange.Radio({ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6], ids[7]}, m_fields.choice);
    // Only saving moves the two texts, since Init shows them; loading just sets whether the combos
    // are enabled.
    if (exchange.Saving()) {
        exchange.Text(kNameId, m_fields.customName);
        exchange.Text(kTypeId, m_fields.typeText);
    } else {
        exchange.Controls().SetEnabled(kNameId, m_fields.choice == 6);
        exchange.Controls().SetEnabled(kTypeId, m_fields.choice == 6);
    }
}

void CSetKeywordForm::ShowCustom(IDialogControls& controls)
{
    const bool custom = controls.Value(kCustomId) == 1;
    controls.SetEnabled(kNameId, custom);
    controls.SetEnabled(kTypeId, custom);
}

void CSetKeywordForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked || !RadioIds().contains(id))
        return;
    ShowCustom(controls);
    if (id == kCustomId) {
        controls.Focus(kTypeId);
        controls.Focus(kNameId);
    }
}

std::optional<int> CSetKeywordForm::Confirm(IDialogControls& controls)
{
    // An empty type counts as text; any other wording than the text type's own counts as number.
    m_fields.typeIsNumber = m_fields.typeText.isEmpty() || m_fields.typeText == LoadResString(kTextTypeText) ? 0 : 1;
    if (m_fields.choice == 6) {
        if (const std::optional<QString> refusal = NameRefusal(m_fields.customName)) {
            controls.Messages().Tell(*refusal);
            controls.Focus(kNameId);
            return std::nullopt;
        }
    }
    // Choices 0 to 6 become kinds 1 to 7, while the date, choice 7, becomes 9 and not 8.
    m_fields.kind = m_fields.choice == 7 ? kDateKind : m_fields.choice + 1;
    return DialogResult::kOk;
}
