/*
 * Keeps a table's formulas as a graph in which each node knows the formulas it reads and those
 * that read it. One spatial index of targets and one of read rectangles find these neighbours.
 * Adding searches first, refuses a formula that would close a cycle, then links the node and
 * renews the levels downstream; removing unlinks, frees and renews. The walks share one current
 * mark stamp, so a walk's marks count until the next stamp is taken. Sorting by level is put off
 * until a method needs the order.
 */
#include "calc/CalcAreaList.h"

#include "calc/RecycledBlocks.h"
#include "model/Table.h"

#include <algorithm>
#include <deque>
#include <new>
#include <numeric>
#include <utility>

namespace {

// Ranges count from 1 with corners in either order; rectangles count from 0, lowest first. Corners
// (row 5, column 3) and (row 2, column 4) become rows 1 to 4 and columns 2 to 3.
CalcRect RectOfRange(const CellRange& range)
{
    return {std::min(range.first.row, range.last.row) - 1, std::min(range.first.col, range.last.col) - 1,
            std::max(range.first.row, range.last.row) - 1, std::max(range.first.col, range.last.col) - 1};
}

template <class Nodes>
void EraseFirst(Nodes& nodes, const CCalcGraphNode* node)
{
    // Relies on an edge being listed once. An absent node is no error, and the others keep their
    // order.
    auto found = std::find(nodes.begin(), nodes.end(), node);
    if (found != nodes.end())
        nodes.erase(found);
}

} // namespace

AreaDescriptor AreaFromCellRange(const CellRange& range)
{
    const CalcRect rect = RectOfRange(range);
    AreaDescriptor area;
    area.flags = AreaDescriptor::kNoPage;
    area.page = 0;
    area.firstRow = rect.firstRow;
    area.firstColumn = rect.firstCol;
    area.lastRow = rect.lastRow;
    area.lastColumn = rect.lastCol;
    return area;
}

namespace {

// NodeAreaToCellRange, for the set's own lists: a function of this file alone is compiled into its callers.
CellRange AreaOfNode(const CCalcGraphNode& node)
{
    // Undoes RectOfRange except for swapped corners, which come back in order: (5, 3) to (2, 4)
    // returns as (2, 3) to (5, 4).
    return {{0, qint16(node.rect.firstRow + 1), qint16(node.rect.firstCol + 1)},
            {0, qint16(node.rect.lastRow + 1), qint16(node.rect.lastCol + 1)}};
}

} // namespace

CellRange NodeAreaToCellRange(const CCalcGraphNode& node)
{
    return AreaOfNode(node);
}

int AreasOverlap(const AreaDescriptor& reference, const CCalcGraphNode& node)
{
    // Resolved against the extent of the node's own table, or a default one when it has no owner.
    // A reference that does not resolve overlaps nothing.
    const CalcTableExtent extent = node.owner != nullptr ? node.owner->Extent() : CalcTableExtent{};
    const std::optional<CalcRect> rect = ResolveForOverlap(reference, extent);
    return rect && rect->Overlaps(node.rect) ? 1 : 0;
}

// ---- CCalcGraphNode

int CCalcGraphNode::IsReadBy(const CCalcGraphNode& other) const
{
    // This node is the one read and `other` the reader; one overlapping rectangle is enough.
    return std::any_of(other.readRects.begin(), other.readRects.end(),
                       [this](const CalcRect& read) { return read.Overlaps(rect); })
               ? 1
               : 0;
}


// ---- CCalcAreaList

CCalcAreaList::CCalcAreaList(CTable* table)
    : m_pTable(table), m_Extent(CalcTableExtent::Of(table)), m_Memory(&CRecycledBlocks::Shared()),
      m_areaIndex(&m_Memory), m_referenceIndex(&m_Memory)
{
}

CCalcAreaList::~CCalcAreaList()
{
    // Nodes lie in raw blocks, so their destructors are called by hand before the blocks go back.
    // Rooms on the free list were destroyed earlier and go with their blocks.
    for (CCalcGraphNode* node : m_nodes)
        DestroyNode(node);
    for (const NodeBlock& block : m_nodeBlocks)
        m_Memory.deallocate(block.rooms, block.count * sizeof(CCalcGraphNode), alignof(CCalcGraphNode));
}

