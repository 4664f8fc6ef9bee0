#pragma once
// The properties of an embedded object (dialog 460 "属性"): name 1164 and data area 1177 read-only, the scale
// 1004 in percent within 0-1000 with spin steps of 1, "相对于原始尺寸" 1166. A step, typing in the scale or a
// click on the box marks a change.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CObjectPropForm : public CDialogForm
{
public:
    static constexpr int kScaleId = 1004;
    static constexpr int kNameId = 1164;
    static constexpr int kRelativeId = 1166;
    static constexpr int kDataAreaId = 1177;
    static constexpr int kMinScale = 0;
    static constexpr int kMaxScale = 1000;

    explicit CObjectPropForm(ObjectPropFields& fields) : m_fields(fields) {}
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    void OnSpin(IDialogControls& controls, int id, int step) override;

private:
    ObjectPropFields& m_fields;
};
