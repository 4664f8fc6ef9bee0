#pragma once
// The zoom of a view (dialog 364 "显示比例"): the percent (edit 1000 with spin 1057) within 30-900; the spin
// steps by 5 and stops at 30 and 900.
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CZoomForm : public CDialogForm
{
public:
    static constexpr int kPercentId = 1000;
    static constexpr int kMin = 30;
    static constexpr int kMax = 900;

    explicit CZoomForm(ZoomFields& fields) : m_fields(fields) {}

    void Exchange(CFieldExchange& exchange) override;
    void OnSpin(IDialogControls& controls, int id, int step) override;

private:
    ZoomFields& m_fields;
};
