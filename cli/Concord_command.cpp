#include "cli/Concord_command.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <string>

#include "cli/Concord_bytes.h"
#include "cli/Concord_lines.h"
#include "cli/Concordance_file.h"
#include "cli/Text_files.h"
#include "cli/Text_inputs.h"
#include "platform/CharTypes.h"
#include "platform/DisplayWidth.h"
#include "platform/Exception.h"
#include "platform/UString.h"
#include "runtime1/search/Bare_assemb3.h"
#include "runtime1/search/Search_engines.h"
#include "runtime1/search/User_input_wildcard_parsing.h"
#include "runtime1/text/My_string_functions.h"

namespace vx::cli {

const char* const kConcordCommandHelp =
    "  concord --search WORDS [--case] [--context N] [--count] [--sort KEYS]\n"
    "          [--context-words WORDS] [--horizons L,R] [--kwic] [--color WHEN]\n"
    "          [--save FILE] [INPUT OPTIONS] PATH...\n"
    "               find each search word of WORDS (split at \"/\", with the\n"
    "               suite's wildcards) in UTF-8 or UTF-16 texts; print one line\n"
    "               per hit: file, position, left context, hit, right context\n"
    "               (N characters each, default 40), TAB-separated; then each\n"
    "               word, a TAB and its hits, and \"words\", a TAB and the word\n"
    "               count of all the texts; --count prints only the counts\n"
    "      --sort KEYS      up to three of L1..L5 (words left of the hit), C (the\n"
    "                       hit), R1..R5, by commas, \"-\" after a key for\n"
    "                       descending; the locale's collation, equal lines in\n"
    "                       text order\n"
    "      --context-words WORDS  a hit counts only with one of WORDS within the\n"
    "                       horizons; a word with \"~\" before it must not be\n"
    "                       there (\"~WORD\" among the search words does the same,\n"
    "                       \"WORD context:=OTHER\" gives one word its own)\n"
    "      --horizons L,R   words looked at left and right of the hit (0-25,\n"
    "                       default 5,5)\n"
    "      --kwic           aligned lines for a terminal: the left context right-\n"
    "                       aligned in N columns, the hit, the right context\n"
    "      --color WHEN     colour the hit: auto (on a terminal), always, never\n"
    "      --save FILE      also write the lines as a stored concordance (.cnc)\n"
    "      PATH: a text file, a folder or a zip archive; the texts of folders\n"
    "      and archives are chosen by the input options:\n"
    "        --mask MASKS     file masks joined by \";\" (default \"*.txt\"); an\n"
    "                         archive member must match them too, and is read\n"
    "                         as the text ARCHIVE.zip/MEMBER\n"
    "        --recurse        walk the subfolders as well\n"
    "        --exclude MASKS  leave out files, members and folders of these names\n"
    "        --hidden         take names that begin with \".\" as well\n"
    "      texts that cannot be read are reported and skipped (exit status 1)\n";

namespace {

constexpr uint32_t kLocale = 0x0409;
constexpr size_t kDefaultContext = 40;
constexpr size_t kMaxContext = 100000;
// The most characters searched at once: the engine counts in 32 bits.
constexpr size_t kMaxPieceUnits = static_cast<size_t>(std::numeric_limits<int32_t>::max()) / 2;

[[noreturn]] void TooMuchText(const std::u16string& path) {
  throw Exception(u"too much text without white space to search at once in " + path);
}

// Whether index i (0 < i < size) falls between the two halves of a pair.
bool SplitsPair(std::u16string_view text, size_t i) {
  return i > 0 && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF && text[i - 1] >= 0xD800 &&
         text[i - 1] <= 0xDBFF;
}

// Standard output gathered into large blocks; remembers a failed write.
class TOutput {
 public:
  TOutput() { buffer_.reserve(kBlock + 4096); }
  TOutput(const TOutput&) = delete;
  TOutput& operator=(const TOutput&) = delete;

