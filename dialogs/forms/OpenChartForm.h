#pragma once
// The chart to open (dialog 229 "打开图表"): list 1002 shows the report's chart names in order, the current
// chart's entry chosen when its first ten characters match; OK (or a double-click) gives the chosen entry.
#include "dialogs/forms/DialogForm.h"
#include "model/ChartDialogFields.h"

class COpenChartForm : public CDialogForm
{
public:
    static constexpr int kListId = 1002;
    // Names are compared by their first ten characters.
    static constexpr int kComparedLength = 10;

    explicit COpenChartForm(OpenChartFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    OpenChartFields& m_fields;
};
