#pragma once
// What the options dialog shows and writes, read from the personal profile: the 16 fonts of the font table
// ("Fonts"/"Font1".."Font16", the empty ones left out) and nine option entries whose note is the group's
// label, whose parameters are its choices and whose integer is the chosen parameter. Window-free.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class CConfigProfile;

class COptionsModel
{
public:
    static constexpr int kFontCount = 16;
    static constexpr int kMaxFontNameLength = 255;

    struct Font
    {
        int number = 0; // 1..16: the entry it came from and goes back to
        QString name;
    };
    struct Option
    {
        QString section;
        QString entry;
        QString note;
        QStringList choices;
        int selected = -1; // -1: none
    };

    static COptionsModel Load(const CConfigProfile& profile);

    // The message that stops OK ("'<name>'字符超长"), none when every font name fits.
    std::optional<QString> Check() const;
    // Each font under its own number; each option's chosen position (0 when none).
    void Write(CConfigProfile& profile) const;

    std::vector<Font> fonts;
    std::vector<Option> options;
};
