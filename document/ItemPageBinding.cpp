#include "document/ItemPageBinding.h"

#include "document/DocumentTexts.h"
#include "document/ForeignItem.h"
#include "document/GraphItem.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <algorithm>

namespace {

int ExchangedPage(int page, quint32 a, quint32 b)
{
    if (page == int(a))
        return int(b);
    if (page == int(b))
        return int(a);
    return page;
}

// Whether a move of `moving` leaves every object of the kept block on its page.
bool KeepsForeignPages(const CForeignItem& block, const std::vector<quint32>& moving)
{
    const std::optional<std::vector<int>> pages = block.ObjectPages();
    if (!pages)
        return moving.empty();
    return std::none_of(pages->begin(), pages->end(), [&moving](int page) {
        return page > 0 && std::find(moving.begin(), moving.end(), quint32(page)) != moving.end();
    });
}

} // namespace

bool CItemPageBinding::MayMovePages(const CTable&, const std::vector<quint32>& moving)
{
    for (const auto& item : m_items) {
        const auto* block = dynamic_cast<const CForeignItem*>(item.get());
        if (block && !KeepsForeignPages(*block, moving)) {
            ShowMessageBox(LoadResString(DocumentText::kItemsFollowUnknownObject));
            return false;
        }
    }
    return true;
}

void CItemPageBinding::PagesExchanged(const CTable&, quint32 a, quint32 b)
{
    for (const auto& item : m_items) {
        if (dynamic_cast<const CForeignItem*>(item.get()))
            continue;
        item->page = ExchangedPage(item->page, a, b);
        if (auto* chart = dynamic_cast<CGraphItem*>(item.get())) {
            chart->settings.SetPage(ExchangedPage(chart->settings.Page(), a, b));
            chart->needsRedraw = true;
        }
    }
}
