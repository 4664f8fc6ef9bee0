/*
 * Turns the option of the mail command into an action and starts it through the host, provided no
 * transfer is running.
 */
#include "command/MailCommand.h"

#include "calc/CmdCompiler.h"
#include "command/FileCommandOperands.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/ServiceHelpers.h"
#include "model/StringTable.h"

int CMailCommand::CmdMail()
{
    // The option is read first, so a wrong one is reported even while a transfer runs.
    const Action action = ReadOption();
    if (!m_host.transferIdle()) {
        ShowStatusText(LoadResString(kTransferRunning));
        return -1;
    }
    m_host.start(action);
    return 0;
}

CMailCommand::Action CMailCommand::ReadOption() const
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    const int token = compiler.NextToken();
    // No option means sending, the same as `-s`.
    if (token == TK_END_STATEMENT)
        return Action::Send;
    if (token != TK_MINUS)
        ThrowRunError(ERR_OPTION);
    // A minus without a name is a syntax error, while an unknown name such as `-x` is an option
    // error.
    if (compiler.NextToken() != TK_IDENTIFIER)
        ThrowRunError(ERR_SYNTAX);
    const QString name = compiler.CurrentToken().text;
    Action action = Action::Send;
    if (name == u"a")
        action = Action::Receive;
    else if (name == u"p")
        action = Action::Settings;
    else if (name != u"s")
        ThrowRunError(ERR_OPTION);
    CommandOperands::RequireEndAfter(compiler, ERR_OPTION);
    return action;
}
