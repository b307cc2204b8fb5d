#pragma once
// The suite's tools, the running tool, and the colour and typeface records
// that every painted list uses.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Export.h"
#include "platform/SmallSet.h"
#include "platform/UString.h"

namespace vx {

// The suite's major version; program file names, captions, help addresses
// and the controller's log tag all write it in decimal.
inline constexpr int CurrentVXMajorVersion = 7;

// The suite's tools, plus two special values: tt_any_main_tool (a wildcard in
// tests) and tt_no_tool (the "not found" value). Stored as one byte.
enum tool_type : uint8_t {
  tt_wordlist = 0,
  tt_concord = 1,
  tt_keywords = 2,
  tt_chargrams = 3,
  tt_controller = 4,
  tt_any_main_tool = 5,
  tt_file_tools = 6,
  tt_concgram = 7,
  tt_sampler = 8,
  tt_text_converter = 9,
  tt_spare10 = 10,
  tt_viewer = 11,
  tt_spare12 = 12,
  tt_corpus_builder = 13,
  tt_text_cleaner = 14,
  tt_text_sorter = 15,
  tt_api_library = 16,
  tt_web_fetcher = 17,
  tt_index_maker = 18,
  tt_text_compare = 19,
  tt_word_buffers = 20,
  tt_no_tool = 21,
};
inline constexpr int kToolTypeCount = 22;

using TTool_Type_Set = SmallSet<tool_type, uint32_t>;

// The running tool: tt_controller until SetCurrentTool (My_types) runs at
// start-up; a host may also assign it directly.
VX_EXPORT extern tool_type current_tool_var;

// The tag that starts every log line written while `t` is the running tool:
// "(" + an abbreviation + "): ". Tools without a tag (5, 10, 12, 19, 21 and
// any value outside the enumeration) get "(??)" with no colon or blank.
// Header-only, so that the lemmatiser's own copy of the log writer can use it.
inline std::u16string ToolLogTag(tool_type t) {
  static constexpr std::array<const char16_t*, kToolTypeCount> kAbbreviations = {
      u"WL", u"CC", u"KW", u"CG", nullptr /* controller: built below */, nullptr, u"FT", u"CGM",
      u"SMP", u"TC", nullptr, u"VA", nullptr, u"CB", u"TCL", u"TS",
      u"API", u"WF", u"IM", nullptr, u"WB", nullptr};
  const auto n = static_cast<size_t>(t);
  if (t == tt_controller) return u"(VX" + IntToStr(CurrentVXMajorVersion) + u"): ";
  if (n >= kAbbreviations.size() || kAbbreviations[n] == nullptr) return u"(?\?)";
  return u"(" + std::u16string(kAbbreviations[n]) + u"): ";
}

// ---- Colours and typefaces ----

// A Windows colour value, 0x00BBGGRR (red in the low byte).
using TColor = int32_t;

enum TMy_typeface : uint8_t { tf_bold, tf_italics, tf_underline, tf_strikeout };
using Ttypeface_Set = SmallSet<TMy_typeface>;  // one byte

enum TMyCanvasColourTypes : uint8_t { tct_text, tct_selected_text, tct_background, tct_selected_background };

struct TMyCanvasColourRec {
  std::array<TColor, 4> colours{};  // indexed by TMyCanvasColourTypes
};

// Laid out exactly as inside stored records: four colours, the two typeface
// sets and two spare bytes, 20 bytes in all. The spare bytes are zero when the
// routines below build the record; a record read from a file keeps whatever
// they held, so that it is written back unchanged.
struct TMyCanvasColourRecAndTypeface {
  TMyCanvasColourRec colourset;
  Ttypeface_Set default_typeface;
  Ttypeface_Set highlight_typeface;
  std::array<uint8_t, 2> spare{};
};
static_assert(sizeof(Ttypeface_Set) == 1);
static_assert(sizeof(TMyCanvasColourRec) == 16);
static_assert(sizeof(TMyCanvasColourRecAndTypeface) == 20);
static_assert(offsetof(TMyCanvasColourRecAndTypeface, default_typeface) == 16);
static_assert(offsetof(TMyCanvasColourRecAndTypeface, highlight_typeface) == 17);
static_assert(offsetof(TMyCanvasColourRecAndTypeface, spare) == 18);

// The 20-byte stored form, little-endian field by field, for record encoders.
inline constexpr size_t kStoredColourRecAndTypefaceSize = 20;
VX_EXPORT void StoreColourRecAndTypeface(const TMyCanvasColourRecAndTypeface& rec, uint8_t* out20);
VX_EXPORT TMyCanvasColourRecAndTypeface LoadColourRecAndTypeface(const uint8_t* in20);

struct T2ColoursRec {
  TColor textcolour = 0;
  TColor textbackground = 0;
};

VX_EXPORT TMyCanvasColourRec BogStandardColours();
VX_EXPORT TMyCanvasColourRec StyleSearchColours();
VX_EXPORT TMyCanvasColourRecAndTypeface BogStandardColoursAndTypeface();
VX_EXPORT TMyCanvasColourRecAndTypeface StyleSearchColoursAndTypeface();

// ---- Messages between the suite's tools (window message 1256) ----
struct Tcode_and_tool {
  uint16_t code = 0;
  tool_type calling_tool{};
};
struct my_message_type {
  Tcode_and_tool code_and_tool;
  intptr_t window_which_sent_it = 0;  // a window handle
};
struct my_extra_message_type {
  Tcode_and_tool code_and_tool;
  int32_t additional = 0;
};

}  // namespace vx
