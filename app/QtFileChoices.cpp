#include "app/QtFileChoices.h"

#include "app/MyFileDlg.h"

std::optional<FileChoice> CQtFileChoices::ChooseFile(const FileChoiceRequest& request)
{
    CMyFileDlg dialog(request.open, request.defaultExtension, request.fileName, request.filter, m_parent);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    dialog.SetFolder(request.folder);
    dialog.SetCondition(request.condition);
    dialog.SetMode(request.mode);
    if (dialog.exec() != QDialog::Accepted || !dialog.Chosen().accepted)
        return std::nullopt;
    FileChoice choice;
    choice.paths = {dialog.Chosen().path};
    choice.folder = dialog.Folder();
    choice.condition = dialog.Condition();
    return choice;
}