void CCalcAreaList::Reserve(size_t count)
{
    m_nodes.reserve(m_nodes.size() + count);
    m_byId.reserve(m_byId.size() + count);
    // Ids are positions in m_byId, so the indexes make room up to its capacity, not just its size.
    m_areaIndex.ReserveIds(m_byId.capacity());
    m_referenceIndex.ReserveIds(m_byId.capacity());
    m_PlainStatements.Reserve(count);
}

void CCalcAreaList::DestroyNode(CCalcGraphNode* node)
{
    // The slot number is read from the node, so it is released before the destructor runs.
    m_PlainStatements.Release(node->plainSlot);
    node->~CCalcGraphNode();
}

void CCalcAreaList::DeleteNode(CCalcGraphNode* node)
{
    // The node must be unlinked by now, because its room may next hold another node.
    DestroyNode(node);
    m_freeNodeRoom.push_back(node);
}

bool CCalcAreaList::ResolvedInto(const AreaDescriptor& area, CalcRect& rect) const
{
    const std::optional<CalcRect> resolved = ResolveForOverlap(area, m_Extent);
    if (resolved)
        rect = *resolved;
    return resolved.has_value();
}

// Gives raw memory in which the caller has to construct the node. Blocks are not moved when more
// are added, so the pointers between nodes stay good as the set grows.
void* CCalcAreaList::FreedOrNewNodeRoom()
{
    if (!m_freeNodeRoom.empty()) {
        void* room = m_freeNodeRoom.back();
        m_freeNodeRoom.pop_back();
        return room;
    }
    if (m_nodesLeftInBlock == 0) {
        const size_t count =
            m_nodeBlocks.empty() ? kFewestNodesABlock : std::min(2 * m_nodeBlocks.back().count, kMostNodesABlock);
        void* rooms = m_Memory.allocate(count * sizeof(CCalcGraphNode), alignof(CCalcGraphNode));
        m_nodeBlocks.push_back({static_cast<CCalcGraphNode*>(rooms), count});
        m_nodesLeftInBlock = count;
    }
    const NodeBlock& block = m_nodeBlocks.back();
    // Rooms go out from the front: in a block of 8, the offset is 0 with 8 left and 1 with 7 left.
    return block.rooms + (block.count - m_nodesLeftInBlock--);
}

void CCalcAreaList::FindNodesReadByEach(std::span<const CalcRect> readRects)
{
    // A node found through several references is listed once: the walk's stamp marks what was found.
    const quint32 stamp = NewMarkStamp();
    for (const CalcRect& read : readRects)
        m_areaIndex.ForEachOverlapping(read, [&](int id) {
            CCalcGraphNode* reached = m_byId[size_t(id)];
            // A node listed twice would get its edge twice from LinkNode, while UnlinkNode takes
            // out just one.
            if (reached->mark != stamp) {
                reached->mark = stamp;
                m_readNodes.push_back(reached);
            }
        });
}

std::vector<CCalcGraphNode*> CCalcAreaList::NodesReading(const CalcRect& rect)
{
    std::vector<CCalcGraphNode*> found;
    // A single query gives an id once even if several of its rectangles overlap, so no marks are
    // needed.
    m_referenceIndex.ForEachOverlapping(rect, [&](int id) { found.push_back(m_byId[size_t(id)]); });
    return found;
}

quint32 CCalcAreaList::NewMarkStamp()
{
    // On wrap-around the old marks are cleared, since one of them could equal a new stamp. Zero is
    // skipped because it means unmarked.
    if (++m_nMarkStamp == 0) {
        for (CCalcGraphNode* node : m_nodes)
            node->mark = 0;
        m_nMarkStamp = 1;
    }
    return m_nMarkStamp;
}

