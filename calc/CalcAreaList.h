#pragma once
// The formula set of a table: one graph node per cell formula, linked to the formulas whose areas
// it reads and to those that read its area, each with a level (1 + the highest level of what it
// reads). Sorted by level, the list is the order in which a page is calculated. A formula that
// would close a circular reference is refused before it is added, so the graph never holds one.
//
// Areas are nodes, never one edge per cell; overlaps are found through spatial indexes of the
// formula areas and of the areas they read; every walk over the graph uses an explicit work list,
// so a chain as long as the formula map cannot overflow the stack.
#include "calc/AreaDescriptor.h"
#include "calc/CalcAreaIndex.h"
#include "calc/CalcAreaResolver.h"
#include "calc/PlainStatementCache.h"
#include "model/CellRange.h"

#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <vector>

class CCalcAreaList;
class CTable;

// What compiling one formula yields for the set: its target area and every area its expression
// and conditions read, in the order the compiler listed them.
// A formula reads a few areas: they are held in place up to four.
using FormulaReferences = QVarLengthArray<AreaDescriptor, 4>;

struct FormulaReferenceList
{
    AreaDescriptor target;
    FormulaReferences references;
    // A statement of plain arithmetic compiled the quick way, and the terms it was read under: the set keeps it
    // for the recalculation. None for a statement the full compiler read.
    std::shared_ptr<CPlainStatement> plain = nullptr;
    PlainStatementTerms plainTerms = {};
};

// A node lives in the memory of the set that holds it. Its lists hold the few entries of a common formula in
// place, so that adding a node allocates nothing more; longer lists go to the heap.
class CCalcGraphNode
{
public:
    using Nodes = QVarLengthArray<CCalcGraphNode*, 2>;
    using Rects = QVarLengthArray<CalcRect, 3>;

    explicit CCalcGraphNode(CCalcAreaList* owner) : owner(owner) {}

    // 1 when a reference of `other` overlaps this node's area.
    int IsReadBy(const CCalcGraphNode& other) const;
    // Level 0 without predecessors, else 1 + the highest predecessor level.
    void UpdateLevel()
    {
        int highest = -1;
        for (const CCalcGraphNode* predecessor : predecessors)
            highest = std::max(highest, predecessor->level);
        level = highest + 1;
    }

    Nodes predecessors;  // nodes whose area this formula reads
    Nodes successors;    // nodes whose formula reads this area
    quint32 mark = 0;    // stamp of the last walk that reached the node
    int level = -1;
    CCalcAreaList* owner;

    // Kept for the indexes: the id of the node, its rectangle and those of its references.
    int id = -1;
    int position = -1;  // place in the list after the last sort
    int walkIndex = -1; // scratch of the levelling walk
    int plainSlot = CPlainStatementCache::kNoSlot; // where the set keeps the formula's plain compilation
    CalcRect rect; // the formula's target, 0-based
    Rects readRects;
};

class CCalcAreaList
{
public:
    explicit CCalcAreaList(CTable* table);
    ~CCalcAreaList();
    CCalcAreaList(const CCalcAreaList&) = delete;
    CCalcAreaList& operator=(const CCalcAreaList&) = delete;

    // 1 when the formula can be added without a circular reference (a formula that reads its own
    // area closes one), 0 otherwise. Changes nothing.
    int CanAddArea(const FormulaReferenceList& formula);
    // Adds a node for the formula and levels it and what depends on it. Refuses (false, nothing
    // added) a formula that would close a circular reference.
    [[nodiscard]] bool AddArea(const FormulaReferenceList& formula);
    // Removes every node whose area overlaps `range` (1-based); what depended on them is levelled
    // again. The number of nodes removed.
    int RemoveArea(const CellRange& range);

    // The areas of all formulas in calculation order, 1-based; none when the set is empty.
    const std::vector<CellRange>* GetAllAreas();
    // The areas of the formulas that read `range` (1-based), directly or through other formulas,
    // in calculation order; none when no formula does (or no range is given).
    const std::vector<CellRange>* GetDependentAreas(const CellRange* range);
    // The first node in list order whose area overlaps `range`; none when there is none.
    CCalcGraphNode* FindOverlappingNode(const CellRange& range);

    // Room for `count` more formulas, so that adding them moves none of the set's lists.
    void Reserve(size_t count);

    void SortIfNeeded();
    int Count() const { return int(m_nodes.size()); }
    const std::vector<CCalcGraphNode*>& Nodes() const { return m_nodes; }
    CTable* Table() const { return m_pTable; }
    const CalcTableExtent& Extent() const { return m_Extent; }

