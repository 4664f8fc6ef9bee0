#include "dialogs/forms/FontPatternPageForm.h"

#include "dialogs/forms/CellFormatChoices.h"

namespace {
const QString kSampleText = QStringLiteral("样本Sample");
}

void CFontPatternPageForm::Init(IDialogControls& controls)
{
    controls.SetItems(kFaceId, m_fields.fontNames);
    controls.SetItems(kStyleId, CellFormatChoices::FontStyleTexts());
    controls.SetItems(kSizeId, CellFormatChoices::FontSizeTexts());
    const bool keyword = m_page.keywordCell != 0;
    controls.SetVisible(kKeywordColorId, keyword);
    controls.SetVisible(kKeywordLabelId, keyword);
}

void CFontPatternPageForm::Exchange(CFieldExchange& exchange)
{
    if (exchange.Saving())
        m_page.visited = true;
    exchange.Selection(kFaceId, m_page.face);
    exchange.Selection(kStyleId, m_page.style);
    exchange.Selection(kSizeId, m_page.size);
    exchange.Selection(kForegroundId, m_page.foreground);
    exchange.Selection(kBackgroundId, m_page.background);
    exchange.Selection(kPatternId, m_page.pattern);
    if (m_page.keywordCell)
        exchange.Selection(kKeywordColorId, m_page.keywordColor);
}

void CFontPatternPageForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event == ControlEvent::Changed &&
        (id == kFaceId || id == kStyleId || id == kSizeId || id == kForegroundId || id == kBackgroundId ||
         id == kPatternId))
        controls.Repaint(kSampleId);
}

CellSample CFontPatternPageForm::Sample(IDialogControls& controls)
{
    Save(controls);
    CellSample sample;
    sample.hasFont = m_page.face >= 0 && m_page.size >= 0;
    if (sample.hasFont) {
        sample.face = m_page.face < m_fields.fontNames.size() ? m_fields.fontNames[m_page.face] : QString();
        sample.pixelHeight = CellFormatChoices::SamplePixelHeight(m_page.size);
    }
    sample.style = m_page.style >= 0 ? m_page.style : 0;
    sample.foreground = m_page.foreground >= 0 ? m_page.foreground : 0;
    sample.background = m_page.background >= 0 ? m_page.background : 1;
    sample.pattern = m_page.pattern >= 0 ? m_page.pattern : 0;
    sample.text = kSampleText;
    return sample;
}
