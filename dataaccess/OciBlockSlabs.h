#pragma once
// The memory of a row buffer's blocks: blocks of one size carved in order from slabs, a first one
// of 64 KB from the heap, which is all most browses need, then slabs of huge pages of 2 MB and
// 4 MB, so that a browse of many rows asks the system for memory a few times, not once per page.
// Fresh memory touched a page at a time costs far more than in huge pages, above all on a virtual
// machine: ten times as much on ours. Once every row is read, fit() gives back the room after the
// last block; blocks never move.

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
    // Gives back the room after the last block, when it stands in a slab past the first.
    void fit();

private:
    struct Slab {
        char *memory = nullptr;
        size_t bytes = 0;
        size_t blocks = 0;  // room for
        size_t used = 0;
        bool mapped = false;  // huge pages of its own; the first comes from the heap
    };
    // A slab of `bytes` (or a little more).
    static Slab make(size_t bytes, bool first);
    static void unmake(Slab &slab);
    void release(Slab &slab);

    std::vector<Slab> slabs_;
    std::vector<char *> blocks_;
    size_t blockSize_ = 0;
    size_t nextBytes_ = 0;  // of the next slab
    Slab spare_;            // the first slab, empty
};
