// The words of a text, in UTF-8, that a dictionary can judge.
#pragma once

#include <string>
#include <vector>

namespace spelling {

// The words of three letters or more, in one case or with a capital first letter, that are not cut
// short (a full stop within a sentence ends an abbreviation: "Djev. prezime", "Poč.perioda"). A
// hot-key mark is no part of a word ("Ala&ti", "(U)zlazno"); a run of letters with a digit or an
// underscore in it is a name (DBGrid1, IZL_KOL), and so is a run in mixed case (DBEKolicina).
std::vector<std::string> wordsOf(const std::string &text);

std::string lowerCase(const std::string &word);
bool plainLatin(const std::string &word);  // only the letters a to z

// The words a word may be read as when some of its letters stand for others: each letter that
// `letters` names (a letter and what it may stand for, "cčć") is read as itself or as one of the
// others; a pair of letters listed as "dj=đ" likewise. At most `limit` readings, the word itself
// not among them.
std::vector<std::string> readings(const std::string &word, const std::vector<std::string> &letters, size_t limit);

}  // namespace spelling
