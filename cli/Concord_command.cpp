#include "cli/Concord_command.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <string>

#include "cli/Text_files.h"
#include "cli/Text_inputs.h"
#include "platform/CharTypes.h"
#include "platform/Exception.h"
#include "platform/UString.h"
#include "runtime1/search/Bare_assemb3.h"
#include "runtime1/search/Search_engines.h"
#include "runtime1/search/User_input_wildcard_parsing.h"
#include "runtime1/text/My_string_functions.h"

namespace vx::cli {

const char* const kConcordCommandHelp =
    "  concord --search WORDS [--case] [--context N] [--count] [INPUT OPTIONS] PATH...\n"
    "               find each search word of WORDS (split at \"/\", with the\n"
    "               suite's wildcards) in UTF-8 or UTF-16 texts; print one line\n"
    "               per hit: file, position, left context, hit, right context\n"
    "               (N characters each, default 40), TAB-separated; then each\n"
    "               word, a TAB and its hits, and \"words\", a TAB and the word\n"
    "               count of all the texts; --count prints only the counts\n"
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

struct Options {
  std::u16string search;
  bool caseSensitive = false;
  bool countOnly = false;
  size_t context = kDefaultContext;
  std::vector<std::u16string> files;
  TInputOptions inputs;
};

bool ParseContext(const char* text, size_t& value) {
  const char* end = text + std::strlen(text);
  const auto [at, error] = std::from_chars(text, end, value);
  return error == std::errc() && at == end && at != text && value <= kMaxContext;
}

bool ParseOptions(int argc, char** argv, Options& o) {
  bool searchGiven = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (optionsEnded || arg.substr(0, 2) != "--") {
      o.files.push_back(FileNameToUtf16(argv[i]));
    } else if (TakeInputOption(argc, argv, i, o.inputs)) {
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--search" && hasValue) {
      o.search = Utf8ToUtf16(argv[++i]);
      searchGiven = true;
    } else if (arg == "--context" && hasValue) {
      if (!ParseContext(argv[++i], o.context)) return false;
    } else if (arg == "--case") {
      o.caseSensitive = true;
    } else if (arg == "--count") {
      o.countOnly = true;
    } else {
      return false;
    }
  }
  return searchGiven && !o.files.empty();
}

// One concordance line: file, 1-based position, left context, hit, right context.
void PrintLine(TOutput& out, std::string_view file, const TConcordHit& hit, size_t context) {
  const std::u16string_view text = hit.around;
  const TConcordSpan s = ConcordSpan(text, static_cast<size_t>(hit.position - hit.aroundStart),
                                     static_cast<size_t>(hit.length), context);
  out.Bytes(file);
  out.Char('\t');
  out.Number(hit.position + 1);
  out.Char('\t');
  out.Text(text.substr(s.leftStart, s.hitStart - s.leftStart));
  out.Char('\t');
  out.Text(text.substr(s.hitStart, s.hitEnd - s.hitStart));
  out.Char('\t');
  out.Text(text.substr(s.hitEnd, s.rightEnd - s.hitEnd));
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
    : lcid_(lcid),
      margin_(2 * context + 2),
      pieceUnits_(std::max<size_t>(pieceUnits, 2)),
      wholeTexts_(false),
      markLineEnds_(false),
      items_(std::make_unique<TSearchWordItems>(TIgnore_tag_type{}, lcid, true)),
      engine_(std::make_unique<TSearchAndDoEngine>(true, true, lcid)) {
  items_->AddedSearchWords(std::u16string(typed));
  for (int32_t w = 0; w < items_->Count(); ++w) {
    if (caseSensitive) {
      TMySearchFlags flags = items_->GetAFlag(w);
      flags.Include(myCaseIsSensitive);
      items_->SetAFlag(w, flags);
    }
    if (MayCrossWhiteSpace(items_->GetPtr(w)->search_text)) wholeTexts_ = true;
    if (HasLineEndCode(items_->GetPtr(w)->search_text)) markLineEnds_ = true;
  }
  hits_.assign(static_cast<size_t>(items_->Count()), 0);
}

TConcordancer::~TConcordancer() = default;

int32_t TConcordancer::WordCount() const { return items_->Count(); }

const std::u16string& TConcordancer::Typed(int32_t word) const { return items_->GetPtr(word)->typed_in_text; }

bool TConcordancer::SearchFile(const std::u16string& path, const TConcordHitHandler& onHit, int64_t& words) {
  words = 0;
  TTextFileReader reader(pieceUnits_);
  if (!reader.Open(path)) return false;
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
    if (to > from) words += SearchPiece(path, text_, textStart, from, to, words, onHit);
    if (!more) {
      // Engine word starts to words: add a first word that has no separator
      // before it, drop the start the engine sees at a closing separator.
      if (textStart + static_cast<int64_t>(text_.size()) > 0)
        words += (firstIsSeparator_ ? 0 : 1) - (lastIsSeparator_ ? 1 : 0);
      return !reader.Failed();
    }
    const size_t keep = to > margin_ ? to - margin_ : 0;
    text_.erase(0, keep);
    textStart += static_cast<int64_t>(keep);
    from = to - keep;
  }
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
    ++hits_[static_cast<size_t>(word)];
    if (onHit) {
      auto start = static_cast<size_t>(r.hit_pos_in_characters);
      size_t exactEnd = start + static_cast<size_t>(r.exact_hit_len);
      size_t end = start + static_cast<size_t>(r.hit_characters);
      if (markLineEnds_) {
        exactEnd = marks_.TextEnd(exactEnd);
        end = marks_.TextEnd(end);
        start = marks_.TextIndex(start);
      }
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

int RunConcord(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: verbex concord --search WORDS [--case] [--context N] [--count]\n"
                 "                      [--mask MASKS] [--recurse] [--exclude MASKS] [--hidden] PATH...\n"
                 "       (N from 0 to %zu)\n",
                 kMaxContext);
    return 2;
  }
  TConcordancer concordancer(o.search, o.caseSensitive, kLocale, o.countOnly ? 0 : o.context);
  if (concordancer.WordCount() == 0) {
    std::fprintf(stderr, "verbex: nothing to search for in \"%s\"\n", Utf16ToUtf8(o.search).c_str());
    return 2;
  }
  std::vector<std::u16string> texts;
  int status = GatherTexts(o.files, o.inputs, texts, [](const std::u16string& line) {
    std::fprintf(stderr, "verbex: %s\n", Utf16ToFileName(line).c_str());
  }) ? 0 : 1;
  TOutput out;
  int64_t words = 0;
  for (const std::u16string& text : texts) {
    const std::string name = Utf16ToFileName(text);
    const char* file = name.c_str();
    TConcordHitHandler line;
    if (!o.countOnly) line = [&](const TConcordHit& hit) { PrintLine(out, file, hit, o.context); };
    int64_t fileWords = 0;
    try {
      if (!concordancer.SearchFile(text, line, fileWords)) {
        out.Flush();
        std::fprintf(stderr, "verbex: cannot read %s\n", file);
        status = 1;
      }
    } catch (const std::exception& e) {
      out.Flush();
      std::fprintf(stderr, "verbex: %s\n", e.what());
      status = 1;
    }
    words += fileWords;
  }
  PrintCounts(out, concordancer, words);
  if (!out.Flush()) {
    std::fprintf(stderr, "verbex: the output could not be written\n");
    return 1;
  }
  return status;
}

}  // namespace vx::cli
