#pragma once
// An account function of a server (dialog 441 "账务函数"): the call's arguments typed by the user, the
// function's name, format and description shown, and for the suite's own ledger functions "参照", which asks
// the server for a reference text. Help shows the page of the server's help offset. "上一步" ends it with 1028.
#include "dialogs/forms/ArgumentForm.h"
#include "dialogs/forms/FunctionCallFields.h"

#include <functional>

class IFunctionProvider;

class CAccountFuncForm : public CArgumentForm
{
public:
    static constexpr int kFunctionTextId = 1000;
    static constexpr int kNameId = 1120;
    static constexpr int kFormatId = 1121;
    static constexpr int kDescriptionId = 1122;
    static constexpr int kReferenceId = 1191;
    static constexpr int kLedgerKind = 5;

    // `showHelp` shows the help page of a help offset.
    CAccountFuncForm(AccountFuncFields& fields, IFunctionProvider* provider, std::function<void(int)> showHelp = {})
        : m_fields(fields), m_provider(provider), m_showHelp(std::move(showHelp))
    {
    }

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    void ShowHelp();

private:
    void FetchReference(IDialogControls& controls);

    AccountFuncFields& m_fields;
    IFunctionProvider* m_provider;
    std::function<void(int)> m_showHelp;
};
