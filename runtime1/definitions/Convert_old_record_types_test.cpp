// Older stored records against golden bytes and the current records they must
// become, both made by tools/make_old_record_fixtures.py from the layouts in
// testdata/definitions; truncated and random input.
#include "runtime1/definitions/Convert_old_record_types.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/MemoryStream.h"
#include "runtime1/definitions/Record_field_text.h"
#include "runtime1/definitions/Record_test_support.h"
#include "runtime1/lists/My_types_mini.h"

namespace vx {
namespace {

using testing::ReadFixture;
using testing::ReadLines;
using Lines = std::vector<std::string>;

// Each case is one .bin under old/, with .txt field listings of the same name beside it.
std::vector<uint8_t> Case(const std::string& name) { return ReadFixture("old/" + name + ".bin"); }

// Clearing and rewinding make every reader start at position 0 of exactly these bytes.
void Fill(TMemoryStream& stream, const std::vector<uint8_t>& bytes) {
  stream.Clear();
  stream.Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream.SetPosition(0);
}

// A record whose every stored field is non-zero, so that a reader that
// forgets to clear it shows.
template <class R>
R Garbage() {
  // With 0x5A in every stored byte, a reader that fails yet leaves any field behind is caught by
  // IsCleared.
  std::array<uint8_t, R::kStoredSize> bytes;
  bytes.fill(0x5A);
  return LoadRecord<R>(bytes.data());
}

// ---- the older layouts decode field by field ----

template <class R>
void CheckOldGolden(const std::string& name) {
  SCOPED_TRACE(name);
  const std::vector<uint8_t> bytes = Case(name);
  // A size mismatch stops the case, since LoadRecord takes kStoredSize bytes.
  ASSERT_EQ(bytes.size(), R::kStoredSize);
  EXPECT_EQ(RecordFieldLines(LoadRecord<R>(bytes.data())), ReadLines("old/" + name + ".old.txt"));
}

TEST(OldRecords, OlderLayoutsDecodeFieldByField) {
  CheckOldGolden<fixed_lang_details_rec_old>("lang16");
  CheckOldGolden<fixed_lang_details_rec32old>("lang32old");
  CheckOldGolden<textsett_rec_old>("text16");
  CheckOldGolden<conc_settings_rec_old>("conc16");
  CheckOldGolden<VX_keywords_settings_type_old>("kw5");
  CheckOldGolden<VX4_keywords_settings_type>("kw4");
  CheckOldGolden<TMutual_info_settings_old>("mi_settings16");
  CheckOldGolden<TMutualInfo_recOld>("mi_rec16");
  CheckOldGolden<one_text_stats_rec_old>("stats16");
  CheckOldGolden<TChosenFileOldStoredRec>("chosen16");
  CheckOldGolden<TFileInfoExtraStatsOldStoredRec>("extra16");
}

// ---- conversions, field by field ----

// A stream reader run on some bytes: its result, where it left the stream,
// and the record it gave (its fields as text only when asked for).
struct ReadResult {
  bool ok = false;
  // Where the stream stood after the read, compared with the bytes the reader should have
  // consumed.
  int64_t position = 0;
  bool cleared = false;  // every field of the record is empty
  Lines fields;
};

struct ReaderCase {
  std::string fixture;
  std::string expected;
  // With withFields false the text listing is skipped, as the truncation and random tests do not
  // compare fields.
  std::function<ReadResult(const std::vector<uint8_t>&, bool withFields)> read;
};

template <class R>
bool IsCleared(const R& rec) {
  // Compares stored bytes with a value-built record's; members outside the stored bytes need the
  // specialisations below.
  return StoredBytes(rec) == StoredBytes(R{});
}
template <>
bool IsCleared(const grid_head_type32& rec) {
  // hint and heading lie outside the stored bytes, so they are checked one by one.
  return StoredBytes(rec) == StoredBytes(grid_head_type32{}) && rec.hint.empty() && rec.heading.empty();
}
template <>
bool IsCleared(const TChosenFile_BaseRec& rec) {
  // jump_to and ShortFileName lie outside the stored bytes.
  return StoredBytes(rec) == StoredBytes(TChosenFile_BaseRec{}) && rec.jump_to == nullptr &&
         rec.ShortFileName.empty();
}

template <class R>
ReaderCase Reader(std::string fixture, std::string expected, std::function<bool(TStream&, R&)> read) {
  auto run = [read](const std::vector<uint8_t>& bytes, bool withFields) {
    TMemoryStream stream;
    Fill(stream, bytes);
    // Starting from garbage makes the test check that the reader clears the record, not assume it.
    R rec = Garbage<R>();
    ReadResult result;
    result.ok = read(stream, rec);
    result.position = stream.Position();
    result.cleared = IsCleared(rec);
    if (withFields) result.fields = RecordFieldLines(rec);
    return result;
  };
  return {std::move(fixture), std::move(expected), run};
}

template <class R>
std::function<bool(TStream&, R&)> WithVersion(bool (*read)(TStream&, R&, int32_t), int32_t version) {
  // Binds a version so that versioned readers take the same two-argument form as the rest.
  return [read, version](TStream& stream, R& rec) { return read(stream, rec, version); };
}

std::function<bool(TStream&, grid_head_type32&)> GridHeadings(int32_t withColumnData) {
  return [withColumnData](TStream& stream, grid_head_type32& rec) {
    // ok starts true, so only the reader's own answer can make it false.
    bool ok = true;
    rec = ReadOldGridHeadings(stream, withColumnData, ok);
    return ok;
  };
}

std::vector<ReaderCase> Readers() {
  // Each fixture is paired with the version that drives the path under test. lang32old at 99 and
  // text32old at 0 must be recognised from their bytes, not from the version.
  return {
      Reader<fixed_lang_details_rec32>("lang16", "read", WithVersion(Readfixed_lang_details_rec, 0)),
      Reader<fixed_lang_details_rec32>("lang32old", "read", WithVersion(Readfixed_lang_details_rec, 5)),
      Reader<fixed_lang_details_rec32>("lang32old", "read", WithVersion(Readfixed_lang_details_rec, 99)),
      Reader<textsett_rec32>("text16", "read", WithVersion(ReadInTextSettings, 3)),
      Reader<textsett_rec32>("text32old", "read", WithVersion(ReadInTextSettings, 5)),
      Reader<textsett_rec32>("text32old", "read", WithVersion(ReadInTextSettings, 0)),
      Reader<TConcSettingsRec32>("conc16", "read", WithVersion(ReadInConcSettRec, 4)),
      Reader<TMutual_info_settings32>("mi_settings16", "read", TMutual_info_settings32FromStream),
      Reader<grid_head_type32>("grid16", "read", GridHeadings(1)),
      Reader<grid_head_type32>("grid16_no_data", "read", GridHeadings(0)),
      Reader<TChosenFile_BaseRec>("chosen16", "read", TChosenFileRecFromStream),
      Reader<TChosenFile_BaseRec>("chosen_current", "read", TChosenFileRecFromStream),
      Reader<TChosenFile_BaseRec>("chosen_current_dated", "read", TChosenFileRecFromStream),
      Reader<TFileInfoExtraStatsRec>("extra16", "read", ExtraStatsRecFromStream),
      Reader<TFileInfoExtraStatsRec>("extra_current", "read", ExtraStatsRecFromStream),
  };
}

TEST(OldRecords, StreamReadersConvertFieldByField) {
  for (const ReaderCase& c : Readers()) {
    SCOPED_TRACE(c.fixture + " " + c.expected);
    const std::vector<uint8_t> bytes = Case(c.fixture);
    const ReadResult result = c.read(bytes, true);
    EXPECT_TRUE(result.ok);
    // Each reader must consume the whole fixture, no more and no less.
    EXPECT_EQ(result.position, static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(result.fields, ReadLines("old/" + c.fixture + "." + c.expected + ".txt"));
  }
}

template <class Old, class Convert>
void CheckConversion(const std::string& name, Convert convert) {
  SCOPED_TRACE(name);
  const std::vector<uint8_t> bytes = Case(name);
  ASSERT_EQ(bytes.size(), Old::kStoredSize);
  // The converted record is compared as text with the .converted.txt listing.
  EXPECT_EQ(RecordFieldLines(convert(LoadRecord<Old>(bytes.data()))), ReadLines("old/" + name + ".converted.txt"));
}

TEST(OldRecords, InMemoryConversionsFieldByField) {
  CheckConversion<fixed_lang_details_rec_old>("lang16", LangDetNewFromOld);
  // A fixture in another code page checks that texts are decoded in the record's own win_codepage.
  CheckConversion<fixed_lang_details_rec_old>("lang16_cp1251", LangDetNewFromOld);
  CheckConversion<VX_keywords_settings_type_old>("kw5", VX_keywords_settings_type32FromV5OLd);
  CheckConversion<VX4_keywords_settings_type>("kw4", VX_keywords_settings_type32FromV4);
  CheckConversion<TMutualInfo_recOld>("mi_rec16", TMutual_info_Rec32FromOld);
  CheckConversion<one_text_stats_rec_old>("stats16", OneTextStatsRecFromOld);
}

// ---- bad input ----

TEST(OldRecords, EveryTruncationIsRefusedWithAClearedRecord) {
  for (const ReaderCase& c : Readers()) {
    const std::vector<uint8_t> bytes = Case(c.fixture);
    // Every strict prefix, from 0 bytes to one byte short, must fail and leave the record cleared.
    for (size_t n = 0; n < bytes.size(); ++n) {
      const ReadResult result = c.read(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n), false);
      ASSERT_FALSE(result.ok) << c.fixture << " cut to " << n;
      ASSERT_TRUE(result.cleared) << c.fixture << " cut to " << n;
    }
  }
}

TEST(OldRecords, RandomBytesNeverCrashAndFailuresLeaveClearedRecords) {
  // A fixed seed makes every round reproducible.
  std::mt19937 random(18);
  // Versions on each side of every boundary: negative, earlier, 5, current, just above current,
  // and far off.
  const std::vector<int32_t> versions = {-1, 0, 3, 4, 5, 6, 7, 18, 19, 1000};
  const std::vector<ReaderCase> readers = {
      Reader<fixed_lang_details_rec32>("", "", WithVersion(Readfixed_lang_details_rec, 0)),
      Reader<textsett_rec32>("", "", WithVersion(ReadInTextSettings, 0)),
      Reader<TConcSettingsRec32>("", "", WithVersion(ReadInConcSettRec, 0)),
      Reader<TMutual_info_settings32>("", "", TMutual_info_settings32FromStream),
      Reader<grid_head_type32>("", "", GridHeadings(1)),
      Reader<TChosenFile_BaseRec>("", "", TChosenFileRecFromStream),
      Reader<TFileInfoExtraStatsRec>("", "", ExtraStatsRecFromStream),
  };
  for (int round = 0; round < 400; ++round) {
    // Lengths run from 0 to 3199 bytes.
    std::vector<uint8_t> bytes(random() % 3200);
    // A quarter of the bytes are drawn from 0 to 7, so small values the readers test for come up
    // often, such as first bytes up to 5 and marks below 2 or 3.
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random() % 4 == 0 ? random() % 8 : random());
    const int32_t version = versions[random() % versions.size()];
    // Rebuilt each round so the versioned readers use that round's version.
    const std::vector<ReaderCase> versioned = {
        Reader<fixed_lang_details_rec32>("", "", WithVersion(Readfixed_lang_details_rec, version)),
        Reader<textsett_rec32>("", "", WithVersion(ReadInTextSettings, version)),
        Reader<TConcSettingsRec32>("", "", WithVersion(ReadInConcSettRec, version)),
    };
    for (const auto* list : {&readers, &versioned}) {
      for (const ReaderCase& c : *list) {
        const ReadResult result = c.read(bytes, false);
        // No reader may report a position past the end of the bytes.
        ASSERT_LE(result.position, static_cast<int64_t>(bytes.size()));
        // Either success or a cleared record, never a failure that leaves fields behind.
        ASSERT_TRUE(result.ok || result.cleared) << "round " << round;
      }
    }
  }
}

// ---- the generations the readers recognise ----

std::vector<uint8_t> StoredConcSettings(uint8_t versionProbe) {
  // A current record stored in its own layout, with the byte the older layout uses for its version
  // number overwritten by the probe.
  TConcSettingsRec32 rec;
  rec.entries = 42;
  rec.saved_concrec_version_number = 9;
  auto bytes = StoredBytes(rec);
  bytes[1355] = versionProbe;  // where the older layout keeps its version number
  return {bytes.begin(), bytes.end()};
}

TEST(OldRecords, ConcordanceSettingsByVersion) {
  struct Row {
    int32_t version;
    uint8_t probe;
    bool ok;
    int64_t consumed;
  };
  // 2580 is the current stored size consumed; refused versions leave the stream at 0.
  const Row rows[] = {
      {6, 0, true, 2580}, {5, 0, true, 2580}, {18, 0, true, 2580},
      // an earlier generation whose record says it is of the current layout
      {4, 3, true, 2580},
      // versions nothing is known about are refused before a byte is read
      {8, 3, false, 0}, {-1, 3, false, 0}, {19, 3, false, 0}, {1000, 0, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.version);
    TMemoryStream stream;
    Fill(stream, StoredConcSettings(row.probe));
    TConcSettingsRec32 rec = Garbage<TConcSettingsRec32>();
    EXPECT_EQ(ReadInConcSettRec(stream, rec, row.version), row.ok);
    EXPECT_EQ(stream.Position(), row.consumed);
    // entries of 42 survives only a current-layout read, and a refusal clears it to 0.
    EXPECT_EQ(rec.entries, row.ok ? 42 : 0);
    EXPECT_EQ(rec.saved_concrec_version_number, row.ok ? 9 : 0);
  }
}

TEST(OldRecords, AssociationSettingsLayoutByFirstByte) {
  // 0 and 5 lie at or below the boundary the reader tests, and 6 and 200 lie above it.
  for (uint8_t first : {0, 5, 6, 200}) {
    SCOPED_TRACE(int(first));
    TMutual_info_settings32 current;
    current.MI_span = 7;
    current.MI_min_texts = 4;
    std::vector<uint8_t> bytes;
    // The test puts the deciding first byte in spare_stop, whichever layout it builds.
    if (first <= 5) {
      TMutual_info_settings_old old;
      old.spare_stop = static_cast<Tcollocates_stop_at_type>(first);
      old.span = 7;
      const auto stored = StoredBytes(old);
      bytes.assign(stored.begin(), stored.end());
    } else {
      current.spare_stop = static_cast<Tcollocates_stop_at_type>(first);
      const auto stored = StoredBytes(current);
      bytes.assign(stored.begin(), stored.end());
    }
    TMemoryStream stream;
    Fill(stream, bytes);
    TMutual_info_settings32 read;
    ASSERT_TRUE(TMutual_info_settings32FromStream(stream, read));
    // 32 bytes are consumed for the older layout and 180 for the current one.
    EXPECT_EQ(stream.Position(), first <= 5 ? 32 : 180);
    EXPECT_EQ(read.MI_span, 7);
    // The older layout has no MI_min_texts, so conversion sets 1, while the current record brings
    // back its stored 4.
    EXPECT_EQ(read.MI_min_texts, first <= 5 ? 1 : 4);
    // Only a converted record gets kNoMutualInfoMinimum for scores other than MI.
    EXPECT_EQ(read.minima[MI_Dice], first <= 5 ? kNoMutualInfoMinimum : 0.0f);
  }
}

TEST(OldRecords, AssociationSettingsRoundTripThroughTheOlderLayout) {
  TMutual_info_settings32 settings;
  settings.stop_at = coll_stop_paragraph;
  settings.omit_numbers = true;
  settings.two_way = true;
  settings.MI_span = 5;
  settings.spare_MI_min_freq = 3;
  settings.MI_max_percent = 12.5f;
  settings.minima.fill(1.0f);
  settings.minima[MI_MI] = 2.25f;
  settings.use_OR_for_minima = true;  // not in the older layout

  // min_freq comes from spare_MI_min_freq and the MI minimum from minima[MI_MI], while spare_stop
  // is left at its default.
  const TMutual_info_settings_old old = TMutual_info_settingsOldFrom32(settings);
  EXPECT_EQ(old.min_freq, 3);
  EXPECT_EQ(old.min_mutual_info, 2.25f);
  EXPECT_EQ(old.spare_stop, coll_stop_none);
  const auto stored = StoredBytes(old);
  TMemoryStream stream;
  Fill(stream, {stored.begin(), stored.end()});
  TMutual_info_settings32 back;
  // Read back through the older layout, so the fields it lacks return as a converted record has
  // them.
  ASSERT_TRUE(TMutual_info_settings32FromStream(stream, back));
  EXPECT_EQ(back.stop_at, coll_stop_paragraph);
  EXPECT_TRUE(back.omit_numbers && back.two_way);
  // use_OR_for_minima does not survive the older layout.
  EXPECT_FALSE(back.omit_left_right_matches || back.use_OR_for_minima);
  EXPECT_EQ(back.MI_span, 5);
  EXPECT_EQ(back.MI_max_percent, 12.5f);
  EXPECT_EQ(back.minima[MI_MI], 2.25f);
  // Every minimum other than MI's returns as kNoMutualInfoMinimum, not the 1.0 that was set.
  EXPECT_EQ(back.minima[MI_Z], kNoMutualInfoMinimum);
}

TEST(OldRecords, CurrentChosenFileFolderNumbers) {
  // FolderData is stored as -(FolderData + 1): -1 gives 0, -6 gives 5, and INT_MIN gives INT_MAX.
  const std::pair<int32_t, int32_t> rows[] = {{-1, 0}, {-6, 5}, {INT_MIN, INT_MAX}};
  for (const auto& [stored, folder] : rows) {
    TChosenFile_BaseRec rec;
    rec.FolderData = stored;
    rec.TextualDateAndTime = 1.0;
    auto bytes = StoredBytes(rec);
    TMemoryStream stream;
    // Only the stored prefix is written, which is all the reader takes for this form.
    Fill(stream, {bytes.begin(), bytes.begin() + TChosenFile_BaseRec::kStoredPrefixSize});
    TChosenFile_BaseRec read;
    ASSERT_TRUE(TChosenFileRecFromStream(stream, read));
    EXPECT_EQ(read.FolderData, folder) << stored;
    // A non-zero stored time is kept and not derived from Date.
    EXPECT_EQ(read.TextualDateAndTime, 1.0);
  }
}

TEST(OldRecords, LanguageColoursAreRepairedOnlyWhenTextAndBackgroundAgree) {
  const TMyCanvasColourRec distinct{{0x112233, 0x445566, 0x778899, 0xAABBCC}};
  const TMyCanvasColourRec same{{0x123456, 0x445566, 0x123456, 0xAABBCC}};
  // Distinct colours come back untouched, while equal text and background colours are replaced by
  // the standard set.
  const std::pair<TMyCanvasColourRec, TMyCanvasColourRec> rows[] = {{distinct, distinct},
                                                                    {same, BogStandardColours()}};
  for (const auto& [stored, expected] : rows) {
    fixed_lang_details_rec32 rec;
    rec.lcid = 0x0416;
    rec.cores = stored;
    TMemoryStream stream;
    // Written in the current layout and read as version 7, so the record is taken as it stands.
    ASSERT_TRUE(WriteRecord(stream, rec));
    stream.SetPosition(0);
    fixed_lang_details_rec32 read;
    ASSERT_TRUE(Readfixed_lang_details_rec(stream, read, 7));
    EXPECT_EQ(read.lcid, 0x0416u);
    EXPECT_EQ(read.cores.colours, expected.colours);
  }
}

TEST(OldRecords, ThePaddingAfterTheUpperCaseTableIsNeverRead) {
  // The first 32-bit generation's upper-case table is 129 bytes at 201; 330
  // and 331 are padding before the reserved block, and nome lies at 936.
  std::vector<uint8_t> bytes = Case("lang32old");
  const auto read = [](const std::vector<uint8_t>& b) {
    TMemoryStream stream;
    Fill(stream, b);
    fixed_lang_details_rec32 rec;
    EXPECT_TRUE(Readfixed_lang_details_rec(stream, rec, 5));
    return RecordFieldLines(rec);
  };
  const Lines before = read(bytes);
  // Changing the padding bytes must leave every field unchanged.
  bytes[330] = 0x41;
  bytes[331] = 0x42;
  EXPECT_EQ(read(bytes), before);
  // Changing a byte inside nome must change the fields read.
  bytes[936] = u'Z';
  EXPECT_NE(read(bytes), before);
}

}  // namespace
}  // namespace vx
