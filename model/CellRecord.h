#pragma once
// The 12-byte attribute record of one cell of the format: an id and packed bit fields, kept
// exactly as the report file stores it.
#include "model/ReportFileLayout.h"

#include <array>
#include <cstring>

struct CellRecord
{
    std::array<quint8, ReportLayout::Format::kCellRecordSize> bytes{};

    quint32 Id() const
    {
        return quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 | quint32(bytes[3]) << 24;
    }
    void SetId(quint32 id)
    {
        for (int i = 0; i < 4; ++i)
            bytes[size_t(i)] = quint8(id >> (8 * i));
    }

    int Get(ReportLayout::CellFields::BitField field) const
    {
        return (bytes[size_t(field.byte)] >> field.shift) & ((1 << field.width) - 1);
    }
    // Replaces the field's bits by the value's low bits; the other bits of the byte stay.
    void Set(ReportLayout::CellFields::BitField field, int value)
    {
        const int mask = ((1 << field.width) - 1) << field.shift;
        quint8& byte = bytes[size_t(field.byte)];
        byte = quint8((byte & ~mask) | ((value << field.shift) & mask));
    }

    int Type() const { return Get(ReportLayout::CellFields::kType); }
    bool AttributeSeen() const { return bytes[ReportLayout::CellFields::kAttributeSeen] != 0; }
    void MarkAttributeSeen() { bytes[ReportLayout::CellFields::kAttributeSeen] = 1; }

    bool operator==(const CellRecord&) const = default;
};