// Returns the starts and what depends on them, directly or not, in no order to rely on. Nodes are
// marked when pushed, so one reached by two paths enters the stack once. The stamp stays current
// afterwards; UpdateLevels and the cycle test depend on that.
std::vector<CCalcGraphNode*> CCalcAreaList::MarkDownstream(const std::vector<CCalcGraphNode*>& starts)
{
    const quint32 stamp = NewMarkStamp();
    std::vector<CCalcGraphNode*> marked;
    std::vector<CCalcGraphNode*> pending;
    for (CCalcGraphNode* start : starts) {
        if (start->mark == stamp)
            continue;
        start->mark = stamp;
        pending.push_back(start);
        while (!pending.empty()) {
            CCalcGraphNode* node = pending.back();
            pending.pop_back();
            marked.push_back(node);
            for (CCalcGraphNode* successor : node->successors)
                if (successor->mark != stamp) {
                    successor->mark = stamp;
                    pending.push_back(successor);
                }
        }
    }
    return marked;
}

bool CCalcAreaList::ReadNodeDependsOnReadingNode()
{
    // The new node would sit between what it reads and what reads it: a cycle exactly when
    // something it reads already depends on something that reads it.
    MarkDownstream(m_readingNodes);
    // If the new node reads C, C reads B and B reads the new node's cells, the walk starts at B,
    // marks C and finds it here. The starts are marked too, which catches a node that is both read
    // and reading.
    return std::any_of(m_readNodes.begin(), m_readNodes.end(),
                       [this](const CCalcGraphNode* read) { return read->mark == m_nMarkStamp; });
}

int CCalcAreaList::CanAddArea(const FormulaReferenceList& formula)
{
    // Leaves the graph's links alone but overwrites the kept shape and both neighbour lists, so
    // AddArea searches again for itself.
    ShapeInto(formula, m_shape);
    FindNodesReadBy(m_shape.readRects);
    FindNodesReading(m_shape.rect);
    return ClosesCycle(m_shape) ? 0 : 1;
}

void CCalcAreaList::LinkNode(CCalcGraphNode* node)
{
    // The neighbour lists must still be those found for this node. The id is its place in m_byId
    // and, unlike its position in m_nodes, does not change with sorting.
    node->id = int(m_byId.size());
    m_byId.push_back(node);
    m_nodes.push_back(node);
    node->predecessors.reserve(m_readNodes.size());
    for (CCalcGraphNode* read : m_readNodes) {
        read->successors.push_back(node);
        node->predecessors.push_back(read);
    }
    node->successors.reserve(m_readingNodes.size());
    for (CCalcGraphNode* reading : m_readingNodes) {
        node->successors.push_back(reading);
        reading->predecessors.push_back(node);
    }
    m_areaIndex.Insert(node->id, node->rect);
    for (const CalcRect& read : node->readRects)
        m_referenceIndex.Insert(node->id, read);
}

bool CCalcAreaList::AddArea(const FormulaReferenceList& formula)
{
    // Dropped before the outcome is known, so a refused formula ends the match with the table as
    // well.
    m_Built.reset();
    ShapeInto(formula, m_shape);
    FindNodesReadBy(m_shape.readRects);
    FindNodesReading(m_shape.rect);
    // Nothing has been linked up to here, so a refusal needs no undoing.
    if (ClosesCycle(m_shape))
        return false;
    CCalcGraphNode* added = MakeNode(formula, m_shape);
    LinkNode(added);
    // Nothing reads a node added after its readers' formulas: only its own level is new.
    if (m_readingNodes.empty())
        added->UpdateLevel();
    else
        UpdateLevels(MarkDownstream({added}));
    m_bNeedsSort = 1;
    return true;
}

// The node's memory and mark stay readable until DeleteNode. Its neighbours lose their pointers to
// it, so when two linked nodes are removed, unlinking the second does not reach the first.
void CCalcAreaList::UnlinkNode(CCalcGraphNode* node)
{
    for (CCalcGraphNode* read : node->predecessors)
        EraseFirst(read->successors, node);
    for (CCalcGraphNode* reading : node->successors)
        EraseFirst(reading->predecessors, node);
    node->predecessors.clear();
    m_areaIndex.Remove(node->id, node->rect);
    for (const CalcRect& read : node->readRects)
        m_referenceIndex.Remove(node->id, read);
    // The place is emptied, not closed up, because the other ids are positions in this list.
    m_byId[size_t(node->id)] = nullptr;
    EraseFirst(m_nodes, node);
}

