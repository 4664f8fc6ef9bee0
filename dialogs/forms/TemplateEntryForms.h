#pragma once
// The two entry dialogs of the custom-template wizard: the industry name (451 "定义模板": edit 1145 under the
// label 1148) and one template (452 "模板": name 1000, path 1001, "浏览" 1152).
#include "dialogs/forms/DialogForm.h"

#include <QStringList>

class IFileChoiceSeam;

struct IndustryNameFields
{
    QString name;
    QString label;
    QStringList existingNames; // every industry of the wizard, the edited one too
};

class CIndustryNameForm : public CDialogForm
{
public:
    static constexpr int kNameId = 1145;
    static constexpr int kLabelId = 1148;
    static constexpr int kMaxLength = 128;

    explicit CIndustryNameForm(IndustryNameFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    IndustryNameFields& m_fields;
};

struct TemplateEntryFields
{
    QString name;
    QString path;
};

class CTemplateEntryForm : public CDialogForm
{
public:
    static constexpr int kNameId = 1000;
    static constexpr int kPathId = 1001;
    static constexpr int kBrowseId = 1152;
    static constexpr int kMaxLength = 128;

    CTemplateEntryForm(TemplateEntryFields& fields, IFileChoiceSeam& files) : m_fields(fields), m_files(files) {}

    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    TemplateEntryFields& m_fields;
    IFileChoiceSeam& m_files;
};
