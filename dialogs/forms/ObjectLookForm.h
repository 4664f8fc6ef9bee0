#pragma once
// The look of an embedded object (dialog 457 "对象外观"): "透明显示" (1161) and "外边框线" (1162).
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CObjectLookForm : public CDialogForm
{
public:
    static constexpr int kTransparentId = 1161;
    static constexpr int kOuterBorderId = 1162;

    explicit CObjectLookForm(ObjectLookFields& fields) : m_fields(fields) {}
    void Exchange(CFieldExchange& exchange) override;

private:
    ObjectLookFields& m_fields;
};
