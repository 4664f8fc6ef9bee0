#pragma once
// The page setup dialog (326 "页面设置"): it shows a CPageSetupForm and forwards the user's actions to it; OK
// closes only when the form accepts its values, otherwise the form's message is shown and the dialog stays.
#include "view/PageSetupForm.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class CPageSetupDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPageSetupDlg(const PageSetupRequest& request, QWidget* parent = nullptr);

    // The values of an accepted dialog.
    const PageSetupValues& Values() const { return m_result; }
    // OK: false (after the form's message) when the values are refused.
    bool TryAccept();

    void accept() override;

private:
    void ReadControls();
    void UpdateRangeEdits();

    CPageSetupForm m_form;
    PageSetupValues m_result;
    QCheckBox* m_pHead = nullptr;
    QCheckBox* m_pFoot = nullptr;
    QLineEdit* m_pHeadFirst = nullptr;
    QLineEdit* m_pHeadLast = nullptr;
    QLineEdit* m_pFootFirst = nullptr;
    QLineEdit* m_pFootLast = nullptr;
    QRadioButton* m_pRows = nullptr;
    QRadioButton* m_pColumns = nullptr;
    QSpinBox* m_pMargins[4] = {nullptr, nullptr, nullptr, nullptr}; // left, right, top, bottom
    QLineEdit* m_pScale = nullptr;
};
