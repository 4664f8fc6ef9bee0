#pragma once
// An embedded item of a report: a chart or another program's object, on one page (0: the format, shown and hit
// on every page), with its place and size on the sheet, two appearance flags and a reserved name.
//
// Every item stores this common part after its own data, 109 bytes, little-endian:
//
// | offset | size | field |
// |---|---|---|
// | 0 | 4 | page |
// | 4 | 4 | position x (sheet pixels) |
// | 8 | 4 | position y |
// | 12 | 4 | icon extent width |
// | 16 | 4 | icon extent height |
// | 20 | 4 | icon base extent width |
// | 24 | 4 | icon base extent height |
// | 28 | 4 | extent width |
// | 32 | 4 | extent height |
// | 36 | 4 | base extent width |
// | 40 | 4 | base extent height |
// | 44 | 2 | flags: 1 border, 2 transparent |
// | 46 | 63 | name bytes, kept as they were read |
#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>

class CComItem
{
public:
    enum Kind : quint32
    {
        Chart = 1,
        OleObject = 2,
    };
    static constexpr int kStoredSize = 109;
    static constexpr int kNameBytes = 63;

    enum Offset : int
    {
        kPage = 0,
        kPositionX = 4,
        kPositionY = 8,
        kIconExtent = 12,
        kIconBaseExtent = 20,
        kExtent = 28,
        kBaseExtent = 36,
        kFlags = 44,
        kName = 46,
    };
    enum Flag : quint16
    {
        kBorderFlag = 1,
        kTransparentFlag = 2,
    };

    explicit CComItem(quint32 kind) : m_nKind(kind) {}
    virtual ~CComItem() = default;
    CComItem(const CComItem&) = default;
    CComItem& operator=(const CComItem&) = default;

    quint32 Kind() const { return m_nKind; }
    bool IsChart() const { return m_nKind == Chart; }

    // An item with nothing to show is not written.
    virtual bool IsBlank() const { return false; }

    virtual QSize GetExtent() const { return extent; }
    virtual void SetExtent(const QSize& size) { extent = size; }
    virtual QSize GetBaseExtent() const { return baseExtent; }
    virtual void SetBaseExtent(const QSize& size) { baseExtent = size; }
    // (position, position + extent) in sheet pixels.
    QRect GetRect() const { return QRect(position, GetExtent()); }
    void SetRect(const QRect& rect)
    {
        position = rect.topLeft();
        SetExtent(rect.size());
    }
    // Whether the item shows on `page` (an item of page 0 shows on all).
    bool IsOnPage(int shownPage) const { return page == 0 || page == shownPage; }

    // The item's whole stored form: its own data, then the common part.
    virtual QByteArray Store() const { return StoreCommonPart(); }
    // False (the item unchanged) when the bytes are not a whole item of this kind.
    [[nodiscard]] virtual bool Load(const QByteArray& bytes);

    QByteArray StoreCommonPart() const;
    // Reads the common part at `offset` of `bytes`; false when the bytes are short.
    [[nodiscard]] bool LoadCommonPart(const QByteArray& bytes, qsizetype offset);

    int page = 0;
    QPoint position{100, 50};
    QSize iconExtent{0, 0};
    QSize iconBaseExtent{0, 0};
    QSize extent{0, 0};
    QSize baseExtent{0, 0};
    bool border = true;
    bool transparent = false;
    QByteArray nameBytes = QByteArray(kNameBytes, '\0');
    // The picture must be made again from the data before it is drawn.
    bool needsRedraw = false;

private:
    quint32 m_nKind;
};
