/*
 * Runs find, replace and replace-all over m_target and keeps the options and text histories in the
 * profile. Init restores the controls and Close writes them back; in between, the combos
 * themselves hold the histories. The range is the exception: it lives in m_round and not in the
 * controls. The searching actions check the text lengths, update the history and then hand the
 * target a request built from the controls.
 */
#include "dialogs/forms/ReplaceForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/ConfigProfile.h"
#include "model/StringTable.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kTooLong = 63198;    // "字符超长"
constexpr int kNotFound = 63200;   // "查找完毕，未找到匹配的单元"
constexpr int kReplaced = 63201;   // "替换完毕"
constexpr int kNothingDone = 63204; // "没有可以替换的单元"

const QString kSection = QStringLiteral("findreplace");
const QString kStateEntry = QStringLiteral("nData");
const QString kFormulaCellEntry = QStringLiteral("FormulaCell");
const QString kFormulaInEntry = QStringLiteral("FormulaIn");
const QString kSampleEntry = QStringLiteral("Sample");
const QString kStringCellEntry = QStringLiteral("StringCell");
const QString kRoundEntry = QStringLiteral("Round");
const QString kCountEntry = QStringLiteral("count");

// The history section and the last-text entry of each combo.
QString HistorySection(int id)
{
    return id == CReplaceForm::kFindId ? QStringLiteral("find") : QStringLiteral("replace");
}

// The position in this list is the range value kept in m_round: 0 all pages, 1 current page, 2
// selection.
constexpr int kRangeIds[] = {CReplaceForm::kAllPagesId, CReplaceForm::kCurrentPageId, CReplaceForm::kSelectionId};

} // namespace

CReplaceForm::Settings CReplaceForm::LoadSettings() const
{
    const bool dataState = m_target.IsDataState();
    Settings settings;
    // The defaults are opposite in the two states: table-style cells are ticked in the format
    // state, string cells in the data state.
    settings.sample = dataState ? 0 : 1;
    settings.stringCell = dataState ? 1 : 0;
    // Options saved in the other state are dropped, since they would not fit the boxes enabled
    // now. A missing entry reads as -1, which equals neither state, so the defaults hold then too.
    if (m_profile.GetProfileInt(kSection, kStateEntry, -1) != (dataState ? 1 : 0))
        return settings;
    settings.formulaCell = m_profile.GetProfileInt(kSection, kFormulaCellEntry, settings.formulaCell);
    settings.formulaIn = m_profile.GetProfileInt(kSection, kFormulaInEntry, settings.formulaIn);
    settings.sample = m_profile.GetProfileInt(kSection, kSampleEntry, settings.sample);
    settings.stringCell = m_profile.GetProfileInt(kSection, kStringCellEntry, settings.stringCell);
    settings.round = m_profile.GetProfileInt(kSection, kRoundEntry, settings.round);
    return settings;
}

void CReplaceForm::ShowStates(IDialogControls& controls, const Settings& settings)
{
    const bool dataState = m_target.IsDataState();
    controls.SetValue(kFormulaCellsId, settings.formulaCell ? 1 : 0);
    controls.SetValue(kFormulaInId, settings.formulaIn ? 1 : 0);
    controls.SetValue(kTableStyleId, settings.sample ? 1 : 0);
    controls.SetValue(kStringCellsId, settings.stringCell ? 1 : 0);
    controls.SetEnabled(kTableStyleId, !dataState);
    controls.SetEnabled(kFormulaCellsId, !dataState);
    // This box depends on the formula-cells box, so it is enabled only while that one is ticked.
    controls.SetEnabled(kFormulaInId, !dataState && settings.formulaCell != 0);
    controls.SetEnabled(kAllPagesId, dataState);
    // The user cannot change this box; it only shows the value from the settings.
    controls.SetEnabled(kStringCellsId, false);
    // A stored range outside 0 to 2 falls back to the current page, so one radio is set in every
    // case.
    m_round = settings.round >= 0 && settings.round <= 2 ? settings.round : 1;
    for (int range = 0; range < 3; ++range)
        controls.SetValue(kRangeIds[range], range == m_round ? 1 : 0);
}

