#pragma once
// Gives the interpreter the handlers of the batch-file, file, page, switch and text commands, and hands back
// the objects a program needs to steer a batch run.
#include <memory>

class CBatchFileRunner;
class CFileCommands;
class CShlInterpreter;

struct BatchCommandSet
{
    std::shared_ptr<CBatchFileRunner> runner;
    std::shared_ptr<CFileCommands> files;
};

BatchCommandSet InstallBatchCommandSet(CShlInterpreter& interpreter);
