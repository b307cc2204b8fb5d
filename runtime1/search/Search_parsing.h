#pragma once
// The parse of one typed search word into its search record, and the split
// of a typed list of words at slashes.
#include <memory>
#include <string>

#include "platform/Export.h"
#include "platform/StringList.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/lists/My_types.h"

namespace vx {

// Fills `rec` from the typed word: the flags from its edge symbols, a
// " context:=" part, the wildcard symbols translated to internal codes, the
// tag characters of `tags`, readable character codes, and the four case copies.
// `searchWord` is cut before " context:=" when it has one.
VX_EXPORT void Parsed_SearchWord(const TIgnore_tag_type& tags, std::u16string& searchWord,
                                 TSearch_word_format_rec& rec);
// As Parsed_SearchWord, but only the edge symbols are read; nothing else is
// translated.
VX_EXPORT void UnParsed_SearchWord(std::u16string& searchWord, TSearch_word_format_rec& rec);
// Translates the symbols of one word in place (see Parsed_SearchWord).
VX_EXPORT void Parse_SWChunk(const TIgnore_tag_type& tags, bool& containsATag, std::u16string& searchWord,
                             TMySearchFlags& flags);
// Splits typed text at each "/" that is neither first nor last, touches no
// double quote and is not the slash of the line-end symbol "/\" (a slash
// followed by a backslash); without `split` the whole text is the one item.
VX_EXPORT std::unique_ptr<TStringList> SplitSWList(std::u16string& list, bool split);

}  // namespace vx
