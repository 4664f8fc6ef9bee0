#pragma once
// The memory of one compiled statement: every record the compiler makes lives here until the statement is done.
#include "calc/ErrorCodes.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

class CCompileArena
{
public:
    // A new record owned by the arena; running out of memory is the run error ERR_NO_MEMORY.
    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        try {
            auto block = std::make_shared<T>(std::forward<Args>(args)...);
            m_blocks.push_back(block);
            return block.get();
        } catch (const std::bad_alloc&) {
            ThrowRunError(ERR_NO_MEMORY);
        }
    }

    // Releases every record.
    void FreeAll() { m_blocks.clear(); }
    size_t BlockCount() const { return m_blocks.size(); }

private:
    std::vector<std::shared_ptr<void>> m_blocks;
};
