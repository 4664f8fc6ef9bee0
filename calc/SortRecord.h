#pragma once
// One entry of the run context's sort buffer: a page or record number and its key value. The buffer is filled
// and emptied by one sort command.
#include "calc/EvalValue.h"

#include <vector>

struct SortRecord
{
    qint32 number = 0; // page number, or record number counted from 0
    EvalValue key;
};

using SortBuffer = std::vector<SortRecord>;
