#pragma once
// The elementary vocabulary of the lists, stored records and painting code:
// fixed-size text arrays, small records and two-valued enumerations.
//
// The fixed text arrays hold zero-terminated text inside stored records, so
// their unit counts are part of stored formats and are checked below. Records
// that hold strings, pointers or growable arrays are in-memory forms only; the
// list that streams one of them gives its byte layout.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

// ---- Fixed-size text arrays (N characters and a terminator) ----
using onewidechar = std::array<char16_t, 2>;
using twowidechar = std::array<char16_t, 3>;
using threewidechar = std::array<char16_t, 4>;
using fourwidechar = std::array<char16_t, 5>;
using tenwidechar = std::array<char16_t, 11>;
using twentywidechar = std::array<char16_t, 21>;
using thirtywidechar = std::array<char16_t, 31>;
using fortywidechar = std::array<char16_t, 41>;
using fiftywidechar = std::array<char16_t, 51>;
using sixtywidechar = std::array<char16_t, 61>;
using eightywidechar = std::array<char16_t, 81>;
using ninety_ninewidechar = std::array<char16_t, 100>;  // 100 units, not 101
using hundredwidechar = std::array<char16_t, 101>;
using hundredandtwentytwowidechar = std::array<char16_t, 123>;
using twohundredwidechar = std::array<char16_t, 201>;
using twohundred22widechar = std::array<char16_t, 223>;
using maxpathwidechar = std::array<char16_t, 261>;  // the Windows path limit of 260 and a terminator
using fourhundredwidechar = std::array<char16_t, 401>;
using eightychar = std::array<char, 81>;  // 8-bit characters

static_assert(sizeof(onewidechar) == 4 && sizeof(twowidechar) == 6 && sizeof(threewidechar) == 8);
static_assert(sizeof(fourwidechar) == 10 && sizeof(tenwidechar) == 22 && sizeof(twentywidechar) == 42);
static_assert(sizeof(thirtywidechar) == 62 && sizeof(fortywidechar) == 82 && sizeof(fiftywidechar) == 102);
static_assert(sizeof(sixtywidechar) == 122 && sizeof(eightywidechar) == 162);
static_assert(sizeof(ninety_ninewidechar) == 200 && sizeof(hundredwidechar) == 202);
static_assert(sizeof(hundredandtwentytwowidechar) == 246 && sizeof(twohundredwidechar) == 402);
static_assert(sizeof(twohundred22widechar) == 446 && sizeof(maxpathwidechar) == 522);
static_assert(sizeof(fourhundredwidechar) == 802 && sizeof(eightychar) == 81);
static_assert(alignof(maxpathwidechar) == 2 && alignof(eightychar) == 1);

// ---- Two-valued enumerations and the file-entry sort keys ----
enum TRightOrLeft : uint8_t { at_left, at_right };
enum TStartingOrFinishing : uint8_t { t_starting, t_finishing };
// Which of the two texts of a key-word comparison.
enum Tkw_fnames_order : uint8_t { little_text, reference_corpus };
enum TNormalOrSpecial : uint8_t { t_normal, t_special };
enum TMySimpleSearchRecSort : uint8_t { ss_none, ss_date, ss_size, ss_folder, ss_shortname };

// ---- Small records ----
// Fields named after C++ keywords carry a trailing underscore (`int_`, `long_`).
struct T2_longint_rec {
  int32_t long0 = 0, long1 = 0;
};
struct T3_longint_rec {
  int32_t long0 = 0, long1 = 0, long2 = 0;
};
struct T4_longint_rec {
  int32_t long0 = 0, long1 = 0, long2 = 0, long3 = 0;
};
using p2_longint_rec = T2_longint_rec*;
using p3_longint_rec = T3_longint_rec*;
using p4_longint_rec = T4_longint_rec*;