  void Bytes(std::string_view s) {
    buffer_.append(s);
    Spill();
  }
  void Char(char c) { buffer_.push_back(c); }
  void Number(int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    buffer_.append(digits, end);
  }
  // UTF-8, with every control character shown as a space so that a hit's
  // line stays one line; a lone surrogate becomes U+FFFD.
  void Text(std::u16string_view s) {
    const size_t from = buffer_.size();
    AppendUtf16ToUtf8(s, buffer_);
    // Bytes below 0x20 occur in UTF-8 only as those control characters.
    std::replace_if(buffer_.begin() + static_cast<std::ptrdiff_t>(from), buffer_.end(),
                    [](char b) { return static_cast<unsigned char>(b) < 0x20; }, ' ');
    Spill();
  }
  // Writes what is gathered; false once any write has failed.
  bool Flush() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size()) failed_ = true;
    buffer_.clear();
    if (std::fflush(stdout) != 0) failed_ = true;
    return !failed_;
  }

 private:
  static constexpr size_t kBlock = 1 << 20;

  void Spill() {
    if (buffer_.size() >= kBlock) Flush();
  }

  std::string buffer_;
  bool failed_ = false;
};

enum class TColour { automatic, always, never };

struct Options {
  std::u16string search;
  bool caseSensitive = false;
  bool countOnly = false;
  size_t context = kDefaultContext;
  std::vector<TSortKey> sort;
  std::u16string contextWords;
  THorizons horizons;
  bool kwic = false;
  TColour colour = TColour::automatic;
  std::u16string save;
  std::vector<std::u16string> files;
  TInputOptions inputs;
};

bool ParseContext(const char* text, size_t& value) {
  const char* end = text + std::strlen(text);
  const auto [at, error] = std::from_chars(text, end, value);
  return error == std::errc() && at == end && at != text && value <= kMaxContext;
}

// "L,R": two numbers of words from 0 to kMaxHorizon.
bool ParseHorizons(std::string_view text, THorizons& h) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  auto number = [](std::string_view t, int32_t& v) {
    const auto [at, error] = std::from_chars(t.data(), t.data() + t.size(), v);
    return error == std::errc() && at == t.data() + t.size() && !t.empty() && v >= 0 && v <= kMaxHorizon;
  };
  return number(text.substr(0, comma), h.left) && number(text.substr(comma + 1), h.right);
}

bool ParseColour(std::string_view text, TColour& c) {
  if (text == "auto") c = TColour::automatic;
  else if (text == "always") c = TColour::always;
  else if (text == "never") c = TColour::never;
  else return false;
  return true;
}

// The options of this command that take a value: true when `arg` is one;
// `bad` when its value is not good.
bool TakeValueOption(std::string_view arg, const char* value, Options& o, bool& bad) {
  if (arg == "--search") o.search = Utf8ToUtf16(value);
  else if (arg == "--context") bad = !ParseContext(value, o.context);
  else if (arg == "--sort") bad = !ParseSortKeys(value, o.sort);
  else if (arg == "--context-words") o.contextWords = Utf8ToUtf16(value);
  else if (arg == "--horizons") bad = !ParseHorizons(value, o.horizons);
  else if (arg == "--color" || arg == "--colour") bad = !ParseColour(value, o.colour);
  else if (arg == "--save") o.save = FileNameToUtf16(value);
  else return false;
  return true;
}

bool ParseOptions(int argc, char** argv, Options& o) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    bool bad = false;
    if (optionsEnded || arg.substr(0, 2) != "--") {
      o.files.push_back(FileNameToUtf16(argv[i]));
    } else if (TakeInputOption(argc, argv, i, o.inputs)) {
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
      // --name=value, as grep users write --color=always
      const std::string value(arg.substr(eq + 1));
      if (!TakeValueOption(arg.substr(0, eq), value.c_str(), o, bad) || bad) return false;
    } else if (i + 1 < argc && TakeValueOption(arg, argv[i + 1], o, bad)) {
      if (bad) return false;
      ++i;
    } else if (arg == "--case") {
      o.caseSensitive = true;
    } else if (arg == "--count") {
      o.countOnly = true;
    } else if (arg == "--kwic") {
      o.kwic = true;
    } else {
      return false;
    }
  }
  return !o.search.empty() && !o.files.empty();
}

