/*
 * Connects the area chart dialog to its fields. Init prepares the area text, so it has to run
 * before Exchange loads the edits; OnControl handles the range and type clicks; Confirm parses the
 * area text back before it returns OK.
 */
#include "dialogs/forms/AreaChartForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kWrongAreaId = 62729;
}

// Types 0 and 9 sit outside the run: 1 gives 287 and 8 gives 294, while an unknown type gives 0.
int CAreaChartForm::TypeBitmap(int type)
{
    if (type == 0)
        return 285;
    if (type == 9)
        return 286;
    return type >= 1 && type <= 8 ? 286 + type : 0;
}

void CAreaChartForm::Init(IDialogControls& controls)
{
    m_areaText = AreaName(m_fields.area) + QLatin1Char('@') + QString::number(m_fields.page);
    controls.SetEnabled(kAreaId, false);
    EnableKeywords(controls, m_fields.range == 1);
}

void CAreaChartForm::EnableKeywords(IDialogControls& controls, bool enabled)
{
    for (int id : kKeywordIds)
        controls.SetEnabled(id, enabled);
}

void CAreaChartForm::Exchange(CFieldExchange& exchange)
{
    exchange.Radio({kRowsId, kColumnsId}, m_fields.dataGroup);
    exchange.Text(kTitleId, m_fields.title, kMaxTitleLength);
    exchange.Text(kNameId, m_fields.name, kMaxTitleLength);
    exchange.Text(kXTitleId, m_fields.xTitle, kMaxTitleLength);
    exchange.Text(kYTitleId, m_fields.yTitle, kMaxTitleLength);
    exchange.Text(kAreaId, m_areaText, kMaxAreaLength);
    exchange.Radio({kCurrentPageId, kWholeReportId}, m_fields.range);
    exchange.Radio({kKeywordIds[0], kKeywordIds[1], kKeywordIds[2], kKeywordIds[3], kKeywordIds[4], kKeywordIds[5]},
                   m_fields.keyword);
}

void CAreaChartForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked)
        return;
    if (id == kCurrentPageId || id == kWholeReportId) {
        EnableKeywords(controls, id == kWholeReportId);
        return;
    }
    if (id >= kFirstTypeId && id < kFirstTypeId + kTypeCount) {
        // Exchange carries no chart type, so the click stores it at once: button 1084 gives type
        // 3. All ten buttons are repainted, so the one chosen before is refreshed too.
        m_fields.chartType = id - kFirstTypeId;
        for (int type = 0; type < kTypeCount; ++type)
            controls.Repaint(kFirstTypeId + type);
    }
}

std::optional<int> CAreaChartForm::Confirm(IDialogControls& controls)
{
    // From "B2:D5@1" just "B2:D5" is parsed; the page is not read back. A failed parse leaves
    // m_fields.area as it was, since the result goes to a local first.
    const QString text = controls.Text(kAreaId);
    CellArea area;
    if (!ParseAreaName(text.section(QLatin1Char('@'), 0, 0), area)) {
        controls.Messages().Tell(LoadResString(kWrongAreaId));
        controls.Focus(kAreaId);
        return std::nullopt;
    }
    m_fields.area = area;
    return DialogResult::kOk;
}
