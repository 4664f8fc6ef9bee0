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

// The forms of the four pages. The sheet holds them in a base class of its own so that they are made before
// the pages' widgets and outlive them.
struct CCellAttrForms
{
    explicit CCellAttrForms(CellAttrFields& fields) : typeForm(fields), fontForm(fields), alignForm(fields), frameForm(fields) {}

    CDataTypePageForm typeForm;
    CFontPatternPageForm fontForm;
    CAlignPageForm alignForm;
    CFramePageForm frameForm;
};

class CCellAttrDlg : private CCellAttrForms, public CPropertySheet
{
public:
    static constexpr int kCaptionId = 63137;

    CCellAttrDlg(CellAttrFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);
};