// The hit in colour: grep's own sequences (bold red, then back to normal).
constexpr std::string_view kColourOn = "\x1b[01;31m";
constexpr std::string_view kColourOff = "\x1b[m";

struct TPrintStyle {
  bool kwic = false;
  bool colour = false;
  size_t context = kDefaultContext;
};

void PrintHit(TOutput& out, std::u16string_view hit, bool colour) {
  if (colour) out.Bytes(kColourOn);
  out.Text(hit);
  if (colour) out.Bytes(kColourOff);
}

// One concordance line. Plain: file, 1-based position, left context, hit,
// right context, TAB-separated. Aligned: the left context right-aligned in
// `context` columns, the hit, the right context in as many columns.
void PrintParts(TOutput& out, const TPrintStyle& style, std::string_view file, int64_t position,
                std::u16string_view left, std::u16string_view hit, std::u16string_view right) {
  if (!style.kwic) {
    out.Bytes(file);
    out.Char('\t');
    out.Number(position + 1);
    out.Char('\t');
    out.Text(left);
    out.Char('\t');
    PrintHit(out, hit, style.colour);
    out.Char('\t');
    out.Text(right);
    out.Char('\n');
    return;
  }
  std::u16string line(left);
  line += hit;
  line += right;
  const TKwicParts parts = KwicParts(line, left.size(), left.size() + hit.size(), style.context);
  for (size_t k = ShownColumns(parts.left); k < style.context; ++k) out.Char(' ');
  out.Text(parts.left);
  PrintHit(out, hit, style.colour);
  out.Text(parts.right);
  out.Char('\n');
}

// Whether a character is white space or a control character to the engine.
bool IsSpaceLikeChar(char16_t c) { return (CharType(CT_CTYPE1, c) & kSpaceLikeMask) != 0; }

// Whether a parsed search text could match across white space: it holds
// white space or an internal code (a space stands for any run of
// separators, a tag or line-end code for what the text holds there, a star
// takes any character above U+0020) other than the wildcards that match one
// letter, one character or a run of digits.
bool MayCrossWhiteSpace(std::u16string_view searchText) {
  for (char16_t c : searchText) {
    if (c == 0x001B || c == 0x001C || c == 0x001E) continue;
    if (c == 0x001D || IsSpaceLikeChar(c)) return true;
  }
  return false;
}

// The last k in (from, to] where a word starts after white space: text[k - 1]
// is white space and text[k] is not. 0 when there is none.
size_t LastWordStart(std::u16string_view text, size_t from, size_t to) {
  for (size_t k = to; k > from; --k)
    if (IsSpaceLikeChar(text[k - 1]) && !IsSpaceLikeChar(text[k])) return k;
  return 0;
}

// Whether a parsed search text looks for a line end.
bool HasLineEndCode(std::u16string_view searchText) {
  return searchText.find_first_of(std::u16string{kLineEndAfterCode, kLineEndBeforeCode}) != std::u16string::npos;
}

void PrintCounts(TOutput& out, const TConcordancer& c, int64_t words) {
  for (int32_t w = 0; w < c.WordCount(); ++w) {
    out.Text(c.Typed(w));
    out.Char('\t');
    out.Number(c.Hits(w));
    out.Char('\n');
  }
  out.Bytes("words\t");
  out.Number(words);
  out.Char('\n');
}

}  // namespace

