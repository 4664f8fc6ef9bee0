#pragma once
// SUBSTR's arguments (dialog 400 "取子串函数："): the string, and a start position, a length or both, each a
// plain integer.
#include "dialogs/forms/ArgumentForm.h"
#include "dialogs/forms/FunctionCallFields.h"

class CSubstrArgForm : public CArgumentForm
{
public:
    static constexpr int kStringId = 1000;
    static constexpr int kStartId = 1004;
    static constexpr int kLengthId = 1036;

    explicit CSubstrArgForm(SubstrFields& fields) : m_fields(fields) {}

    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    SubstrFields& m_fields;
};
