#pragma once
// The data-interface program (dialog 509 "Tarvik报表(Zaq)--接口程序"): the interface file, the formula
// library and the run that writes the result library, one indicator per tick. The four paths are link labels
// that open their files in the program's text viewer. The logic is CInterfaceProgForm's and
// CInterfaceProgram's; the dialog draws the progress bar and refuses to close while the run goes on.
#include "dialogs/base/FormDialog.h"
#include "dialogs/services/InterfaceProgForm.h"
#include "services/InterfaceProgram.h"

class QProgressBar;

class CInterfaceProgDlg : public CFormDialog
{
    Q_OBJECT

public:
    // `initialPath`: the interface file the application keeps for the dialog; `files`: the file dialog of
    // "选择接口文件" (none: cancelled).
    CInterfaceProgDlg(CInterfaceProgram::Environment environment, const QString& initialPath,
                      IMessageSeam& messages, IFileChoiceSeam* files, QWidget* parent = nullptr);

    CInterfaceProgram& Program() { return m_program; }

    // Esc and the close button do nothing while the run goes on.
    void reject() override;

private:
    void ShowState();
    QWidget* PathRows();
    QLayout* ButtonColumn();

    IMessageSeam& m_messages;
    CInterfaceProgram m_program;
    CInterfaceProgForm m_form;
    QProgressBar* m_pProgress = nullptr;
};