TConcordSpan ConcordSpan(std::u16string_view text, size_t hitStart, size_t hitLength, size_t context) {
  const size_t n = text.size();
  TConcordSpan s;
  s.hitStart = std::min(hitStart, n);
  s.hitEnd = s.hitStart + std::min(hitLength, n - s.hitStart);
  if (SplitsPair(text, s.hitStart)) --s.hitStart;
  if (SplitsPair(text, s.hitEnd)) ++s.hitEnd;
  s.leftStart = s.hitStart;
  for (size_t k = 0; k < context && s.leftStart > 0; ++k) s.leftStart -= SplitsPair(text, s.leftStart - 1) ? 2 : 1;
  s.rightEnd = s.hitEnd;
  for (size_t k = 0; k < context && s.rightEnd < n; ++k) s.rightEnd += SplitsPair(text, s.rightEnd + 1) ? 2 : 1;
  return s;
}

TConcordancer::TConcordancer(std::u16string_view typed, bool caseSensitive, uint32_t lcid, size_t context,
                             size_t pieceUnits)
    : TConcordancer(TConcordSettings{std::u16string(typed), caseSensitive, lcid, context, {}, {}, 0, pieceUnits}) {}

TConcordancer::TConcordancer(const TConcordSettings& settings)
    : lcid_(settings.lcid),
      margin_(2 * settings.context + 2),
      wordMargin_(settings.wordsAround),
      pieceUnits_(std::max<size_t>(settings.pieceUnits, 2)),
      wholeTexts_(false),
      markLineEnds_(false),
      items_(std::make_unique<TSearchWordItems>(TIgnore_tag_type{}, settings.lcid, true)),
      engine_(std::make_unique<TSearchAndDoEngine>(true, true, settings.lcid)),
      horizons_(settings.horizons),
      context_(settings.lcid, settings.caseSensitive) {
  if (!settings.contextWords.empty()) refusal_ = context_.Add(settings.contextWords);
  if (refusal_.empty()) AddSearchWords(settings);
  if (!refusal_.empty()) {
    items_->Clear();
    ownContext_.clear();
  }
  hits_.assign(static_cast<size_t>(items_->Count()), 0);
  anyContext_ = !context_.Empty();
  for (const auto& own : ownContext_) anyContext_ = anyContext_ || !own.Empty();
  if (anyContext_)
    wordMargin_ = std::max(wordMargin_, static_cast<size_t>(std::max(horizons_.left, horizons_.right)));
  std::vector<const TSearch_word_format_rec*> words;
  for (int32_t w = 0; w < items_->Count(); ++w) words.push_back(items_->GetPtr(w));
  countableOnBytes_ = !anyContext_ && !wholeTexts_ && !markLineEnds_ && TByteCounter::Usable(words);
}

// Search words proper stay items; words to avoid move to the common context
// words; a word's own " context:=" words become its own context.
void TConcordancer::AddSearchWords(const TConcordSettings& settings) {
  items_->AddedSearchWords(settings.typed);
  for (int32_t w = 0; w < items_->Count();) {
    TSearch_word_format_rec& r = *items_->GetPtr(w);
    refusal_ = UnsupportedForm(r, false);
    if (!refusal_.empty()) return;
    if (r.flags.Contains(mySW_To_Avoid)) {
      context_.AddAvoided(r);
      items_->ClearOne(w);
      continue;
    }
    if (settings.caseSensitive) r.flags.Include(myCaseIsSensitive);
    if (MayCrossWhiteSpace(r.search_text)) wholeTexts_ = true;
    if (HasLineEndCode(r.search_text)) markLineEnds_ = true;
    ownContext_.emplace_back(settings.lcid, settings.caseSensitive);
    if (r.has_file_based_context_word) {
      refusal_ = ownContext_.back().Add(r.sw_context_needed);
      if (!refusal_.empty()) return;
    }
    ++w;
  }
}

