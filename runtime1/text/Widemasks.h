#pragma once
// File-name masks: a user's list such as "*.txt;*.htm" split into single
// masks, and names tested against them.
//
// Matching: "*" stands for any run of characters (none included), "?" for
// exactly one character (a surrogate pair is one character), everything else
// for itself with case ignored (simple case folding, one unit to one unit);
// the path delimiters "\" and "/" match each other, so masks written with
// either fit paths written with either.
// The mask "*.*" matches every name, with or without a dot. Matching is
// iterative, so its time is bounded by name length times mask length
// whatever the stars ("*a*a*a*a*b" on a long run of "a" included).
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"

namespace vx {

// One mask per element, in the order typed; an element may be empty.
using TMaskArray = std::vector<std::u16string>;

// Empties `masks`, then fills it from `text`: the text is trimmed (anything
// up to the blank at either end), each CR LF counts as ";", and the parts
// between ";" are appended as they stand (not trimmed, possibly empty). A
// last part that is empty is not appended: "a;;b" gives "a", "" and "b";
// "a;" gives "a"; blanks alone give no mask.
VX_EXPORT void BuildAMask(TMaskArray& masks, std::u16string_view text);

// Whether the name matches the mask. An empty name never matches. As the
// platform's path matching does, ";" ends a mask and starts another (any
// one of them may match), and blanks at the start of each are skipped; an
// empty mask matches nothing.
VX_EXPORT bool MatchesMask(std::u16string_view name, std::u16string_view mask);

// Index of the first non-empty element that the name matches, or -1.
VX_EXPORT int WhereInAMask(std::u16string_view name, const TMaskArray& masks);

// The match of one pattern taken exactly as written, as a folder listing
// applies it: no ";" splitting and no blank skipping, so " *.htm" finds only
// names that begin with a blank. "*.*" matches every name; an empty name or
// pattern matches nothing.
VX_EXPORT bool MatchesWildcard(std::u16string_view name, std::u16string_view pattern);

}  // namespace vx
