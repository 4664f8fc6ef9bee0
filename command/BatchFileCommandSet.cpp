/*
 * Creates the command objects of batch files and binds each command word to a method on one
 * interpreter. Register wraps the method in a closure that shares ownership of its object, so an
 * object nobody else holds lives as long as its registration. The batch runner and the file
 * commands also call each other through handlers with weak pointers, and these two objects are
 * handed back to the caller in the set.
 */
#include "command/BatchFileCommandSet.h"

#include "command/BatchFileRunner.h"
#include "command/FileCommands.h"
#include "command/FormatCommands.h"
#include "command/PageCommands.h"
#include "command/ShlInterpreter.h"
#include "command/SwitchCommands.h"
#include "command/TextExport.h"
#include "command/TextImport.h"

namespace {

// Registers `handler` of the object `commands` for the command word `name`; the handler keeps the object alive.
template <typename Commands>
void Register(CShlInterpreter& interpreter, const char* name, const std::shared_ptr<Commands>& commands,
              int (Commands::*handler)())
{
    // `Commands` is deduced from both the object and the method pointer, so the two must name the
    // same class; a method inherited from a base class would not compile here.
    interpreter.RegisterCommand(QString::fromLatin1(name),
                                [commands, handler] { return (commands.get()->*handler)(); });
}

} // namespace

BatchCommandSet InstallBatchCommandSet(CShlInterpreter& interpreter)
{
    BatchCommandSet set;
    set.runner = std::make_shared<CBatchFileRunner>(interpreter);
    Register(interpreter, "do", set.runner, &CBatchFileRunner::CmdDo);

    set.files = std::make_shared<CFileCommands>(interpreter);
    // Each of the two objects stores a handler that reaches the other. Shared pointers in both
    // would form a cycle and neither would ever be destroyed; with weak ones a handler simply does
    // nothing once its partner is gone.
    std::weak_ptr<CBatchFileRunner> runner = set.runner;
    set.files->SetExitHandler([runner] {
        if (auto alive = runner.lock())
            alive->RequestExit();
    });
    std::weak_ptr<CFileCommands> files = set.files;
    set.runner->SetRunEndHandler([files] {
        if (auto alive = files.lock())
            alive->WriteBackCommandFiles();
    });
    Register(interpreter, "new", set.files, &CFileCommands::CmdNew);
    Register(interpreter, "open", set.files, &CFileCommands::CmdOpen);
    Register(interpreter, "close", set.files, &CFileCommands::CmdClose);
    Register(interpreter, "save", set.files, &CFileCommands::CmdSave);
    Register(interpreter, "copy", set.files, &CFileCommands::CmdCopy);
    Register(interpreter, "exit", set.files, &CFileCommands::CmdExit);

    // The file commands are passed by reference, which shares no ownership, so they have to be
    // created first. The closures registered for `new` to `exit` hold them as well as the returned
    // set.
    auto pages = std::make_shared<CPageCommands>(interpreter, *set.files);
    Register(interpreter, "append", pages, &CPageCommands::CmdAppend);
    Register(interpreter, "delete", pages, &CPageCommands::CmdDelete);
    Register(interpreter, "exchange", pages, &CPageCommands::CmdExchange);
    Register(interpreter, "page", pages, &CPageCommands::CmdPage);
    Register(interpreter, "setpage", pages, &CPageCommands::CmdSetPage);
    Register(interpreter, "data", pages, &CPageCommands::CmdData);
    Register(interpreter, "design", pages, &CPageCommands::CmdDesign);
    Register(interpreter, "display", pages, &CPageCommands::CmdDisplay);

    auto switches = std::make_shared<CSwitchCommands>(interpreter);
    Register(interpreter, "set", switches, &CSwitchCommands::CmdSet);
    Register(interpreter, "list", switches, &CSwitchCommands::CmdList);
    Register(interpreter, "free", switches, &CSwitchCommands::CmdFree);
    Register(interpreter, "recal", switches, &CSwitchCommands::CmdRecal);
    Register(interpreter, "pagerecal", switches, &CSwitchCommands::CmdPageRecal);
    Register(interpreter, "protect", switches, &CSwitchCommands::CmdProtect);

    auto formats = std::make_shared<CFormatCommands>(interpreter);
    Register(interpreter, "clear", formats, &CFormatCommands::CmdClear);
    Register(interpreter, "draw", formats, &CFormatCommands::CmdDraw);
    Register(interpreter, "insert", formats, &CFormatCommands::CmdInsert);
    Register(interpreter, "size", formats, &CFormatCommands::CmdSize);
    Register(interpreter, "type", formats, &CFormatCommands::CmdType);
    Register(interpreter, "varea", formats, &CFormatCommands::CmdVArea);
    Register(interpreter, "varsize", formats, &CFormatCommands::CmdVarSize);
    Register(interpreter, "wide", formats, &CFormatCommands::CmdWide);
    Register(interpreter, "high", formats, &CFormatCommands::CmdHigh);

    // The export and import objects are temporaries: once the statement ends, the registered
    // closure holds the only share.
    Register(interpreter, "outtext", std::make_shared<CTextExport>(interpreter), &CTextExport::CmdOutText);
    Register(interpreter, "intext", std::make_shared<CTextImport>(interpreter), &CTextImport::CmdInText);
    return set;
}