bool TConcordancer::ContextAccepts(int32_t word, std::u16string_view text, size_t start, size_t end) const {
  const TContextWords& own = ownContext_[static_cast<size_t>(word)];
  if (context_.Empty() && own.Empty()) return true;
  const size_t wordStart = WordStartAt(text, start);
  const size_t wordEnd = WordEndAt(text, end);
  const std::u16string_view left =
      text.substr(0, wordStart).substr(NthWordStartBefore(text, wordStart, static_cast<size_t>(horizons_.left)));
  size_t rightEnd = NthWordEndAfter(text, wordEnd, static_cast<size_t>(horizons_.right));
  if (rightEnd == std::u16string_view::npos) rightEnd = text.size();
  const std::u16string_view right = text.substr(wordEnd, rightEnd - wordEnd);
  if (context_.AnyIn(true, left, right) || own.AnyIn(true, left, right)) return false;
  if (!context_.HasWanted() && !own.HasWanted()) return true;
  return context_.AnyIn(false, left, right) || own.AnyIn(false, left, right);
}

TConcordancer::~TConcordancer() = default;

int32_t TConcordancer::WordCount() const { return items_->Count(); }

const std::u16string& TConcordancer::Typed(int32_t word) const { return items_->GetPtr(word)->typed_in_text; }

bool TConcordancer::SearchFile(const std::u16string& path, const TConcordHitHandler& onHit, int64_t& words) {
  words = 0;
  TTextFileReader reader(pieceUnits_);
  if (!reader.Open(path)) return false;
  if (!onHit && countableOnBytes_ &&
      (reader.CheckedUtf8() || (reader.Encoding() == teAnsi && TByteCounter::SingleByteSystemCodePage())))
    return CountOnBytes(reader, path, words);
  // text_ holds the characters from textStart on: up to margin_ already
  // searched (for left contexts), the next piece from `from`, and beyond it
  // at least margin_ more (for right contexts) until the file ends.
  text_.clear();
  int64_t textStart = 0;
  size_t from = 0;
  bool more = true;
  for (;;) {
    size_t want = from + pieceUnits_ + margin_;
    size_t scanned = from;  // no word start lies in (from, scanned]
    size_t to = 0;
    for (;;) {
      while (more && text_.size() < want) more = reader.ReadMore(text_);
      if (!more) {
        to = text_.size();
        break;
      }
      if (!wholeTexts_ && text_.size() > from + margin_ + 1) {
        const size_t last = text_.size() - margin_ - 1;
        to = LastWordStart(text_, scanned, last);
        if (to != 0) break;
        scanned = last;
      }
      // Checked while reading, so a huge text fails before it fills memory.
      if (text_.size() - from > kMaxPieceUnits + margin_) TooMuchText(path);
      want = text_.size() + pieceUnits_;
    }
    if (more && wordMargin_ > 0) to = EndWithWordsAfter(reader, path, from, to, more);
    if (to > from) words += SearchPiece(path, text_, textStart, from, to, words, onHit);
    if (!more) {
      // Engine word starts to words: add a first word that has no separator
      // before it, drop the start the engine sees at a closing separator.
      if (textStart + static_cast<int64_t>(text_.size()) > 0)
        words += (firstIsSeparator_ ? 0 : 1) - (lastIsSeparator_ ? 1 : 0);
      return !reader.Failed();
    }
    size_t keep = to > margin_ ? to - margin_ : 0;
    if (wordMargin_ > 0) keep = std::min(keep, NthWordStartBefore(text_, to, wordMargin_));
    text_.erase(0, keep);
    textStart += static_cast<int64_t>(keep);
    from = to - keep;
  }
}

bool TConcordancer::CountOnBytes(TTextFileReader& reader, const std::u16string& path, int64_t& words) {
  std::vector<const TSearch_word_format_rec*> searched;
  for (int32_t w = 0; w < items_->Count(); ++w) searched.push_back(items_->GetPtr(w));
  TByteCounter counter(searched, lcid_, reader.Encoding() == teUtf8);
  std::string bytes;
  for (bool more = true; more;) {
    more = reader.ReadMoreBytes(bytes);
    // Regions end after white space, so no word is cut between two.
    const size_t end = more ? TByteCounter::RegionEnd(bytes) : bytes.size();
    if (end == 0 && bytes.size() > kMaxPieceUnits) TooMuchText(path);
    words += counter.CountRegion(std::string_view(bytes).substr(0, end), hits_);
    bytes.erase(0, end);
  }
  return !reader.Failed();
}

