#pragma once
// One cell of the program's own clipboard format: 88 bytes per cell, 22 little-endian 32-bit integers. The
// first eighteen are the cell's properties, the left and top line styles among them; then whether the cell's
// text is a formula, and the formula's area (12 bytes, the layout of a cell area in the report file).
#include "model/CellRange.h"

#include <QByteArray>

#include <array>
#include <optional>
#include <vector>

struct NativeCellRecord
{
    static constexpr int kSize = 88;

    // The property slots in record order.
    enum Slot
    {
        Type,
        HAlign,
        VAlign,
        Decimals,
        Percent,
        Thousands,
        Currency,
        BackColor,
        ForeColor,
        Pattern,
        FontFace,
        FontStyle,
        FontSize,
        RightLine,
        BottomLine,
        LeftLine,
        TopLine,
        Wrap,
        SlotCount
    };

    std::array<qint32, SlotCount> properties{};
    bool hasFormula = false;
    CellRange formulaArea; // 1-based, clipped to the copied block

    // The area property number of a slot (the left and top lines have none: -1).
    static int PropertyOf(int slot);

    void AppendTo(QByteArray& bytes) const;
    // The record at `index` of `bytes`; none when the bytes end before it, or a value lies outside what its
    // cell can hold.
    static std::optional<NativeCellRecord> Read(const QByteArray& bytes, qsizetype index);
    // The number of whole records in `bytes`.
    static qsizetype CountIn(const QByteArray& bytes) { return bytes.size() / kSize; }
};