void CReplaceForm::Init(IDialogControls& controls)
{
    ShowStates(controls, LoadSettings());
    for (const int id : {kFindId, kReplaceId}) {
        const QString section = HistorySection(id);
        QStringList history;
        const int count = m_profile.GetProfileInt(section, kCountEntry, 0);
        // The stored count is not relied on alone: a larger one is cut to kHistorySize, and a
        // negative one reads nothing.
        for (int index = 0; index < count && index < kHistorySize; ++index)
            history << m_profile.GetProfileString(section, QString::number(index));
        controls.SetItems(id, history);
        controls.SetText(id, m_profile.GetProfileString(kSection, section));
    }
}

void CReplaceForm::Close(IDialogControls& controls)
{
    for (const int id : {kFindId, kReplaceId}) {
        const QString section = HistorySection(id);
        const QStringList history = controls.Items(id);
        // Init reads only as many entries as this count says, so entries left over from a longer
        // history need not be erased.
        m_profile.SetProfileInt(section, kCountEntry, int(history.size()));
        for (int index = 0; index < history.size(); ++index)
            m_profile.SetProfileString(section, QString::number(index), history[index]);
        m_profile.SetProfileString(kSection, section, controls.Text(id));
    }
    m_profile.SetProfileInt(kSection, kStateEntry, m_target.IsDataState() ? 1 : 0);
    m_profile.SetProfileInt(kSection, kFormulaCellEntry, controls.Value(kFormulaCellsId));
    m_profile.SetProfileInt(kSection, kFormulaInEntry, controls.Value(kFormulaInId));
    m_profile.SetProfileInt(kSection, kSampleEntry, controls.Value(kTableStyleId));
    m_profile.SetProfileInt(kSection, kStringCellEntry, controls.Value(kStringCellsId));
    m_profile.SetProfileInt(kSection, kRoundEntry, m_round);
}

void CReplaceForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked)
        return;
    switch (id) {
    case kFindNextId:
        FindNext(controls);
        break;
    case kReplaceOneId:
        ReplaceOne(controls);
        break;
    case kReplaceAllId:
        ReplaceAll(controls);
        break;
    case kFormulaCellsId:
        // Unticking formula cells also clears the dependent box, which is then disabled and could
        // not be cleared by hand.
        if (controls.Value(kFormulaCellsId) == 0)
            controls.SetValue(kFormulaInId, 0);
        controls.SetEnabled(kFormulaInId, controls.Value(kFormulaCellsId) != 0);
        break;
    case kAllPagesId:
    case kCurrentPageId:
    case kSelectionId:
        // Needs the three radio ids to be consecutive in this order, so that the difference gives
        // 0, 1 or 2.
        m_round = id - kAllPagesId;
        break;
    case kFormulaInId:
        // Written at once and not just in Close, because RefreshFormulaIn reads this box back from
        // the profile after a replacement and would otherwise undo the click.
        m_profile.SetProfileInt(kSection, kFormulaInEntry, controls.Value(kFormulaInId) ? 1 : 0);
        break;
    default:
        break;
    }
}

// Reads the controls anew on each call. The formula-in box is not part of the request; that
// setting is passed on through the profile.
ReplaceRequest CReplaceForm::Request(IDialogControls& controls) const
{
    ReplaceRequest request;
    request.findText = controls.Text(kFindId);
    request.replaceText = controls.Text(kReplaceId);
    request.tableStyleCells = controls.Value(kTableStyleId) != 0;
    request.stringCells = controls.Value(kStringCellsId) != 0;
    request.formulaCells = controls.Value(kFormulaCellsId) != 0;
    request.range = m_round;
    return request;
}

