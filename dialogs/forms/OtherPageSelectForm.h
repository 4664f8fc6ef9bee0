#pragma once
// Values of another page of this table (dialog 219 "本表他页取数函数"): the area and the page condition. The
// wizard holds it but never shows it, so its fields stay empty in the composed call.
#include "dialogs/forms/ArgumentForm.h"
#include "dialogs/forms/FunctionCallFields.h"

class COtherPageSelectForm : public CArgumentForm
{
public:
    static constexpr int kAreaId = 1000;
    static constexpr int kPageConditionId = 1004;

    explicit COtherPageSelectForm(OtherPageFields& fields) : m_fields(fields) {}

    void Exchange(CFieldExchange& exchange) override;

private:
    OtherPageFields& m_fields;
};
