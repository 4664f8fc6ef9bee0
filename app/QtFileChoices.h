#pragma once
// The file choices of the dialogs answered by the program's own file dialog (CMyFileDlg): its mode, filter,
// default extension, starting name and caption from the request, the checked name back.
#include "dialogs/forms/FileChoiceSeam.h"

#include <QPointer>
#include <QWidget>

class CQtFileChoices : public IFileChoiceSeam
{
public:
    explicit CQtFileChoices(QWidget* parent = nullptr) : m_parent(parent) {}

    std::optional<FileChoice> ChooseFile(const FileChoiceRequest& request) override;

private:
    QPointer<QWidget> m_parent;
};
