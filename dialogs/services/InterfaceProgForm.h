#pragma once
// The data-interface program (dialog 509 "Tarvik报表(Zaq)--接口程序") without its window. It shows what
// CInterfaceProgram holds and forwards the buttons: "选择接口文件" (1218) reads an interface file, "选择公式库"
// (1221) asks the formula-library choice, "生成结果库" (1217) starts the run and "停止生成" (1219), shown in its
// place while it runs, stops it. While the run goes on "关闭" (1), 1218, "账套初始" (1216) and 1221 are disabled.
// Shown: the dates (1208, 1209), the four paths (1210 to 1213), the information line (1215), the percentage and
// the elapsed time (1223, 1224; hidden when idle). The progress bar (1214) is the dialog's.
#include "dialogs/forms/DialogForm.h"
#include "dialogs/forms/FileChoiceSeam.h"

#include <functional>

class CInterfaceProgram;

class CInterfaceProgForm : public CDialogForm
{
public:
    static constexpr int kCloseId = 1;
    static constexpr int kStartDateId = 1208;
    static constexpr int kEndDateId = 1209;
    static constexpr int kIndicatorLibraryId = 1210;
    static constexpr int kFormulaLibraryId = 1211;
    static constexpr int kResultLibraryId = 1212;
    static constexpr int kLogFileId = 1213;
    static constexpr int kProgressId = 1214;
    static constexpr int kInformationId = 1215;
    static constexpr int kAccountSetupId = 1216;
    static constexpr int kGenerateId = 1217;
    static constexpr int kChooseInterfaceId = 1218;
    static constexpr int kStopId = 1219;
    static constexpr int kChooseLibraryId = 1221;
    static constexpr int kAboutId = 1222;
    static constexpr int kPercentId = 1223;
    static constexpr int kElapsedId = 1224;
    static constexpr int kInterfaceFilterText = 62360; // "接口文件 (*.ini)|*.ini||"
    static constexpr int kInterfaceTitleText = 62361;  // "接口文件"

    // The industry of the formula-library choice (dialog 510), nullopt when it was cancelled.
    using IndustryChooser = std::function<std::optional<QString>()>;

    // `initialPath`: the interface file the application hands in, read when it names a file that opens.
    // `files`: the file dialog of 1218 (none: every choice is cancelled).
    CInterfaceProgForm(CInterfaceProgram& program, const QString& initialPath, IFileChoiceSeam* files,
                       IndustryChooser chooseIndustry);

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    // "关闭" closes, except while the run goes on.
    std::optional<int> Confirm(IDialogControls& controls) override;
    // Shows the program's state in the controls.
    void Refresh(IDialogControls& controls);

private:
    void ChooseInterfaceFile();
    void ChooseFormulaLibrary();

    CInterfaceProgram& m_program;
    QString m_strInitialPath;
    IFileChoiceSeam* m_pFiles;
    IndustryChooser m_chooseIndustry;
};
