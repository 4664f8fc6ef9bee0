#pragma once
// INDB's arguments (dialog 330 "读取数据库数据函数"): a data file, one of its tables, one of that table's
// fields, the record number and a condition. Choosing or typing the file lists its tables; leaving the table
// lists its usable fields.
#include "dialogs/forms/ArgumentForm.h"
#include "dialogs/forms/FunctionCallFields.h"

class IDataImportService;
class IFileChoiceSeam;

class CDbReadForm : public CArgumentForm
{
public:
    static constexpr int kFileId = 1000;
    static constexpr int kConditionId = 1036;
    static constexpr int kRecordId = 1051;
    static constexpr int kFieldId = 1012;
    static constexpr int kTableId = 1022;
    static constexpr int kBrowseId = 1029;

    // `service` may be none: no file can then be read.
    CDbReadForm(DbReadFields& fields, IDataImportService* service, IFileChoiceSeam& files)
        : m_fields(fields), m_service(service), m_files(files)
    {
    }

    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;
    // The focus left control `id` (the file edit or the table list).
    void OnFocusLost(IDialogControls& controls, int id);

private:
    void Browse(IDialogControls& controls);
    void ListTables(IDialogControls& controls, const QString& path);
    void ListFields(IDialogControls& controls, const QString& path, const QString& table);

    DbReadFields& m_fields;
    IDataImportService* m_service;
    IFileChoiceSeam& m_files;
};