struct T2_Int64_rec {
  int64_t Int64_1 = 0, Int64_2 = 0;
};
struct T2_Pointer {
  void* p1 = nullptr;
  void* p2 = nullptr;
};
struct Tdouble_cardinal_rec {
  uint32_t card1 = 0, card2 = 0;
};
struct TTriple_cardinal_rec {
  uint32_t card1 = 0, card2 = 0, card3 = 0;
};
struct TTriple_integer_rec {
  int32_t intg1 = 0, intg2 = 0, intg3 = 0;
};
struct TIntegerAndCardinalRec {
  int32_t freq = 0;
  uint32_t value = 0;
};
struct TIntegerAnd2CardinalsRec {
  int32_t freq = 0;
  Tdouble_cardinal_rec value;
};
struct TIntegerAnd3CardinalsRec {
  int32_t freq = 0;
  TTriple_cardinal_rec value;
};
using PIntegerAndCardinalRec = TIntegerAndCardinalRec*;
using PIntegerAnd2CardinalsRec = TIntegerAnd2CardinalsRec*;
using PIntegerAnd3CardinalsRec = TIntegerAnd3CardinalsRec*;

struct TCardinalAndFreq {
  uint32_t c = 0;
  int32_t f = 0;
};
struct TCardinalAndPointerRec {
  uint32_t c = 0;
  void* p = nullptr;
};
struct TPointerAnd2CardinalsRec {
  void* p = nullptr;
  uint32_t Item1 = 0, Item2 = 0;
};
struct TIntegerAndSingleRec {
  int32_t int_ = 0;
  float s = 0.0f;
};
struct TIntegerAndBoolean {
  int32_t i = 0;
  bool b = false;
};
struct TIntegerAndBooleanRec {
  int32_t value = 0;
  bool b = false;
};
struct TIntegerAndPointerRec {
  int32_t v = 0;
  void* p = nullptr;
};
struct TIndexAndPointerRec {
  int32_t index = 0;
  void* p = nullptr;
};
// `holder` refers to an object that someone else owns.
struct TIndexAndObjRec {
  int32_t index = 0;
  void* holder = nullptr;
};
struct TSmall_and_long_rec {
  int16_t small = 0;
  int32_t long_ = 0;
};
// Counts of distinct and of running words.
struct TTypeAndTokenRec {
  int32_t types = 0, tokens = 0;
};

struct TWordAndFreq {
  std::u16string w;
  int32_t f = 0;
};
struct TWordFreqAndSourceNum {
  std::u16string w;
  int32_t f = 0;
  int32_t source_num = 0;
};
struct TWordStrAndBoolean {
  std::u16string w;
  bool b = false;
};
struct TStringAndBooleanRec {
  std::u16string s;
  bool OK = false;
};
struct TStringAndIntegerRec {
  std::u16string s;
  int32_t i = 0;
};
struct TStringAndTwoIntegersRec {
  std::u16string s;
  int32_t n1 = 0, n2 = 0;
};
struct TStringIntAndBoolean {
  std::u16string w;
  int32_t i = 0;
  bool b = false;
};
struct T2StringsAnd2IntegersRec {
  int32_t int1 = 0, int2 = 0;
  std::u16string s1, s2;
};
struct TTwoStringsRec {
  std::u16string first, second;
};
struct TConvertedStringAnd2BooleansRec {
  std::u16string converted;
  bool convert_it = false;
  bool chuck = false;
};
struct TStringTrueColumnAndColourRec {
  int32_t true_column_number = 0;
  int32_t background_colour = 0;
  std::u16string s;
};
struct TBooleanArrayRec {
  std::vector<bool> bools;
};

// Real years (negative before the common era) unless a routine says otherwise.
struct TYearMonthDay {
  int32_t year = 0, month = 0, day = 0;
  friend bool operator==(const TYearMonthDay&, const TYearMonthDay&) = default;
};
struct TYrMmDyHrMn {
  int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
  friend bool operator==(const TYrMmDyHrMn&, const TYrMmDyHrMn&) = default;
};

// The parts of a word: prefix, root, infix, suffix.
struct TPalavra {
  std::u16string prefixo, raiz, infixo, sufixo;
};

// One found file. A zip entry has Number_Within_Zip > 0 and a ShortName made of
// the archive's full path, a path delimiter and the entry's stored name.
struct TMySearchRec {
  double DateTime = 0.0;  // days since 30 December 1899
  int32_t Size = 0;
  int32_t Attr = 0;
  int16_t Number_Within_Zip = 0;
  std::u16string ShortName;
};
struct TMySimpleSearchRec {
  double DateTime = 0.0;
  int32_t Size = 0;
  int32_t folder_number = 0;
  std::u16string ShortName;
};

using TArray_Of_integer = std::vector<int32_t>;
using TArray_of_Array_Of_integer = std::vector<TArray_Of_integer>;

}  // namespace vx