    static void Delete(CCalcAreaList* list) { delete list; }

    // The plain statements compiled while the set was built, for the recalculations that use it.
    CPlainStatementCache& PlainStatements()
    {
        m_Built.reset();
        return m_PlainStatements;
    }
    // The plain compilation of the formula at `position` of the calculation order (as GetAllAreas gave it)
    // when its statement is `statement` read under `terms`; null otherwise.
    std::shared_ptr<CPlainStatement> PlainStatementAt(size_t position, const QString& statement,
                                                      const PlainStatementTerms& terms) const;
    // The same whatever its statement, which the caller compares.
    std::shared_ptr<CPlainStatement> PlainStatementAt(size_t position, const PlainStatementTerms& terms) const;
    // The same without a shared pointer, for a caller that uses it only while the set is unchanged.
    CPlainStatement* PlainStatementHeldAt(size_t position) const
    {
        return m_bNeedsSort || position >= m_nodes.size() ? nullptr
                                                          : m_PlainStatements.StatementAt(m_nodes[position]->plainSlot);
    }
    const PlainStatementTerms& PlainTerms() const { return m_PlainStatements.Terms(); }

    // Notes that the set was built from the table's formulas just now, as the formula map of version
    // `formulasVersion` holds them under the variable area as the table has it now. Any change of the set
    // forgets the note.
    void NoteBuiltFrom(quint64 formulasVersion);
    // Whether the plain compilation at `position` is, by that note, the one of the formula the table stores for
    // `area`: the set is unchanged since, its formula map and variable area too, and the node there has `area`.
    bool KeptCompilationIsStoredFormula(size_t position, const CellRange& area) const;
    // The part of that which holds for every node at once: the set, its formula map and its variable area are as
    // noted. A run that asks it once only compares each node's area then (while nothing can change the table).
    bool IsAsBuilt() const;

private:
    // A formula's rectangles as the overlap tests compare them, before it has a node.
    struct Shape
    {
        CalcRect rect;
        std::vector<CalcRect> readRects;
        bool ReadsItself() const
        {
            for (const CalcRect& read : readRects)
                if (read.Overlaps(rect))
                    return true;
            return false;
        }
    };
    // The formula's rectangles into `shape`, whose lists keep their room from one formula to the next.
    // The steps of adding a node that every formula takes are written here, so that they are compiled into it.
    void ShapeInto(const FormulaReferenceList& formula, Shape& shape) const
    {
        if (!RectInto(formula.target, shape.rect))
            shape.rect = CalcRect{};
        shape.readRects.clear();
        for (const AreaDescriptor& reference : formula.references) {
            CalcRect rect;
            if (RectInto(reference, rect))
                shape.readRects.push_back(rect);
        }
    }
    // The rectangle the area covers into `rect`; false for one that meets no formula's area.
    bool RectInto(const AreaDescriptor& area, CalcRect& rect) const
    {
        return FixedCellsRectInto(area, rect) || ResolvedInto(area, rect);
    }
    bool ResolvedInto(const AreaDescriptor& area, CalcRect& rect) const;
    CCalcGraphNode* MakeNode(const FormulaReferenceList& formula, const Shape& shape)
    {
        CCalcGraphNode* node = new (NodeRoom()) CCalcGraphNode(this);
        node->rect = shape.rect;
        node->readRects.append(shape.readRects.data(), qsizetype(shape.readRects.size()));
        if (formula.plain)
            node->plainSlot = m_PlainStatements.Keep(formula.plain, formula.plainTerms);
        return node;
    }
    // Ends the node's life; DeleteNode also keeps its room for the next node.
    void DestroyNode(CCalcGraphNode* node);
    void DeleteNode(CCalcGraphNode* node);
    // Room for one node: one given back by a removed node, else the next of a block of nodes taken from the set's
    // memory at once (the pool's search for a block of a node's size cost more than the rest of making it).
    void* NodeRoom()
    {
        if (!m_freeNodeRoom.empty() || m_nodesLeftInBlock == 0)
            return FreedOrNewNodeRoom();
        const NodeBlock& block = m_nodeBlocks.back();
        return block.rooms + (block.count - m_nodesLeftInBlock--);
    }
    void* FreedOrNewNodeRoom();
    // The nodes a formula of `readRects` reads and the nodes that read `rect`, from the indexes, into
    // m_readNodes and m_readingNodes.
    void FindNodesReadBy(std::span<const CalcRect> readRects)
    {
        m_readNodes.clear();
        if (readRects.size() != 1) {
            FindNodesReadByEach(readRects);
            return;
        }
        for (const int id : m_areaIndex.Overlapping(readRects.front()))
            m_readNodes.push_back(m_byId[size_t(id)]);
    }
    void FindNodesReadByEach(std::span<const CalcRect> readRects);
    void FindNodesReading(const CalcRect& rect)
    {
        m_readingNodes.clear();
        for (const int id : m_referenceIndex.Overlapping(rect))
            m_readingNodes.push_back(m_byId[size_t(id)]);
    }
    std::vector<CCalcGraphNode*> NodesReading(const CalcRect& rect);
    // Whether a formula of `shape` between m_readNodes and m_readingNodes closes a cycle.
    [[nodiscard]] bool ClosesCycle(const Shape& shape)
    {
        if (shape.ReadsItself())
            return true;
        return !m_readNodes.empty() && !m_readingNodes.empty() && ReadNodeDependsOnReadingNode();
    }
    // Whether a node of m_readNodes already depends on one of m_readingNodes.
    [[nodiscard]] bool ReadNodeDependsOnReadingNode();
    void LinkNode(CCalcGraphNode* node);
    void UnlinkNode(CCalcGraphNode* node);
    // Marks `starts` and everything downstream of them with a new stamp; returns the marked nodes.
    std::vector<CCalcGraphNode*> MarkDownstream(const std::vector<CCalcGraphNode*>& starts);
    // Levels the marked nodes again, each after its marked predecessors.
    void UpdateLevels(const std::vector<CCalcGraphNode*>& marked);
    quint32 NewMarkStamp();
    const std::vector<CellRange>* StoreResult(const std::vector<CCalcGraphNode*>& nodes);
    std::vector<CCalcGraphNode*> NodesByPosition(std::vector<CCalcGraphNode*> nodes) const;