size_t TConcordancer::EndWithWordsAfter(TTextFileReader& reader, const std::u16string& path, size_t from,
                                        size_t to, bool& more) {
  while (more && NthWordEndAfter(text_, to, wordMargin_) == std::u16string_view::npos) {
    more = reader.ReadMore(text_);
    if (text_.size() - from > kMaxPieceUnits + margin_) TooMuchText(path);
  }
  // The file ended first: the piece takes the rest of it.
  return more ? to : text_.size();
}

int64_t TConcordancer::SearchPiece(const std::u16string& path, std::u16string_view text, int64_t textStart,
                                   size_t from, size_t to, int64_t wordsBefore, const TConcordHitHandler& onHit) {
  // The engine searches the piece itself or, for words that look for line
  // ends, the piece with its line ends marked. A piece never ends between
  // the CR and the LF of a pair: it ends before a character that is not
  // white space.
  std::u16string_view searched = text.substr(from, to - from);
  if (markLineEnds_) {
    marks_.Mark(searched);
    searched = marks_.Units();
  }
  const size_t n = searched.size();
  if (n > kMaxPieceUnits) TooMuchText(path);
  // The type array is built once per piece and handed to the engine, which
  // then searches it for every word without classifying anything again.
  if (types_.size() < n + 2) types_.resize(n + 2);
  types_[n] = types_[n + 1] = 0;
  GetStringTypeExNT2000(true, lcid_, CT_CTYPE1, searched.data(), static_cast<int>(n), types_.data());
  if (n > 0) {
    if (textStart + static_cast<int64_t>(from) == 0) firstIsSeparator_ = (types_[0] & kSpaceLikeMask) != 0;
    lastIsSeparator_ = (types_[n - 1] & kSpaceLikeMask) != 0;
  }

  const int64_t pieceStart = textStart + static_cast<int64_t>(from);
  int32_t word = 0;
  int64_t words = 0;
  auto found = [&](TSearchAndDoEngine*, TSearchFound_Rec& r) {
    auto start = static_cast<size_t>(r.hit_pos_in_characters);
    size_t exactEnd = start + static_cast<size_t>(r.exact_hit_len);
    size_t end = start + static_cast<size_t>(r.hit_characters);
    if (markLineEnds_) {
      exactEnd = marks_.TextEnd(exactEnd);
      end = marks_.TextEnd(end);
      start = marks_.TextIndex(start);
    }
    if (anyContext_ && !ContextAccepts(word, text, from + start, from + end)) return false;
    ++hits_[static_cast<size_t>(word)];
    if (onHit) {
      onHit({word, pieceStart + static_cast<int64_t>(start), static_cast<int32_t>(exactEnd - start),
             static_cast<int32_t>(end - start), wordsBefore + r.count_stats.number[0] - (firstIsSeparator_ ? 1 : 0),
             text, textStart});
    }
    return true;
  };
  auto counted = [&](TSearchAndDoEngine*, TSearchStatsRec& stats) { words = stats.number[0]; };
  // No file size: this command shows no percentages.
  engine_->PrepareForConcordancing(path, searched.data(), types_.data(), types_.data() + n + 1, 0,
                                   static_cast<int32_t>(n), 0, false, found, counted);
  engine_->SetBufferDetailsStart(types_.data());
  for (word = 0; word < items_->Count(); ++word) {
    engine_->ClearChunkTextStats();
    engine_->SearchAndDo(items_->GetPtr(word), word);
  }
  return words;
}