// `marked` must come from the latest MarkDownstream, whose stamp tells which predecessors to wait
// for. If B and C read A and D reads both, a walk from A makes D wait for 2, so it is levelled
// after both.
void CCalcAreaList::UpdateLevels(const std::vector<CCalcGraphNode*>& marked)
{
    // Kahn's order over the marked part of the graph: a node is levelled once all its marked
    // predecessors are; the others keep the levels they had, which are consistent.
    const quint32 stamp = m_nMarkStamp;
    std::vector<int> waiting(marked.size(), 0);
    std::vector<CCalcGraphNode*> ready;
    for (size_t i = 0; i < marked.size(); ++i) {
        marked[i]->walkIndex = int(i);
        for (const CCalcGraphNode* predecessor : marked[i]->predecessors)
            if (predecessor->mark == stamp)
                ++waiting[i];
        if (waiting[i] == 0)
            ready.push_back(marked[i]);
    }
    while (!ready.empty()) {
        CCalcGraphNode* node = ready.back();
        ready.pop_back();
        node->UpdateLevel();
        for (CCalcGraphNode* successor : node->successors)
            if (successor->mark == stamp && --waiting[size_t(successor->walkIndex)] == 0)
                ready.push_back(successor);
    }
    m_bNeedsSort = 1;
}

int CCalcAreaList::RemoveArea(const CellRange& range)
{
    m_Built.reset();
    const CalcRect rect = RectOfRange(range);
    std::vector<CCalcGraphNode*> removed;
    // A target touched in one cell goes as a whole. The nodes are collected before any is
    // unlinked, since a change of the index invalidates the ids it gave.
    m_areaIndex.ForEachOverlapping(rect, [&](int id) { removed.push_back(m_byId[size_t(id)]); });
    if (removed.empty())
        return 0;
    const quint32 removing = NewMarkStamp();
    std::vector<CCalcGraphNode*> formerReaders;
    for (CCalcGraphNode* node : removed) {
        node->mark = removing;
        for (CCalcGraphNode* reading : node->successors)
            formerReaders.push_back(reading);
        UnlinkNode(node);
    }
    // Has to come before DeleteNode, while the marks of the removed nodes can still be read. A
    // reader of two removed nodes stays listed twice, which MarkDownstream skips.
    std::erase_if(formerReaders, [&](const CCalcGraphNode* reading) { return reading->mark == removing; });
    for (CCalcGraphNode* node : removed)
        DeleteNode(node);
    UpdateLevels(MarkDownstream(formerReaders));
    m_bNeedsSort = 1;
    return int(removed.size());
}

void CCalcAreaList::SortIfNeeded()
{
    if (!m_bNeedsSort)
        return;
    m_bNeedsSort = 0;
    // Counted into their levels in the order they stand, which keeps that order within a level: a comparison
    // sort reaches each node's level many times, and the nodes lie all over the set's memory.
    if (m_nodes.empty())
        return;
    const auto [lowest, highest] = std::minmax_element(
        m_nodes.begin(), m_nodes.end(), [](const CCalcGraphNode* a, const CCalcGraphNode* b) { return a->level < b->level; });
    const int firstLevel = (*lowest)->level;
    // Levels 2, 1, 2 are counted as 0, 1, 2 and summed to the starts 0, 1, 3, so the three nodes
    // go to positions 1, 0 and 2.
    std::vector<size_t> levelStarts(size_t((*highest)->level - firstLevel) + 2, 0);
    for (const CCalcGraphNode* node : m_nodes)
        ++levelStarts[size_t(node->level - firstLevel) + 1];
    std::partial_sum(levelStarts.begin(), levelStarts.end(), levelStarts.begin());
    std::vector<CCalcGraphNode*> sorted(m_nodes.size());
    for (CCalcGraphNode* node : m_nodes) {
        const size_t position = levelStarts[size_t(node->level - firstLevel)]++;
        node->position = int(position);
        sorted[position] = node;
    }
    m_nodes.swap(sorted);
}

