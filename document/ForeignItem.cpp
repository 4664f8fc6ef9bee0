/*
 * Walks a block of variable-length frames and collects the page number held in the common part at
 * the end of each.
 */
#include "document/ForeignItem.h"

#include "model/LittleEndian.h"

namespace {

// A frame of the item list: kind, byte count, then the bytes.
constexpr qsizetype kFrameHeader = 8;
constexpr qsizetype kFrameSizeOffset = 4;

} // namespace

std::optional<std::vector<int>> CForeignItem::ObjectPages() const
{
    std::vector<int> pages;
    qsizetype frame = 0;
    for (int object = 0; object < m_nObjectCount; ++object) {
        if (m_block.size() - frame < kFrameHeader)
            return std::nullopt;
        const qint32 size = LittleEndian::Get<qint32>(m_block.constData(), frame + kFrameSizeOffset);
        const qsizetype end = frame + kFrameHeader + size;
        // The minimum also refuses zero and negative sizes, so `frame` moves forward on each pass.
        if (size < CComItem::kStoredSize || end > m_block.size())
            return std::nullopt;
        // With size 200 at frame 0, `end` is 208 and the 109-byte common part starts at 99.
        pages.push_back(LittleEndian::Get<qint32>(m_block.constData(), end - CComItem::kStoredSize + kPage));
        frame = end;
    }
    return pages;
}
