#include "dialogs/format/CellAttrDlg.h"

#include "dialogs/format/AlignPage.h"
#include "dialogs/format/DataTypePage.h"
#include "dialogs/format/FontPatternPage.h"
#include "dialogs/format/FramePage.h"
#include "model/StringTable.h"

CCellAttrDlg::CCellAttrDlg(CellAttrFields& fields, IMessageSeam& messages, QWidget* parent)
    : CPropertySheet(LoadResString(kCaptionId), messages, parent), m_typeForm(fields), m_fontForm(fields),
      m_alignForm(fields), m_frameForm(fields)
{
    AddPage(new CDataTypePage(m_typeForm, messages), QStringLiteral("单元类型"));
    AddPage(new CFontPatternPage(m_fontForm, messages), QStringLiteral("字体图案"));
    AddPage(new CAlignPage(m_alignForm, messages), QStringLiteral("对齐"));
    AddPage(new CFramePage(m_frameForm, messages), QStringLiteral("边框"));
    HideApplyButton();
}