namespace {

// What one run of the command gathers: lines kept for sorting or saving, or
// printed as they come.
struct TConcordRun {
  const Options& options;
  TPrintStyle style;
  bool keepLines = false;
  std::vector<std::string> names;  // the texts, as printed
  std::vector<std::u16string> paths;
  std::vector<std::unique_ptr<TConcordLine>> lines;
};

void TakeHit(TConcordRun& run, TOutput& out, const TConcordHit& hit) {
  const std::u16string_view text = hit.around;
  const TConcordSpan s = ConcordSpan(text, static_cast<size_t>(hit.position - hit.aroundStart),
                                     static_cast<size_t>(hit.length), run.options.context);
  const std::u16string_view left = text.substr(s.leftStart, s.hitStart - s.leftStart);
  const std::u16string_view hitText = text.substr(s.hitStart, s.hitEnd - s.hitStart);
  const std::u16string_view right = text.substr(s.hitEnd, s.rightEnd - s.hitEnd);
  const auto textIndex = static_cast<int32_t>(run.names.size() - 1);
  if (!run.keepLines) {
    PrintParts(out, run.style, run.names.back(), hit.position, left, hitText, right);
    return;
  }
  auto line = std::make_unique<TConcordLine>();
  *line = {textIndex, hit.word, hit.position, hit.wordsBefore, std::u16string(left), std::u16string(hitText),
           std::u16string(right), static_cast<int64_t>(run.lines.size()), {}};
  if (!run.options.sort.empty())
    SetSortKeys(*line, run.options.sort, kLocale, run.options.caseSensitive, hitText,
                WordsBefore(text, WordStartAt(text, s.hitStart), kSortWordsAround),
                WordsAfter(text, WordEndAt(text, s.hitEnd), kSortWordsAround));
  run.lines.push_back(std::move(line));
}

// Searches every text; 0, or 1 when a text could not be read.
int SearchTexts(TConcordRun& run, TConcordancer& concordancer, TOutput& out, int64_t& words) {
  int status = 0;
  for (const std::u16string& path : run.paths) {
    run.names.push_back(Utf16ToFileName(path));
    TConcordHitHandler onHit;
    if (run.keepLines || !run.options.countOnly) onHit = [&](const TConcordHit& hit) { TakeHit(run, out, hit); };
    int64_t fileWords = 0;
    try {
      if (!concordancer.SearchFile(path, onHit, fileWords)) {
        out.Flush();
        std::fprintf(stderr, "verbex: cannot read %s\n", run.names.back().c_str());
        status = 1;
      }
    } catch (const std::exception& e) {
      out.Flush();
      std::fprintf(stderr, "verbex: %s\n", e.what());
      status = 1;
    }
    words += fileWords;
  }
  return status;
}

int32_t Clamped32(int64_t v) { return static_cast<int32_t>(std::min<int64_t>(v, std::numeric_limits<int32_t>::max())); }

// The settings records of a stored concordance made by this run.
void FillStoredSettings(const TConcordRun& run, const TConcordancer& c, int64_t words, TStoredConcordance& stored) {
  const Options& o = run.options;
  stored.textSettings.language_info.lcid = kLocale;
  stored.textSettings.language_info.is_32_version = true;
  stored.textSettings.must_use_Unicode = true;
  TConcSettingsRec32& s = stored.settings;
  SetSearchWordField(s.concordance_word, o.search);
  SetSearchWordField(s.exclusion_word, c.ContextWords().Typed(true));
  SetSearchWordField(s.concordance_context_word, c.ContextWords().Typed(false));
  s.entries = s.original_entries = Clamped32(static_cast<int64_t>(run.lines.size()));
  s.run_words_processed = Clamped32(words);
  s.context_horizons = {static_cast<int16_t>(o.horizons.left), static_cast<int16_t>(o.horizons.right)};
  s.with_context = c.ContextWords().HasWanted();
  s.with_exclusion = !c.ContextWords().Typed(true).empty();
  s.characters_to_save_on_disk = static_cast<uint16_t>(std::min<size_t>(o.context, 0xFFFF));
  // Levels without a key of their own keep the order of the texts.
  s.Treblesort = {cs_byte_position, cs_byte_position, cs_byte_position};
  for (size_t k = 0; k < 3; ++k) {
    if (k < o.sort.size()) s.Treblesort[k] = o.sort[k].key;
    s.sort_features.boll_ascending[k] = k >= o.sort.size() || !o.sort[k].descending;
    s.sort_features.case_sensitive[k] = o.caseSensitive;
  }
  s.saved_concrec_version_number = 3;  // the current layout
}

bool SaveRun(const TConcordRun& run, const TConcordancer& c, int64_t words) {
  TStoredConcordance stored;
  FillStoredSettings(run, c, words, stored);
  for (int32_t w = 0; w < c.WordCount(); ++w)
    stored.words.push_back({c.Typed(w), Clamped32(c.Hits(w))});
  stored.texts = run.paths;
  for (const auto& l : run.lines) stored.lines.push_back({l->file, l->word, l->position, l->wordsBefore, l->left, l->hit, l->right});
  std::u16string error;
  if (SaveConcordance(run.options.save, stored, error)) return true;
  std::fprintf(stderr, "verbex: %s\n", Utf16ToFileName(error).c_str());
  return false;
}

bool UseColour(TColour c) {
  return c == TColour::always || (c == TColour::automatic && StandardOutputIsTerminal());
}

void PrintUsage() {
  std::fprintf(stderr,
               "usage: verbex concord --search WORDS [--case] [--context N] [--count] [--sort KEYS]\n"
               "                      [--context-words WORDS] [--horizons L,R] [--kwic]\n"
               "                      [--color auto|always|never] [--save FILE]\n"
               "                      [--mask MASKS] [--recurse] [--exclude MASKS] [--hidden] PATH...\n"
               "       (N from 0 to %zu; KEYS up to three of L1..L5, C, R1..R5, each with \"-\" for\n"
               "       descending order; L and R words from 0 to %d)\n",
               kMaxContext, kMaxHorizon);
}

}  // namespace