bool CReplaceForm::TextsFit(IDialogControls& controls, bool withReplacement)
{
    // A text of exactly kMaxTextLength still fits. The replacement is checked only when it will be
    // used, so an overlong one does not block a plain search.
    const bool fits = controls.Text(kFindId).size() <= kMaxTextLength &&
                      (!withReplacement || controls.Text(kReplaceId).size() <= kMaxTextLength);
    if (!fits)
        controls.Messages().Tell(LoadResString(kTooLong));
    return fits;
}

void CReplaceForm::AddToHistory(IDialogControls& controls, int id)
{
    const QString text = controls.Text(id).trimmed();
    QStringList history = controls.Items(id);
    // Texts are compared after trimming, so " abc " is not added when "abc" is already listed.
    if (text.isEmpty() || history.contains(text))
        return;
    // The oldest entry stands first and makes room for the new one at the end.
    if (history.size() >= kHistorySize)
        history.removeFirst();
    history << text;
    // The text is saved before the items are replaced and put back afterwards, so the field keeps
    // what was typed, blanks included.
    const QString typed = controls.Text(id);
    controls.SetItems(id, history);
    controls.SetText(id, typed);
}

void CReplaceForm::RefreshFormulaIn(IDialogControls& controls)
{
    // The formula dialog may have changed the setting while the document replaced.
    controls.SetValue(kFormulaInId, m_profile.GetProfileInt(kSection, kFormulaInEntry, 0) ? 1 : 0);
}

void CReplaceForm::FindNext(IDialogControls& controls)
{
    if (!TextsFit(controls, false))
        return;
    AddToHistory(controls, kFindId);
    if (!m_target.FindNextMatch(Request(controls)))
        controls.Messages().Tell(LoadResString(kNotFound));
}

void CReplaceForm::ReplaceOne(IDialogControls& controls)
{
    if (!TextsFit(controls, true))
        return;
    AddToHistory(controls, kFindId);
    AddToHistory(controls, kReplaceId);
    const ReplaceRequest request = Request(controls);
    // Replace steps on whether this cell took the text or not; a write that failed has been shown by the document.
    if (m_target.MatchCurrentCell(request))
        (void)m_target.ReplaceInCurrentCell(request);
    // The result is ignored, so unlike in FindNext no message appears when there is no further
    // match.
    m_target.FindNextMatch(request);
    RefreshFormulaIn(controls);
}

void CReplaceForm::ReplaceAll(IDialogControls& controls)
{
    if (!TextsFit(controls, true))
        return;
    AddToHistory(controls, kFindId);
    AddToHistory(controls, kReplaceId);
    // One request serves the whole run, so later changes to the controls do not affect it.
    const ReplaceRequest request = Request(controls);
    const ReplacePosition start = m_target.GetPosition();
    std::vector<ReplacePosition> visited;
    int replaced = 0;
    // The search moves on from the current cell, so that cell is handled before the walk starts.
    if (m_target.MatchCurrentCell(request) && m_target.ReplaceInCurrentCell(request)) {
        visited.push_back(m_target.GetPosition());
        ++replaced;
    }
    // Ends when nothing matches any more or when a visited cell comes up again. The second test is
    // needed because a cell may still match after its replacement. With matches in A1, B2 and C3,
    // starting at A1, the walk visits B2 and C3 and stops on meeting A1, with three replaced if
    // the writes succeed.
    while (m_target.FindNextMatch(request)) {
        const ReplacePosition here = m_target.GetPosition();
        // Back at a cell already visited: the walk went round.
        if (std::any_of(visited.begin(), visited.end(), [&](const ReplacePosition& seen) { return seen.IsSameCell(here); }))
            break;
        // Recorded before the write, so a cell that refuses the text also counts as visited and
        // cannot keep the loop running.
        visited.push_back(here);
        if (m_target.ReplaceInCurrentCell(request))
            ++replaced;
        RefreshFormulaIn(controls);
    }
    // Returns to the starting cell before the message is shown. The message for nothing done also
    // appears when cells matched but no write succeeded.
    m_target.RestorePosition(start);
    controls.Messages().Tell(LoadResString(replaced > 0 ? kReplaced : kNothingDone));
}
