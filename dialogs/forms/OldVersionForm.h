#pragma once
// A report of the older version (dialog 445 "旧版本文件"): convert it (radio 1006 "版本转换", the default) or
// open it read-only (1007 "只读打开").
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class COldVersionForm : public CDialogForm
{
public:
    static constexpr int kConvertId = 1006;
    static constexpr int kReadOnlyId = 1007;

    explicit COldVersionForm(OldVersionFields& fields) : m_fields(fields) {}

    void Exchange(CFieldExchange& exchange) override { exchange.Radio({kConvertId, kReadOnlyId}, m_fields.choice); }

private:
    OldVersionFields& m_fields;
};
