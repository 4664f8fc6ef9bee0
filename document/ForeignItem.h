#pragma once
// The items of a report from the first one this program cannot read (another program's object) to the end of
// the item list, kept as one block of their stored bytes and written back unchanged. The objects in it refer
// back to the items before them by number, so those can be changed in place but not removed or reordered.
// When the block holds a single object, its last 109 bytes are that object's common part, which places it on
// the sheet.
#include "document/ComItem.h"

#include <optional>
#include <vector>

class CForeignItem : public CComItem
{
public:
    CForeignItem(QByteArray block, int objectCount) :
        CComItem(OleObject), m_block(std::move(block)), m_nObjectCount(objectCount)
    {
        if (m_nObjectCount == 1)
            m_bPlaced = LoadCommonPart(m_block, m_block.size() - CComItem::kStoredSize);
    }

    const QByteArray& Block() const { return m_block; }
    int ObjectCount() const { return m_nObjectCount; }
    // Whether the block's common part gives the object a place to frame.
    bool IsPlaced() const { return m_bPlaced; }
    // The page of every object in the block, each read from the common part that ends its frame; none when a
    // frame is too short to hold one (its page cannot be known). The pages live in bytes written back as they
    // were, so they do not follow pages that move.
    std::optional<std::vector<int>> ObjectPages() const;

    QByteArray Store() const override { return m_block; }
    [[nodiscard]] bool Load(const QByteArray&) override { return false; }

private:
    QByteArray m_block;
    int m_nObjectCount = 0;
    bool m_bPlaced = false;
};
