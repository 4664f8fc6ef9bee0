/*
 * Keeps the page numbers of a report's items in step with exchanges, deletions and insertions of
 * table pages. A change comes in two halves: a May... query that can refuse with a message and
 * alters no item, then a notification that rewrites the item list. The queries hand
 * KeepsForeignPages the pages whose numbers would change; the notifications give RenumberPages a
 * mapping from old to new number. Since RenumberPages passes over CForeignItem entries, their page
 * numbers stay right only if a refused change is not carried out.
 */
#include "document/ItemPageBinding.h"

#include "document/DocumentTexts.h"
#include "document/ForeignItem.h"
#include "document/GraphItem.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"

#include <algorithm>
#include <numeric>

namespace {

int ExchangedPage(int page, quint32 a, quint32 b)
{
    if (page == int(a))
        return int(b);
    if (page == int(b))
        return int(a);
    return page;
}

// The pages from `first` to the table's last, which a deletion or insertion at `first` renumbers.
std::vector<quint32> PagesFrom(const CTable& table, quint32 first)
{
    const quint32 last = table.GetPageCount();
    // Inserting behind the last page (`first` = last + 1) gives an empty list; the test also keeps
    // the unsigned subtraction from wrapping. With 5 pages and `first` 3 the list is 3, 4, 5.
    std::vector<quint32> pages(last >= first ? last - first + 1 : 0);
    std::iota(pages.begin(), pages.end(), first);
    return pages;
}

void Refuse()
{
    ShowMessageBox(LoadResString(DocumentText::kItemsFollowUnknownObject));
}

bool IsForeign(const CComItem& item)
{
    return dynamic_cast<const CForeignItem*>(&item) != nullptr;
}

} // namespace

bool CItemPageBinding::KeepsForeignPages(const std::vector<quint32>& changing) const
{
    for (const auto& item : m_items) {
        const auto* block = dynamic_cast<const CForeignItem*>(item.get());
        if (!block)
            continue;
        const std::optional<std::vector<int>> pages = block->ObjectPages();
        // Without a page list the block may lie anywhere, so only a change that touches no page
        // passes. Object pages of 0 or less never block a change.
        const bool keeps = pages ? std::none_of(pages->begin(), pages->end(),
                                                [&changing](int page) {
                                                    return page > 0 && std::find(changing.begin(), changing.end(),
                                                                                 quint32(page)) != changing.end();
                                                })
                                 : changing.empty();
        if (!keeps) {
            Refuse();
            return false;
        }
    }
    return true;
}

void CItemPageBinding::RenumberPages(const std::function<int(int)>& renumbered)
{
    for (const auto& item : m_items) {
        if (IsForeign(*item))
            continue;
        item->page = renumbered(item->page);
        if (auto* chart = dynamic_cast<CGraphItem*>(item.get())) {
            // A chart may take its data from another page than the one it stands on, so both
            // numbers are mapped separately.
            const int dataPage = renumbered(chart->settings.Page());
            if (dataPage != chart->settings.Page())
                chart->settings.SetPage(dataPage);
            chart->needsRedraw = true;
        }
    }
}

bool CItemPageBinding::MayMovePages(const CTable&, const std::vector<quint32>& moving)
{
    return KeepsForeignPages(moving);
}

void CItemPageBinding::PagesExchanged(const CTable&, quint32 a, quint32 b)
{
    RenumberPages([a, b](int page) { return ExchangedPage(page, a, b); });
}

bool CItemPageBinding::MayDeletePages(const CTable& table, quint32 first, quint32 count)
{
    const auto deleted = [first, count](int page) { return page >= int(first) && page < int(first + count); };
    const auto block = std::find_if(m_items.begin(), m_items.end(), [](const auto& item) { return IsForeign(*item); });
    // Only items in front of the first foreign block count; without a block nothing is refused
    // here.
    const bool referredTo = block != m_items.end() && std::any_of(m_items.begin(), block, [&deleted](const auto& item) {
                                return deleted(item->page);
                            });
    if (referredTo) {
        Refuse();
        return false;
    }
    return KeepsForeignPages(PagesFrom(table, first));
}

void CItemPageBinding::PagesDeleted(const CTable&, quint32 first, quint32 count)
{
    const auto deleted = [first, count](const std::unique_ptr<CComItem>& item) {
        return !IsForeign(*item) && item->page >= int(first) && item->page < int(first + count);
    };
    // The callback needs the items alive, so it runs over the whole list before anything is
    // erased.
    for (const auto& item : m_items)
        if (deleted(item))
            m_removing(*item);
    std::erase_if(m_items, deleted);
    // Runs after the erasing, because the mapping leaves deleted numbers as they are. With `first`
    // 3 and `count` 2, page 5 becomes 3 and page 2 stays.
    RenumberPages([first, count](int page) { return page >= int(first + count) ? page - int(count) : page; });
}

bool CItemPageBinding::MayInsertPages(const CTable& table, quint32 position, quint32)
{
    return KeepsForeignPages(PagesFrom(table, position));
}

void CItemPageBinding::PagesInserted(const CTable&, quint32 position, quint32 count)
{
    RenumberPages([position, count](int page) { return page >= int(position) ? page + int(count) : page; });
}
