#pragma once
// The cell-attributes sheet (32797, caption "单元格属性"): the pages type, font, alignment and border over the
// members of CellAttrFields, the buttons relabelled from the string table and Apply hidden. A page the user
// opens sets its visited flag when it is left or confirmed; pages never opened stay unvisited.
#include "dialogs/base/PropertySheet.h"
#include "dialogs/forms/AlignPageForm.h"
#include "dialogs/forms/DataTypePageForm.h"
#include "dialogs/forms/FontPatternPageForm.h"
#include "dialogs/forms/FramePageForm.h"
#include "model/CellAttrFields.h"

class CCellAttrDlg : public CPropertySheet
{
    Q_OBJECT

public:
    static constexpr int kCaptionId = 63137;

    CCellAttrDlg(CellAttrFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CDataTypePageForm m_typeForm;
    CFontPatternPageForm m_fontForm;
    CAlignPageForm m_alignForm;
    CFramePageForm m_frameForm;
};
