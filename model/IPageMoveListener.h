#pragma once
// What a document binds to the pages of a table it shows (charts, embedded objects) follows the pages when
// they change places: an exchange of two pages, or the exchanges of a page sort. The table asks before any
// page moves and tells after each exchange.
#include <QtGlobal>

#include <vector>

class CTable;

class IPageMoveListener
{
public:
    virtual ~IPageMoveListener() = default;
    // Asked before pages change places; `moving` lists every page that the exchange or sort will move.
    // False refuses the whole move before anything moves (the listener has told the user why).
    virtual bool MayMovePages(const CTable& table, const std::vector<quint32>& moving) = 0;
    // Told after the contents of pages a and b changed places.
    virtual void PagesExchanged(const CTable& table, quint32 a, quint32 b) = 0;
};
