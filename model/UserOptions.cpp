/*
 * Seeds the personal profile from one fixed table of switches and reads two of them back.
 * Constructing the object walks the table once and writes a value, a note and the choice texts for
 * each option. The getters ask the profile again on every call and also leave the result in a
 * public member, which holds -1 until the first call.
 */
#include "model/UserOptions.h"

#include "model/ConfigProfile.h"
#include "model/StringTable.h"

namespace {
// Shared by the table and the getters, so that both address the same profile entry.
const QString kIndividualing = QStringLiteral("Individualing");
const QString kAutoBreakPage = QStringLiteral("AutoBreakPage");
const QString kPercentVersion = QStringLiteral("PercentVersion");
} // namespace

const std::vector<CUserOptions::Option>& CUserOptions::Options()
{
    // Never destroyed: the program-wide services may still register the options from their static destructor.
    static const std::vector<Option>* const options = new std::vector<Option>{
        {kIndividualing, kAutoBreakPage, 1, 63223, {63224, 63225}},
        {kIndividualing, kPercentVersion, 1, 63226, {63227, 63228}},
        {QStringLiteral("Formula"), QStringLiteral("OnlyCheckBeforeCalculate"), 0, 63229, {63230, 63231}},
        {QStringLiteral("FileManager"), QStringLiteral("PathUser"), 1, 63232, {63233, 63234}},
        // The ids of the last two choices run backwards.
        {QStringLiteral("FileSync"), QStringLiteral("SaveFileToServer"), 0, 63283, {63284, 63285, 63321, 63320}},
        {QStringLiteral("ResultSetting"), QStringLiteral("ShowZeroResult"), 0, 63295, {63296, 63297}},
        {kIndividualing, QStringLiteral("Calculate Error Formula"), 1, 63217, {63218, 63219}},
        {kIndividualing, QStringLiteral("Other Product Formula into log file"), 0, 63220, {63221, 63222}},
        {kIndividualing, QStringLiteral("Open default sheet"), 1, 63243, {63244, 63245}},
    };
    return *options;
}

CUserOptions::CUserOptions(CConfigProfile& personalProfile)
    : m_profile(personalProfile)
{
    for (const Option& option : Options())
        Register(option);
}

void CUserOptions::Register(const Option& option)
{
    // Reading before writing keeps a value that is already there; the default only fills a gap.
    const int value = m_profile.GetProfileInt(option.m_strSection, option.m_strEntry, option.m_nDefault);
    m_profile.SetProfileInt(option.m_strSection, option.m_strEntry, value);
    m_profile.SetProfileNote(option.m_strSection, option.m_strEntry, LoadResString(option.m_nNoteId));
    // The index is also the stored value: for ShowZeroResult, 0 goes with text 63296 and 1 with
    // 63297.
    for (int index = 0; index < static_cast<int>(option.m_choiceIds.size()); ++index)
        m_profile.SetProfileParameter(option.m_strSection, option.m_strEntry, index, LoadResString(option.m_choiceIds[index]));
}

int CUserOptions::GetAutoBreakPage()
{
    // The fallback 1 repeats the default in the table, so the two have to change together.
    m_nAutoBreakPage = m_profile.GetProfileInt(kIndividualing, kAutoBreakPage, 1);
    return m_nAutoBreakPage;
}

int CUserOptions::GetPercentVersion()
{
    m_nPercentVersion = m_profile.GetProfileInt(kIndividualing, kPercentVersion, 1);
    return m_nPercentVersion;
}
