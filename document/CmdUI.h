#pragma once
// The state of one menu item or toolbar button while the program asks the command targets about it at idle
// time: enabled, check mark and text. It starts from the state the item shows now; an update handler that does
// not touch a part leaves that part as it was.
#include <QString>

class CCmdUI
{
public:
    explicit CCmdUI(int id, bool enabled = true, int check = 0, const QString& text = QString())
        : m_nId(id), m_bEnabled(enabled), m_nCheck(check), m_strText(text)
    {
    }

    int Id() const { return m_nId; }

    void Enable(bool on = true)
    {
        m_bEnabled = on;
        m_bEnableChanged = true;
    }
    // 0 no check mark, 1 checked, 2 indeterminate.
    void SetCheck(int check = 1)
    {
        m_nCheck = check;
        m_bCheckChanged = true;
    }
    void SetText(const QString& text)
    {
        m_strText = text;
        m_bTextChanged = true;
    }

    bool IsEnabled() const { return m_bEnabled; }
    int Check() const { return m_nCheck; }
    const QString& Text() const { return m_strText; }
    bool EnableChanged() const { return m_bEnableChanged; }
    bool CheckChanged() const { return m_bCheckChanged; }
    bool TextChanged() const { return m_bTextChanged; }

private:
    int m_nId;
    bool m_bEnabled;
    int m_nCheck;
    QString m_strText;
    bool m_bEnableChanged = false;
    bool m_bCheckChanged = false;
    bool m_bTextChanged = false;
};
