#pragma once
// A report's charts and objects belong to pages: when its table moves pages (an exchange or a sort, from the
// menus or the interpreter), the items go with their pages, a chart's data page too. The block of other
// programs' objects is written back byte for byte, their pages with it, so a move that would carry one of
// their pages away is refused before anything moves; pages that hold none move freely, and so do the items of
// ours before the block, whose pages change in place.
#include "document/ComItem.h"
#include "model/IPageMoveListener.h"

#include <memory>
#include <vector>

class CItemPageBinding : public IPageMoveListener
{
public:
    // Over the report's item list, which outlives the binding.
    explicit CItemPageBinding(std::vector<std::unique_ptr<CComItem>>& items) : m_items(items) {}

    bool MayMovePages(const CTable& table, const std::vector<quint32>& moving) override;
    void PagesExchanged(const CTable& table, quint32 a, quint32 b) override;

private:
    std::vector<std::unique_ptr<CComItem>>& m_items;
};
