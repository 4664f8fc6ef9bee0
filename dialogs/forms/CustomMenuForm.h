#pragma once
// The choice between a custom menu file and the standard menu (dialog 478 "自定义菜单"): the radios 1006
// "  使用自定义菜单" and 1007 "  使用标准菜单", the file name 1188 and the button 1152 "...", which asks the
// program's file dialog for an existing ".mnu" file. OK with the custom menu needs a file that exists.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

#include <functional>

class CCustomMenuForm : public CDialogForm
{
public:
    static constexpr int kCustomId = 1006;
    static constexpr int kStandardId = 1007;
    static constexpr int kBrowseId = 1152;
    static constexpr int kFileNameId = 1188;
    static constexpr int kMaxPathLength = 4096;

    // The path chosen in the program's file dialog, or nothing when it was cancelled.
    using FileChooser = std::function<std::optional<QString>()>;

    CCustomMenuForm(CustomMenuFields& fields, FileChooser choose) : m_fields(fields), m_choose(std::move(choose)) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    CustomMenuFields& m_fields;
    FileChooser m_choose;
};
