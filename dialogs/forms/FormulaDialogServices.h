#pragma once
// What the formula dialogs reach outside themselves: the account-function servers, the report dictionary,
// the data files of the import service, the file dialog and the login's account sets. Any of them may be
// none: the dialogs then show nothing of it.
#include "dialogs/forms/DbSqlForm.h"

#include <functional>
#include <vector>

class IDataImportService;
class IErpDictionary;
class IFileChoiceSeam;
class IFunctionProvider;

struct FormulaDialogServices
{
    IFunctionProvider* provider = nullptr;
    IErpDictionary* dictionary = nullptr;
    IDataImportService* importService = nullptr;
    IFileChoiceSeam* files = nullptr;
    std::function<QString()> accountSetNumber;
    std::function<std::vector<LoginAccountSet>()> accountSets;
    // Shows the help page of an account function's server by its help offset.
    std::function<void(int helpOffset)> showAccountHelp;
};
