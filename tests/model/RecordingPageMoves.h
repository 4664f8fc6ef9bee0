#pragma once
// A page move listener that notes what the table asked and told, and refuses the moves that touch a page
// it holds.
#include "model/IPageMoveListener.h"

#include <algorithm>
#include <utility>
#include <vector>

class CRecordingPageMoves : public IPageMoveListener
{
public:
    bool MayMovePages(const CTable&, const std::vector<quint32>& moving) override
    {
        asked.push_back(moving);
        return std::none_of(moving.begin(), moving.end(), [this](quint32 page) { return page == heldPage; });
    }
    void PagesExchanged(const CTable&, quint32 a, quint32 b) override { exchanged.emplace_back(a, b); }

    // The original page now at each position (1-based; position 0 unused), from the exchanges told.
    std::vector<quint32> Arrangement(quint32 pages) const
    {
        std::vector<quint32> at(pages + 1);
        for (quint32 position = 0; position <= pages; ++position)
            at[position] = position;
        for (const auto& [a, b] : exchanged)
            std::swap(at[a], at[b]);
        return at;
    }

    quint32 heldPage = 0; // 0: none held
    std::vector<std::vector<quint32>> asked;
    std::vector<std::pair<quint32, quint32>> exchanged;
};
