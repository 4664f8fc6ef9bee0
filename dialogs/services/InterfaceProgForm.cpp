/*
 * Turns clicks into calls on CInterfaceProgram and shows the program's state in the controls. The
 * form keeps no copy of that state: Refresh reads it anew at the end of Init, after a handled
 * click and whenever the owner calls it. File and industry questions go out through m_pFiles and
 * m_chooseIndustry, either of which may be absent, and a cancelled question leaves the program
 * alone.
 */
#include "dialogs/services/InterfaceProgForm.h"

#include "model/StringTable.h"
#include "services/InterfaceProgram.h"

#include <QFile>

CInterfaceProgForm::CInterfaceProgForm(CInterfaceProgram& program, const QString& initialPath,
                                       IFileChoiceSeam* files, IndustryChooser chooseIndustry)
    : m_program(program), m_strInitialPath(initialPath), m_pFiles(files), m_chooseIndustry(std::move(chooseIndustry))
{
}

void CInterfaceProgForm::Init(IDialogControls& controls)
{
    // The file is opened here just to test it, so that a missing or unreadable path doesn't reach
    // ReadInterfaceFile, and it is closed again before the program reads it.
    QFile initial(m_strInitialPath);
    if (!m_strInitialPath.isEmpty() && initial.open(QIODevice::ReadOnly)) {
        initial.close();
        m_program.ReadInterfaceFile(m_strInitialPath);
    }
    Refresh(controls);
}

void CInterfaceProgForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked)
        return;
    switch (id) {
    case kChooseInterfaceId:
        ChooseInterfaceFile();
        break;
    case kChooseLibraryId:
        ChooseFormulaLibrary();
        break;
    case kGenerateId:
        // A refused start leaves the focus where it is.
        if (m_program.StartGeneration())
            controls.Focus(kStopId);
        break;
    case kStopId:
        m_program.StopGeneration();
        controls.Focus(kGenerateId);
        break;
    default:
        return; // "账套初始" and "关于..." do nothing
    }
    Refresh(controls);
}

std::optional<int> CInterfaceProgForm::Confirm(IDialogControls& controls)
{
    (void)controls;
    if (m_program.IsGenerating())
        return std::nullopt;
    return DialogResult::kOk;
}

void CInterfaceProgForm::ChooseInterfaceFile()
{
    if (!m_pFiles)
        return;
    FileChoiceRequest request;
    request.open = true;
    request.filter = LoadResString(kInterfaceFilterText);
    request.title = LoadResString(kInterfaceTitleText);
    request.defaultExtension = QStringLiteral("*.ini");
    const std::optional<FileChoice> choice = m_pFiles->ChooseFile(request);
    // Only the first path counts, even if the choice holds several.
    if (choice && !choice->paths.isEmpty())
        m_program.ReadInterfaceFile(choice->paths.first());
}

void CInterfaceProgForm::ChooseFormulaLibrary()
{
    if (!m_chooseIndustry)
        return;
    // Only nullopt means cancelled; an empty string would still be passed on as a choice.
    if (const std::optional<QString> industry = m_chooseIndustry())
        m_program.ChooseFormulaLibrary(*industry);
}

void CInterfaceProgForm::Refresh(IDialogControls& controls)
{
    // Dates and paths show once an interface file was read completely.
    const bool read = m_program.CanGenerate();
    const InterfaceFileSettings& settings = m_program.Settings();
    controls.SetText(kStartDateId, read ? settings.start.ToText() : QString());
    controls.SetText(kEndDateId, read ? settings.end.ToText() : QString());
    controls.SetText(kIndicatorLibraryId, read ? settings.indicatorLibrary : QString());
    controls.SetText(kFormulaLibraryId, read ? settings.formulaLibrary : QString());
    controls.SetText(kResultLibraryId, read ? settings.resultLibrary : QString());
    controls.SetText(kLogFileId, read ? settings.logFile : QString());
    controls.SetText(kInformationId, m_program.InformationLine());

    const bool generating = m_program.IsGenerating();
    controls.SetVisible(kGenerateId, !generating);
    // Idle with nothing read, "生成结果库" is visible but disabled; a complete read enables it; during
    // a run it is both hidden and disabled.
    controls.SetEnabled(kGenerateId, read && !generating);
    controls.SetVisible(kStopId, generating);
    for (const int id : {kCloseId, kChooseInterfaceId, kAccountSetupId, kChooseLibraryId})
        controls.SetEnabled(id, !generating);

    // Both texts are set even while hidden, so they are current as soon as they are shown.
    const bool progress = m_program.IsProgressShown();
    controls.SetVisible(kPercentId, progress);
    controls.SetVisible(kElapsedId, progress);
    controls.SetText(kPercentId, m_program.PercentText());
    controls.SetText(kElapsedId, m_program.ElapsedText());
}
