#pragma once
// The relation condition of a formula (dialog 395 "关联条件"): the keyword of this report, the related report
// file and its keyword. "..." chooses the file; "上一步" ends the dialog with 1028.
#include "dialogs/forms/ArgumentForm.h"

class IFileChoiceSeam;

struct RelationCondFields
{
    QString ownItem;
    QString relatedFile;
    QString otherItem;
};

class CRelationCondForm : public CArgumentForm
{
public:
    static constexpr int kOwnItemId = 1022;
    static constexpr int kFileId = 1000;
    static constexpr int kOtherItemId = 1012;
    static constexpr int kBrowseId = 1029;

    CRelationCondForm(RelationCondFields& fields, IFileChoiceSeam& files) : m_fields(fields), m_files(files) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    void Browse(IDialogControls& controls);

    RelationCondFields& m_fields;
    IFileChoiceSeam& m_files;
};
