#pragma once
// The menu rights as a tree of the main menu: one node per item an operator can be allowed or
// refused (no separators, no item with Tag -1 nor anything below one), each marked from the
// menu-rights mask, and the marks written back into a mask.

#include "platform/core/ansistring.h"

class TMenuItem;
class TTreeNode;
class TTreeNodes;

// The mark of the item with the tag: 1 (allowed) when the mask's character at the tag is "1",
// else 0. Tag 0 reads position 1; a position beyond the mask reads as not allowed.
int OznakaOpcije(const String &maska, int tag);

// Adds the item's branch: a top-level item gets a node of its own when `cvor` is null, its
// sub-items become children of the node. Nodes are expanded, bound to their items, marked.
void DodajStavkuMenija(TMenuItem *stavka, TTreeNode *cvor, const String &maska, TTreeNodes *cvorovi);

// Writes the node's mark and those of its branch into the mask, at the Tag of each node's item
// (items with Tag 0 write nothing).
void ZapisiOznakuOpcije(TTreeNode *cvor, String &maska);
