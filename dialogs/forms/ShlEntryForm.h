#pragma once
// One entry of the frequently used batch files (482 "修改设置"): its name (edit 1000, at most 40 characters,
// blanks at the end dropped) and the path of its batch file (edit 1004, at most 470), "浏览" (1028) choosing
// the file. The name must differ from the other entries' names; the path must be one the main frame can run.
#include "dialogs/forms/DialogForm.h"

#include <QStringList>

class IFileChoiceSeam;
struct FileChoiceRequest;

struct ShlEntryFields
{
    QString name;
    QString path;
    QStringList otherNames; // the names of the list's other lines
};

class CShlEntryForm : public CDialogForm
{
public:
    static constexpr int kNameId = 1000;
    static constexpr int kPathId = 1004;
    static constexpr int kBrowseId = 1028;
    static constexpr int kMaxName = 40;
    static constexpr int kMaxPath = 470;

    CShlEntryForm(ShlEntryFields& fields, IFileChoiceSeam& files) : m_fields(fields), m_files(files) {}

    // The file choice of "增加" and "浏览": an existing batch file.
    static FileChoiceRequest BatchFileRequest();
    // `"name"名称重复!` and "无效的路径或文件名!".
    static QString DuplicateMessage(const QString& name);
    static QString BadPathMessage();

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    ShlEntryFields& m_fields;
    IFileChoiceSeam& m_files;
};
