#pragma once
// The statistics functions' argument dialog in its three forms: fixed area (212 "固定区统计函数"), variable
// area (213 "可变区统计函数") and solid area (214 "立体区域统计函数"). It shows the format and description of
// the chosen statistic and checks the area as its form requires. "上一步" ends it with 1028.
#include "dialogs/forms/ArgumentForm.h"
#include "dialogs/forms/FunctionCallFields.h"

class CStatAreaForm : public CArgumentForm
{
public:
    static constexpr int kAreaId = 1000;
    static constexpr int kFilterId = 1004;
    static constexpr int kFormatId = 1069;
    static constexpr int kDescriptionId = 104;

    // `form` is a StatisticsForm.
    CStatAreaForm(int form, StatAreaFields& fields) : m_form(form), m_fields(fields) {}

    static int DialogIdOf(int form);
    static QString CaptionOf(int form);
    static QString AreaLabelOf(int form);
    // The string ids of the format and the description of `statistic` (1-7; another value: TOTAL's).
    static int FormatTextId(int form, int statistic);

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    int m_form;
    StatAreaFields& m_fields;
};
