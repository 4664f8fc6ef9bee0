#pragma once
// The user-settable switches, kept as entries of the personal profile. Creating the object makes sure every
// option exists there with a value (the user's, or the default), the note the options dialog shows as its
// question and the choices it offers; the value is the 0-based index of the chosen answer.
#include <QString>
#include <vector>

class CConfigProfile;

class CUserOptions
{
public:
    struct Option
    {
        QString m_strSection;
        QString m_strEntry;
        int m_nDefault;
        int m_nNoteId;
        std::vector<int> m_choiceIds; // string ids, value 0 first
    };

    // The options in the order they are registered.
    static const std::vector<Option>& Options();

    explicit CUserOptions(CConfigProfile& personalProfile);
    virtual ~CUserOptions() = default;

    // "Individualing"/"AutoBreakPage", read from the profile on every call.
    int GetAutoBreakPage();
    // "Individualing"/"PercentVersion", read from the profile on every call.
    int GetPercentVersion();

    int m_nAutoBreakPage = -1;
    int m_nPercentVersion = -1;

private:
    void Register(const Option& option);

    CConfigProfile& m_profile;
};
