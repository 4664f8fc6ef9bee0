/*
 * Moves font names and option choices between the profile and plain structures the dialog can
 * edit. Load() reads fonts and options, Check() tests the names, and Write() puts both back under
 * the keys they came from. Write() does not call Check(), so the caller has to do that first.
 */
#include "app/OptionsModel.h"

#include "model/ConfigProfile.h"

namespace {

const QString kFontsSection = QStringLiteral("Fonts");

struct OptionEntry
{
    const char* section;
    const char* entry;
};

// The order here is the order of `options`, and so of the groups in the dialog.
constexpr OptionEntry kOptionEntries[] = {
    {"Individualing", "AutoBreakPage"},
    {"Individualing", "PercentVersion"},
    {"Individualing", "Other Product Formula into log file"},
    {"Individualing", "Calculate Error Formula"},
    {"Formula", "OnlyCheckBeforeCalculate"},
    {"FileManager", "PathUser"},
    {"FileSync", "SaveFileToServer"},
    {"ResultSetting", "ShowZeroResult"},
    {"Individualing", "Open default sheet"},
};

QString FontEntry(int number)
{
    return QStringLiteral("Font%1").arg(number);
}

} // namespace

COptionsModel COptionsModel::Load(const CConfigProfile& profile)
{
    COptionsModel model;
    for (int number = 1; number <= kFontCount; ++number) {
        const QString name = profile.GetProfileString(kFontsSection, FontEntry(number));
        // The number is stored with the name because skipped entries leave gaps: if Font2 is
        // empty, the list holds 1 and 3. A name over the limit is skipped too, so Write() leaves
        // its entry alone.
        if (!name.isEmpty() && name.size() <= kMaxFontNameLength)
            model.fonts.push_back({number, name});
    }
    for (const OptionEntry& entry : kOptionEntries) {
        Option option;
        option.section = QString::fromLatin1(entry.section);
        option.entry = QString::fromLatin1(entry.entry);
        option.note = profile.GetProfileNote(option.section, option.entry);
        const int count = profile.GetProfileParameterCount(option.section, option.entry);
        for (int i = 0; i < count; ++i)
            option.choices.push_back(profile.GetProfileParameter(option.section, option.entry, i));
        const int value = profile.GetProfileInt(option.section, option.entry, 0);
        // With 3 parameters the values 0 to 2 are kept, while 3 or a negative value becomes -1.
        option.selected = value >= 0 && value < count ? value : -1;
        model.options.push_back(option);
    }
    return model;
}

// Stops at the first name that is too long: 255 characters pass, 256 do not. An empty name passes.
std::optional<QString> COptionsModel::Check() const
{
    for (const Font& font : fonts) {
        if (font.name.size() > kMaxFontNameLength)
            return QStringLiteral("'%1'字符超长").arg(font.name);
    }
    return std::nullopt;
}

void COptionsModel::Write(CConfigProfile& profile) const
{
    for (const Font& font : fonts)
        profile.SetProfileString(kFontsSection, FontEntry(font.number), font.name);
    for (const Option& option : options)
        profile.SetProfileInt(option.section, option.entry, option.selected < 0 ? 0 : option.selected);
}
