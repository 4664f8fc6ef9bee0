#pragma once
// The login fields of a launch string as the login service reads them. Three forms are understood:
//   "-L{f0<TAB>f1<TAB>...<TAB>f8}"   the portal's form, at most nine fields;
//   "|GL|f0|f1|...|f7"                a plain form (clears the GDP mode);
//   "...GDP?f0|f1|...|f7"             the GDP form: the text from four characters after "GDP" (sets it).
// Field 3 is the password: it is handed to the login and never written anywhere.
#include <QString>

#include <array>

class CLaunchFields
{
public:
    static constexpr int kMaxFields = 9;
    enum Field { DataSource, Year, UserId, Password, LoginDate, Server, Language, FileToOpen, Unused };
    enum class GdpMode { Unchanged, Set, Cleared };

    static CLaunchFields Parse(const QString& text);

    const QString& At(Field field) const { return m_fields.at(field); }
    // Field 6, upper-cased.
    QString LanguageCode() const { return m_fields.at(Language).toUpper(); }
    GdpMode Gdp() const { return m_gdp; }
    // The number of fields the text was split into (8 for the plain and GDP forms).
    int FieldCount() const { return m_fieldCount; }

private:
    std::array<QString, kMaxFields> m_fields;
    GdpMode m_gdp = GdpMode::Unchanged;
    int m_fieldCount = 8;
};
