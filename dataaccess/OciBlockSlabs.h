#pragma once
// The memory of a row buffer's blocks: blocks of one size carved in order from slabs that
// double from 64 KB up to 4 MB, so that a browse of many rows asks the system for memory a few
// dozen times, not once per page. A slab past the first is made resident in one call (large
// ones in huge pages): touching fresh memory a page at a time costs far more, above all on a
// virtual machine. Once every row is read, fit() gives back the room after the last block.

#include <cstddef>
#include <vector>

class TOCIBlockSlabs {
public:
    TOCIBlockSlabs() = default;
    ~TOCIBlockSlabs();
    TOCIBlockSlabs(const TOCIBlockSlabs &) = delete;
    TOCIBlockSlabs &operator=(const TOCIBlockSlabs &) = delete;

    // Blocks of `bytes` from here on; there must be none.
    void setBlockSize(size_t bytes);
    size_t size() const { return blocks_.size(); }
    bool empty() const { return blocks_.empty(); }
    char *operator[](size_t b) const { return blocks_[b]; }

    // A new block after the last; its bytes are undefined.
    char *add();
    // Gives back the last block; a slab left empty goes, except the first, which stays for the
    // next blocks: a cursor opened again and again allocates nothing.
    void removeLast();
    // Gives back the room after the last block, when it stands in a slab past the first; false
    // when that moved the blocks of that slab (they keep their bytes).
    bool fit();

private:
    struct Slab {
        char *memory = nullptr;
        size_t bytes = 0;
        size_t blocks = 0;  // room for
        size_t used = 0;
    };
    void release(Slab &slab);

    std::vector<Slab> slabs_;
    std::vector<char *> blocks_;
    size_t blockSize_ = 0;
    size_t nextBytes_ = 0;  // of the next slab
    Slab spare_;            // the first slab, empty
};
