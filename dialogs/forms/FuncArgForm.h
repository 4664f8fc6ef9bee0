#pragma once
// The one-argument dialogs of the function wizard, one class configured per function: LEN STR TRIM UPPER VAL
// (331-335), SIN ... EXP (336-345), LOWER (401) and the unit name DWMC (543). Each shows the function's format
// and description and refuses an empty argument.
#include "dialogs/forms/ArgumentForm.h"

#include <QString>

struct FuncArgDialogConfig
{
    int dialogId = 0;
    QString caption;
    QString function;
    int editId = 1000;  // LOG's dialog alone uses 1004
    QString format;
    QString description;
    bool finishButton = false; // OK reads "完成"
};

class CFuncArgForm : public CArgumentForm
{
public:
    static constexpr int kFormatId = 1069;
    static constexpr int kDescriptionId = 104;

    // The dialogs of the family, by id; none for another id.
    static const FuncArgDialogConfig* ConfigOf(int dialogId);
    static const std::vector<FuncArgDialogConfig>& Configs();

    CFuncArgForm(const FuncArgDialogConfig& config, QString& argument) : m_config(config), m_argument(argument) {}

    const FuncArgDialogConfig& Config() const { return m_config; }

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    const FuncArgDialogConfig& m_config;
    QString& m_argument;
};
