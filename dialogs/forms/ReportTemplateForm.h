#pragma once
// The report template choice (371 "报表模板"): the industries of the template catalogue in list 1022 and the
// templates of the chosen industry in list 1012; "确认" hands back the chosen template's path.
#include "dialogs/forms/DialogForm.h"

#include <QStringList>

class CReportTemplateForm : public CDialogForm
{
public:
    static constexpr int kIndustryListId = 1022;
    static constexpr int kTemplateListId = 1012;

    CReportTemplateForm(QString cataloguePath, QString& resultPath)
        : m_strCataloguePath(std::move(cataloguePath)), m_resultPath(resultPath)
    {
    }

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    void FillTemplates(IDialogControls& controls);

    QString m_strCataloguePath;
    QString& m_resultPath;
    QStringList m_paths; // parallel to the template list
};
