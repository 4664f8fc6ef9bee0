#pragma once
// What the find and sort commands keep in the run context between commands: the one search of the program
// (find, gfind, continue, skip; the `state` function reads its found flag) and the buffer that one sort command
// fills and empties (sort, gsort).
#include "calc/SearchState.h"
#include "calc/SortRecord.h"

struct FindSortState
{
    SearchState search;
    SortBuffer sortBuffer;
};
