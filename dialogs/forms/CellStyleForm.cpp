/*
 * Fills the cell-style dialog from m_fields, writes the user's clicks and choices straight back
 * into them, and works out from them what the sample shows. Init must run before Exchange and
 * OnControl, since it builds m_faceIndexes, which translates between positions in the face list
 * and indexes in the font-name table. OnControl ends by repainting the sample; Sample replaces
 * undetermined or out-of-range values for drawing without changing the fields.
 */
#include "dialogs/forms/CellStyleForm.h"

#include "dialogs/forms/CellFormatChoices.h"
#include "model/StringTable.h"

namespace {

constexpr int kSampleTextId = 62116;

bool InPalette(int index)
{
    return index >= 0 && index < 16;
}

} // namespace

void CCellStyleForm::Init(IDialogControls& controls)
{
    controls.SetItems(kFaceId, CellFormatChoices::UniqueFontNames(m_fields.fontNames, &m_faceIndexes));
    controls.SetItems(kStyleId, CellFormatChoices::FontStyleTexts());
    controls.SetItems(kSizeId, CellFormatChoices::FontSizeTexts());
    // The third state is offered only when wrap starts out undetermined.
    controls.SetTristate(kWrapId, m_fields.wrap == -1);
}

void CCellStyleForm::Exchange(CFieldExchange& exchange)
{
    // The members follow every click and choice; only their showing is exchanged.
    if (exchange.Saving())
        return;
    // The fields count alignments from 1 and the radios from 0, so 2 (centre) selects position 1.
    // Local copies are enough, because nothing is read back.
    int horizontal = m_fields.horizontal - 1;
    int vertical = m_fields.vertical - 1;
    exchange.Radio({kLeftId, kCentreId, kRightId}, horizontal);
    exchange.Radio({kTopId, kMiddleId, kBottomId}, vertical);
    exchange.Check(kWrapId, m_fields.wrap);
    // The stored index may belong to a repeated name that the list leaves out, so the position is
    // found by name: with the table A, B, A the list holds indexes 0 and 1, and face 2 selects
    // position 0.
    int facePosition = -1;
    if (m_fields.face >= 0 && m_fields.face < m_fields.fontNames.size()) {
        const QString name = m_fields.fontNames[m_fields.face];
        for (int position = 0; position < m_faceIndexes.size(); ++position)
            if (m_fields.fontNames[m_faceIndexes[position]] == name)
                facePosition = position;
    }
    exchange.Selection(kFaceId, facePosition);
    exchange.Selection(kStyleId, m_fields.style);
    exchange.Selection(kSizeId, m_fields.size);
    exchange.Selection(kForegroundId, m_fields.foreground);
    exchange.Selection(kBackgroundId, m_fields.background);
    exchange.Selection(kPatternId, m_fields.pattern);
}

void CCellStyleForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    switch (id) {
    // Relies on the three ids being consecutive and in field order: 1008 - 1006 + 1 = 3, right.
    case kLeftId:
    case kCentreId:
    case kRightId: m_fields.horizontal = id - kLeftId + 1; break;
    case kTopId:
    case kMiddleId:
    case kBottomId: m_fields.vertical = id - kTopId + 1; break;
    case kWrapId: {
        const int state = controls.Value(kWrapId);
        m_fields.wrap = state == 2 ? -1 : state;
        break;
    }
    case kFaceId: {
        const int position = controls.Value(kFaceId);
        m_fields.face = position >= 0 && position < m_faceIndexes.size() ? m_faceIndexes[position] : 0;
        break;
    }
    case kStyleId: m_fields.style = controls.Value(id); break;
    case kSizeId: m_fields.size = controls.Value(id); break;
    case kForegroundId: m_fields.foreground = controls.Value(id); break;
    case kBackgroundId: m_fields.background = controls.Value(id); break;
    case kPatternId:
        m_fields.pattern = controls.Value(id);
        controls.Focus(DialogResult::kOk);
        break;
    default: return;
    }
    (void)event;
    controls.Repaint(kSampleId);
}

CellSample CCellStyleForm::Sample() const
{
    CellSample sample;
    sample.hasFont = true;
    // Index 0 leaves the face empty, which stands for the interface font.
    if (m_fields.face >= 1 && m_fields.face < 16 && m_fields.face < m_fields.fontNames.size())
        sample.face = m_fields.fontNames[m_fields.face];
    sample.pixelHeight = CellFormatChoices::SamplePixelHeight(m_fields.size);
    sample.style = m_fields.style >= 0 && m_fields.style <= 7 ? m_fields.style : 0;
    sample.foreground = InPalette(m_fields.foreground) ? m_fields.foreground : 0;
    sample.background = InPalette(m_fields.background) ? m_fields.background : 1;
    sample.pattern = m_fields.pattern >= 1 && m_fields.pattern <= 3 ? m_fields.pattern : 0;
    // An undetermined alignment is drawn as left and top, not centred as the struct's defaults
    // would have it.
    sample.horizontal = m_fields.horizontal >= 1 && m_fields.horizontal <= 3 ? m_fields.horizontal : 1;
    sample.vertical = m_fields.vertical >= 1 && m_fields.vertical <= 3 ? m_fields.vertical : 1;
    sample.wrap = m_fields.wrap == 1;
    sample.text = LoadResString(kSampleTextId);
    return sample;
}
