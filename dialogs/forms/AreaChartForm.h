#pragma once
// A chart of the selected area (dialog 264 "区域作图"): data by rows or columns (radios 1007 "行", 1006 "列"),
// the chart's title (edit 1070), name (1080), X and Y titles (1071, 1072), each at most 255 characters; the
// area and page as text (disabled edit 1000, "B2:D5@1"); the range (radios 1008 "当前表页", 1009 "整个报表")
// and, for the whole report, the identifying keyword (radios 1010, 1011, 1093-1096); the chart type 0-9
// (buttons 1081-1090). OK reads the area back from the text before "@" (62729 when it is not one).
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CAreaChartForm : public CDialogForm
{
public:
    static constexpr int kRowsId = 1007;
    static constexpr int kColumnsId = 1006;
    static constexpr int kTitleId = 1070;
    static constexpr int kNameId = 1080;
    static constexpr int kXTitleId = 1071;
    static constexpr int kYTitleId = 1072;
    static constexpr int kAreaId = 1000;
    static constexpr int kCurrentPageId = 1008;
    static constexpr int kWholeReportId = 1009;
    static constexpr int kKeywordIds[6] = {1010, 1011, 1093, 1094, 1095, 1096};
    static constexpr int kFirstTypeId = 1081;
    static constexpr int kTypeCount = 10;
    static constexpr int kMaxTitleLength = 255;
    static constexpr int kMaxAreaLength = 15;

    explicit CAreaChartForm(AreaChartFields& fields) : m_fields(fields) {}

    // The bitmap of chart type 0-9: 285, 287-294, 286.
    static int TypeBitmap(int type);
    int ChosenType() const { return m_fields.chartType; }

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    void EnableKeywords(IDialogControls& controls, bool enabled);

    AreaChartFields& m_fields;
    QString m_areaText;
};