    CTable* m_pTable;
    CalcTableExtent m_Extent;
    // The nodes, their lists and the indexes' entries: a few large blocks for the whole set, kept for the next
    // set when this one goes (CRecycledBlocks). Declared before everything that uses it, so that it goes last.
    std::pmr::unsynchronized_pool_resource m_Memory;
    std::vector<CCalcGraphNode*> m_nodes; // owned; in calculation order after SortIfNeeded
    // Node blocks double from the fewest nodes to the most, so that a large set takes a dozen blocks, which the
    // next set asks for again in the same sizes.
    static constexpr size_t kFewestNodesABlock = 128;
    static constexpr size_t kMostNodesABlock = 4096;
    struct NodeBlock
    {
        CCalcGraphNode* rooms;
        size_t count;
    };
    std::vector<NodeBlock> m_nodeBlocks; // taken from m_Memory, given back when the set goes
    size_t m_nodesLeftInBlock = 0;       // rooms not yet handed out at the end of the last block
    std::vector<void*> m_freeNodeRoom; // rooms of removed nodes
    std::vector<CellRange> m_result;
    int m_bNeedsSort = 1;
    CCalcAreaIndex m_areaIndex;      // node areas, by node id
    CCalcAreaIndex m_referenceIndex; // areas the formulas read, by node id
    std::vector<CCalcGraphNode*> m_byId;
    quint32 m_nMarkStamp = 0;
    // Scratch of AddArea and CanAddArea, kept to spare their allocations.
    std::vector<CCalcGraphNode*> m_readNodes;
    std::vector<CCalcGraphNode*> m_readingNodes;
    Shape m_shape;
    CPlainStatementCache m_PlainStatements;
    // What NoteBuiltFrom saw: the formula map's version and the variable area's kind, start and capacity.
    struct BuiltFrom
    {
        quint64 formulasVersion = 0;
        int varAreaKind = 0;
        int varAreaStart = 0;
        int varAreaCapacity = 0;
        bool operator==(const BuiltFrom&) const = default;
    };
    BuiltFrom TableNow(quint64 formulasVersion) const;
    std::optional<BuiltFrom> m_Built;
};

// The plain descriptor of a 1-based range: kind 0, no page, rectangle of 0-based lines.
AreaDescriptor AreaFromCellRange(const CellRange& range);
// 1 when the reference overlaps the node's area, by the rules of the formula set.
[[nodiscard]] int AreasOverlap(const AreaDescriptor& reference, const CCalcGraphNode& node);
// The node's area as a 1-based range.
CellRange NodeAreaToCellRange(const CCalcGraphNode& node);