const std::vector<CellRange>* CCalcAreaList::StoreResult(const std::vector<CCalcGraphNode*>& nodes)
{
    // The pointer returned leads to this member, which the next result overwrites. No nodes give
    // null, not an empty list.
    m_result.clear();
    if (nodes.empty())
        return nullptr;
    m_result.reserve(nodes.size());
    for (const CCalcGraphNode* node : nodes)
        m_result.push_back(NodeAreaToCellRange(*node));
    return &m_result;
}

std::vector<CCalcGraphNode*> CCalcAreaList::NodesByPosition(std::vector<CCalcGraphNode*> nodes) const
{
    // Compares the positions of the last sort, so the set must be sorted before the call.
    std::sort(nodes.begin(), nodes.end(),
              [](const CCalcGraphNode* a, const CCalcGraphNode* b) { return a->position < b->position; });
    return nodes;
}

const std::vector<CellRange>* CCalcAreaList::GetAllAreas()
{
    SortIfNeeded();
    // StoreResult for every node, each area made in place.
    m_result.clear();
    if (m_nodes.empty())
        return nullptr;
    m_result.reserve(m_nodes.size());
    for (const CCalcGraphNode* node : m_nodes)
        m_result.push_back(AreaOfNode(*node));
    return &m_result;
}

const std::vector<CellRange>* CCalcAreaList::GetDependentAreas(const CellRange* range)
{
    if (range == nullptr)
        return nullptr;
    SortIfNeeded();
    // A formula inside the range is listed only if it reads the range, directly or through others.
    const std::vector<CCalcGraphNode*> readers = NodesReading(RectOfRange(*range));
    return StoreResult(NodesByPosition(MarkDownstream(readers)));
}

std::shared_ptr<CPlainStatement> CCalcAreaList::PlainStatementAt(size_t position, const QString& statement,
                                                                 const PlainStatementTerms& terms) const
{
    // Positions are places in the sorted list. This method is const and does not sort, so it
    // returns null while a sort is pending rather than another formula's statement.
    if (m_bNeedsSort || position >= m_nodes.size())
        return nullptr;
    return m_PlainStatements.At(m_nodes[position]->plainSlot, statement, terms);
}

std::shared_ptr<CPlainStatement> CCalcAreaList::PlainStatementAt(size_t position, const PlainStatementTerms& terms) const
{
    if (m_bNeedsSort || position >= m_nodes.size())
        return nullptr;
    return m_PlainStatements.At(m_nodes[position]->plainSlot, terms);
}


CCalcAreaList::BuiltFrom CCalcAreaList::TableNow(quint64 formulasVersion) const
{
    const CTableFile& file = std::as_const(*m_pTable).File();
    return {formulasVersion, file.GetVarAreaKind(), file.GetVarAreaStart(), file.GetVarAreaCapacity()};
}

void CCalcAreaList::NoteBuiltFrom(quint64 formulasVersion)
{
    // Belongs after the last AddArea or RemoveArea, since both drop what is noted here.
    m_Built = TableNow(formulasVersion);
}

bool CCalcAreaList::KeptCompilationIsStoredFormula(size_t position, const CellRange& area) const
{
    // The bound is tested first because the last test indexes the list.
    return position < m_nodes.size() && IsAsBuilt() && NodeAreaToCellRange(*m_nodes[position]).SameArea(area);
}

bool CCalcAreaList::IsAsBuilt() const
{
    if (!m_Built || m_bNeedsSort)
        return false;
    // A change in any of the four noted values, not just the formulas' version, ends the match.
    return *m_Built == TableNow(std::as_const(*m_pTable).File().Formulas().Version());
}

CCalcGraphNode* CCalcAreaList::FindOverlappingNode(const CellRange& range)
{
    // Makes the positions comparable. The index gives its hits in an order of its own, so the
    // lowest position is picked below; no hit gives null.
    SortIfNeeded();
    CCalcGraphNode* first = nullptr;
    m_areaIndex.ForEachOverlapping(RectOfRange(range), [&](int id) {
        CCalcGraphNode* node = m_byId[size_t(id)];
        if (first == nullptr || node->position < first->position)
            first = node;
    });
    return first;
}
