/*
 * Assembles the attribute sheet from four pages, each given its own form from the CCellAttrForms
 * base and the shared message seam.
 */
#include "dialogs/format/CellAttrDlg.h"

#include "dialogs/format/AlignPage.h"
#include "dialogs/format/DataTypePage.h"
#include "dialogs/format/FontPatternPage.h"
#include "dialogs/format/FramePage.h"
#include "model/StringTable.h"

// CCellAttrForms is the first base, so the forms are already constructed when the pages bind to
// them.
CCellAttrDlg::CCellAttrDlg(CellAttrFields& fields, IMessageSeam& messages, QWidget* parent)
    : CCellAttrForms(fields), CPropertySheet(LoadResString(kCaptionId), messages, parent)
{
    AddPage(new CDataTypePage(typeForm, messages), QStringLiteral("单元类型"));
    AddPage(new CFontPatternPage(fontForm, messages), QStringLiteral("字体图案"));
    AddPage(new CAlignPage(alignForm, messages), QStringLiteral("对齐"));
    AddPage(new CFramePage(frameForm, messages), QStringLiteral("边框"));
    HideApplyButton();
}
