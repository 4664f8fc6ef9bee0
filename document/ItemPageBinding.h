#pragma once
// A report's charts and objects belong to pages: when its table moves, deletes or inserts pages (from the menus
// or the interpreter), the items go with their pages, a chart's data page too, and the items of deleted pages
// go with them. The block of other programs' objects is written back byte for byte, their pages with it, so a
// change that would carry one of their pages away or delete it is refused before anything changes, and so is
// the deletion of a page that holds one of our items before the block (the objects refer to those by number).
// Pages that hold none change freely, and so do the pages of our items before the block, in place.
#include "document/ComItem.h"
#include "model/IPageMoveListener.h"

#include <functional>
#include <memory>
#include <vector>

class CItemPageBinding : public IPageMoveListener
{
public:
    // Told just before an item leaves the list with its deleted page.
    using ItemRemoval = std::function<void(const CComItem&)>;

    // Over the report's item list, which outlives the binding.
    CItemPageBinding(std::vector<std::unique_ptr<CComItem>>& items, ItemRemoval removing) :
        m_items(items), m_removing(std::move(removing))
    {
    }

    [[nodiscard]] bool MayMovePages(const CTable& table, const std::vector<quint32>& moving) override;
    void PagesExchanged(const CTable& table, quint32 a, quint32 b) override;
    [[nodiscard]] bool MayDeletePages(const CTable& table, quint32 first, quint32 count) override;
    void PagesDeleted(const CTable& table, quint32 first, quint32 count) override;
    [[nodiscard]] bool MayInsertPages(const CTable& table, quint32 position, quint32 count) override;
    void PagesInserted(const CTable& table, quint32 position, quint32 count) override;

private:
    // Every item but the block of other programs' objects gets the page `renumbered` gives its page.
    void RenumberPages(const std::function<int(int)>& renumbered);
    // False after the refusal when one of the block's objects lies on a page of `changing`.
    bool KeepsForeignPages(const std::vector<quint32>& changing) const;

    std::vector<std::unique_ptr<CComItem>>& m_items;
    ItemRemoval m_removing;
};