int RunConcord(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    PrintUsage();
    return 2;
  }
  TConcordSettings settings;
  settings.typed = o.search;
  settings.caseSensitive = o.caseSensitive;
  settings.lcid = kLocale;
  const bool keepLines = !o.save.empty() || (!o.sort.empty() && !o.countOnly);
  settings.context = o.countOnly && !keepLines ? 0 : o.context;
  settings.contextWords = o.contextWords;
  settings.horizons = o.horizons;
  settings.wordsAround = o.sort.empty() ? 0 : kSortWordsAround;
  TConcordancer concordancer(settings);
  if (!concordancer.Refusal().empty()) {
    std::fprintf(stderr, "verbex: %s\n", Utf16ToUtf8(concordancer.Refusal()).c_str());
    return 2;
  }
  if (concordancer.WordCount() == 0) {
    std::fprintf(stderr, "verbex: nothing to search for in \"%s\"\n", Utf16ToUtf8(o.search).c_str());
    return 2;
  }
  TConcordRun run{o, {o.kwic, UseColour(o.colour), o.context}, keepLines, {}, {}, {}};
  int status = GatherTexts(o.files, o.inputs, run.paths, [](const std::u16string& line) {
    std::fprintf(stderr, "verbex: %s\n", Utf16ToFileName(line).c_str());
  }) ? 0 : 1;
  TOutput out;
  int64_t words = 0;
  status = std::max(status, SearchTexts(run, concordancer, out, words));
  SortConcordLines(run.lines, o.sort);
  if (!o.countOnly)
    for (const auto& l : run.lines)
      PrintParts(out, run.style, run.names[static_cast<size_t>(l->file)], l->position, l->left, l->hit, l->right);
  PrintCounts(out, concordancer, words);
  if (!out.Flush()) {
    std::fprintf(stderr, "verbex: the output could not be written\n");
    return 1;
  }
  if (!o.save.empty() && !SaveRun(run, concordancer, words)) return 1;
  return status;
}

}  // namespace vx::cli
