#pragma once
// The report template choice (371 "报表模板") and the custom-template wizard's entry dialogs: the industry
// name (451 "定义模板") and one template (452 "模板").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/ReportTemplateForm.h"
#include "dialogs/forms/TemplateEntryForms.h"

class CReportTemplateDlg : public CFormDialog
{
public:
    CReportTemplateDlg(const QString& cataloguePath, QString& resultPath, IMessageSeam& messages,
                       QWidget* parent = nullptr);

private:
    CReportTemplateForm m_form;
};

class CIndustryNameDlg : public CFormDialog
{
public:
    CIndustryNameDlg(IndustryNameFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CIndustryNameForm m_form;
};

class CTemplateEntryDlg : public CFormDialog
{
public:
    CTemplateEntryDlg(TemplateEntryFields& fields, IFileChoiceSeam& files, IMessageSeam& messages,
                      QWidget* parent = nullptr);

private:
    CTemplateEntryForm m_form;
};
