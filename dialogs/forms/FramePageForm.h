#pragma once
// The border page of the cell-attributes sheet (dialog 505 "边框"): the line list 2021 (the eight line codes,
// code 1 chosen at the start), one button per line that toggles it (2039 left, 2037 right, 2036 top, 2035
// bottom, 2044 and 2046 the rising diagonal "上斜", 2045 and 2047 the falling "下斜", 2040 and 2041 the inner
// horizontal "水平", 2042 and 2043 the inner vertical "垂直"), the buttons 2020 "外边框", 2023 "内框线" and 2024
// "无框线", and the preview 1184. A line whose code differs from the current line takes it, else it goes.
// The current line is the chosen list entry: "无" means no line; with no entry chosen it is the inner
// horizontal line.
#include "dialogs/forms/DialogForm.h"
#include "model/CellAttrFields.h"

#include <array>

class CFramePageForm : public CDialogForm
{
public:
    enum Line
    {
        Left,
        Right,
        Top,
        Bottom,
        Rising,
        Falling,
        InnerHorizontal,
        InnerVertical,
        kLineCount,
    };

    static constexpr int kListId = 2021;
    static constexpr int kPreviewId = 1184;
    static constexpr int kOutlineId = 2020;
    static constexpr int kInnerId = 2023;
    static constexpr int kNoneId = 2024;

    explicit CFramePageForm(CellAttrFields& fields) : m_page(fields.frame) {}

    // The code of each line now (-1 undetermined), in the order of Line.
    const std::array<int, kLineCount>& Lines() const { return m_lines; }
    // The line a button toggles; -1 for another id.
    static int LineOfButton(int id);

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

private:
    int CurrentCode(IDialogControls& controls) const;

    CellAttrFields::FramePage& m_page;
    std::array<int, kLineCount> m_lines{};
};
