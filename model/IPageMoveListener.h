#pragma once
// What a document binds to the pages of a table it shows (charts, embedded objects) follows the pages when
// they change places or numbers: an exchange of two pages, the exchanges of a page sort, a deletion or an
// insertion of pages. The table asks before any page moves and tells after the pages moved.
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
    // Asked before pages first .. first + count - 1 are deleted (the pages after them take lower numbers).
    // False refuses the deletion before anything changes.
    virtual bool MayDeletePages(const CTable& /*table*/, quint32 /*first*/, quint32 /*count*/) { return true; }
    // Told after those pages were deleted.
    virtual void PagesDeleted(const CTable& /*table*/, quint32 /*first*/, quint32 /*count*/) {}
    // Asked before `count` new pages go in at `position` (it and the pages after it take higher numbers).
    virtual bool MayInsertPages(const CTable& /*table*/, quint32 /*position*/, quint32 /*count*/) { return true; }
    // Told after the new pages went in.
    virtual void PagesInserted(const CTable& /*table*/, quint32 /*position*/, quint32 /*count*/) {}
};
