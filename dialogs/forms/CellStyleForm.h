#pragma once
// Font, colours, pattern and alignment of an area with a live sample (dialog 199 "单元风格"): wrap (check 1001),
// horizontal (radios 1006-1008) and vertical alignment (1009-1011), face (combo 1022, the font-name table
// without repeated names), style (1012), size (1023), foreground (1024), background (1025), pattern (1026);
// the sample is button 104. Every click and choice stores its value at once and renews the sample; an
// attribute the user does not touch keeps its value (-1 stays undetermined).
#include "dialogs/forms/CellSample.h"
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CCellStyleForm : public CDialogForm
{
public:
    static constexpr int kWrapId = 1001;
    static constexpr int kLeftId = 1006;
    static constexpr int kCentreId = 1007;
    static constexpr int kRightId = 1008;
    static constexpr int kTopId = 1009;
    static constexpr int kMiddleId = 1010;
    static constexpr int kBottomId = 1011;
    static constexpr int kFaceId = 1022;
    static constexpr int kStyleId = 1012;
    static constexpr int kSizeId = 1023;
    static constexpr int kForegroundId = 1024;
    static constexpr int kBackgroundId = 1025;
    static constexpr int kPatternId = 1026;
    static constexpr int kSampleId = 104;

    explicit CCellStyleForm(CellStyleFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

    // What the sample shows now.
    CellSample Sample() const;

private:
    CellStyleFields& m_fields;
    QList<int> m_faceIndexes; // the table index of each listed face
};
