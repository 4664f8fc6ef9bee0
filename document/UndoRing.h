#pragma once
// The states of the last ten typed inputs, for Undo and Redo: one record before and one after each input.
// Input after undos ends the redo history; the eleventh input drops the oldest state.
#include "model/CellValue.h"

#include <array>
#include <optional>

// One cell on one page as it was: 1-based page, row and column, the cell's type and its value.
struct UndoRecord
{
    int page = 0;
    int row = 0;
    int col = 0;
    int cellType = 0;
    CellValue value;
};

class CUndoRing
{
public:
    static constexpr int kCapacity = 10;

    // The state before an input; the oldest pair goes when the ring is full.
    void RecordBefore(const UndoRecord& record);
    // The state after the input recorded last by RecordBefore; it becomes the newest state to undo.
    void RecordAfter(const UndoRecord& record);

    // The record to restore by Undo (the position moves back one), or none when nothing can be undone on
    // `page`.
    std::optional<UndoRecord> TakeUndo(int page);
    // The record to restore by Redo (the position moves on one), or none when nothing can be redone on `page`
    // or its cell lies outside a table of `rows` x `cols`.
    std::optional<UndoRecord> TakeRedo(int page, int rows, int cols);

    int Position() const { return m_nPosition; }
    int Count() const { return m_nCount; }

private:
    std::array<UndoRecord, kCapacity> m_before{};
    std::array<UndoRecord, kCapacity> m_after{};
    int m_nPosition = 0; // states before it can be undone
    int m_nCount = 0;    // states from the position to the count can be redone
};
