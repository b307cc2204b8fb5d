// Stored settings and entry records against golden bytes generated from their
// field maps (tools/make_record_fixtures.py).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MemoryStream.h"
#include "runtime1/definitions/Record_field_text.h"
#include "runtime1/definitions/Record_test_support.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/definitions/Wdef_old.h"
#include "runtime1/text/Bare_assemb.h"

namespace vx {
namespace {

using testing::ReadFixture;
using testing::ReadLines;

// Decoding the fixture gives its values; encoding them gives the writer's
// bytes (Booleans 0/1, reserved, padding and in-memory slots zero); the
// writer's bytes read back to the same record.
template <class R>
void CheckGolden(const std::string& name) {
  SCOPED_TRACE(name);
  const std::vector<uint8_t> in = ReadFixture(name + ".in.bin");
  const std::vector<uint8_t> out = ReadFixture(name + ".out.bin");
  // ASSERT returns from this helper only, so a size mismatch skips the rest of this record's
  // checks while the other CheckGolden calls still run.
  ASSERT_EQ(in.size(), R::kStoredSize);
  ASSERT_EQ(out.size(), R::kStoredSize);

  // The fields read from the input must print as the lines of the .values.txt fixture.
  R rec = LoadRecord<R>(in.data());
  EXPECT_EQ(RecordFieldLines(rec), ReadLines(name + ".values.txt"));
  // Compared with out.bin, not in.bin, because the input may carry reserved, padding or non-0/1
  // Boolean bytes that the writer does not reproduce.
  const auto written = StoredBytes(rec);
  // The written bytes are turned into a vector so EXPECT_EQ compares like with like.
  EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), out);

  // Reading the written bytes back must give the same field lines, so no stored field is lost on
  // writing.
  R again = LoadRecord<R>(out.data());
  EXPECT_EQ(RecordFieldLines(again), RecordFieldLines(rec));
}

// Each record type reads three fixtures named after it: .in.bin, .out.bin and .values.txt.
TEST(StoredRecords, GoldenBytesOfEveryRecord) {
  CheckGolden<cluster_rec_type>("cluster_rec_type");
  CheckGolden<T3SortFeatures>("T3SortFeatures");
  CheckGolden<text_stats_rec>("text_stats_rec");
  CheckGolden<TGridColumnDataRec32>("TGridColumnDataRec32");
  CheckGolden<fixed_character_format_rec32>("fixed_character_format_rec32");
  CheckGolden<old_fixed_character_format_rec>("old_fixed_character_format_rec");
  CheckGolden<ANSILower_or_upperStr_type>("ANSILower_or_upperStr_type");
  CheckGolden<fixed_lang_details_rec32>("fixed_lang_details_rec32");
  CheckGolden<text_segment_rec>("text_segment_rec");
  CheckGolden<textsett_rec32>("textsett_rec32");
  CheckGolden<TConcSettingsRec32>("TConcSettingsRec32");
  CheckGolden<TLinksMaxMinRec>("TLinksMaxMinRec");
  CheckGolden<VX_keywords_settings_type32>("VX_keywords_settings_type32");
  CheckGolden<TMutual_info_settings32>("TMutual_info_settings32");
  CheckGolden<TMutualInfo_recFeb2016>("TMutualInfo_recFeb2016");
  CheckGolden<grid_head_type32>("grid_head_type32");
  CheckGolden<one_text_stats_rec_old_base>("one_text_stats_rec_old_base");
  CheckGolden<TOne_text_stats_rec>("TOne_text_stats_rec");
  CheckGolden<TChosenFile_BaseRec>("TChosenFile_BaseRec");
  CheckGolden<TFileInfoExtraStatsRec>("TFileInfoExtraStatsRec");
  CheckGolden<TExtraFontRec>("TExtraFontRec");
  CheckGolden<TTimeLineDataRec>("TTimeLineDataRec");
}

// The letter lists of a stored language record are the lists the 8-bit
// case routines take.
TEST(StoredRecords, StoredLetterListsServeTheCaseRoutines) {
  fixed_lang_details_rec32 language;
  language.spare_ANSI_lowers = ANSILower_or_upperStr_type("\xE9\xE8");
  language.spare_ANSI_uppers = ANSILower_or_upperStr_type("\xC9\xC8");
  // The lists go through the stored bytes and back before use, so the test covers the stored form
  // and not only the in-memory one.
  const auto read = LoadRecord<fixed_lang_details_rec32>(StoredBytes(language).data());
  EXPECT_EQ(read.spare_ANSI_lowers, language.spare_ANSI_lowers);
  std::string text = "\xE8t\xE9 x";
  // 5 is the byte count of text; each byte found in the lowers list becomes the upper at the same
  // position, and plain letters are raised as well.
  CapitaliseABuffer(text.data(), read.spare_ANSI_lowers, read.spare_ANSI_uppers, 5);
  EXPECT_EQ(text, "\xC8T\xC9 X");
}

TEST(StoredRecords, OldDisplayRangesHoldTheFirst28Bytes) {
  const std::vector<uint8_t> in = ReadFixture("TExtraFontRec.in.bin");
  const TExtraFontRec full = LoadRecord<TExtraFontRec>(in.data());
  // Only fields within the first 28 bytes are taken; default_, Colouring_word_instead_of_tag and
  // highlight_typeface keep their defaults.
  const TExtraFontRec old = LoadOldExtraFontRec(in.data());
  EXPECT_EQ(old.switch_off_at_char, full.switch_off_at_char);
  EXPECT_EQ(old.colour_rec.colours, full.colour_rec.colours);
  EXPECT_EQ(old.spare_typefaces, full.spare_typefaces);
  EXPECT_FALSE(old.default_ || old.Colouring_word_instead_of_tag);
  EXPECT_TRUE(old.highlight_typeface.Empty());
}

TEST(StoredRecords, InMemoryOnlySlotsComeBackEmptyAndAreWrittenAsZero) {
  // Every byte is 0xA5, so an in-memory slot taken from the bytes would show as non-null or
  // non-empty.
  std::vector<uint8_t> bytes(TChosenFile_BaseRec::kStoredSize, 0xA5);
  TChosenFile_BaseRec chosen = LoadRecord<TChosenFile_BaseRec>(bytes.data());
  EXPECT_EQ(chosen.jump_to, nullptr);
  EXPECT_TRUE(chosen.ShortFileName.empty());

  grid_head_type32 head;
  head.hint = u"a hint";
  head.heading = u"Word";
  const auto stored = StoredBytes(head);
  // The last 8 bytes, from 196 to the end, come out zero although hint and heading are set.
  EXPECT_EQ(std::vector<uint8_t>(stored.begin() + 196, stored.end()), std::vector<uint8_t>(8, 0));
  EXPECT_TRUE(LoadRecord<grid_head_type32>(stored.data()).heading.empty());
}

TEST(StoredRecords, AssociationSettingsAreNeverStoredAsTheOlderLayout) {
  // A reader takes a first byte of 5 or less for the 32-byte generation.
  for (uint8_t stop : {0, 3, 5, 6, 7, 200}) {
    TMutual_info_settings32 settings;
    settings.spare_stop = static_cast<Tcollocates_stop_at_type>(stop);
    settings.stop_at = coll_stop_sentence;
    // StoredBytes puts kMutualInfoSettingsMark in place of a first byte of 0 to 5 and keeps 6 and
    // above, so 3 is stored as the mark and 7 as 7.
    EXPECT_EQ(StoredBytes(settings)[0], stop <= 5 ? kMutualInfoSettingsMark : stop) << int(stop);
    TMemoryStream stream;
    ASSERT_TRUE(WriteRecord(stream, settings));
    stream.SetPosition(0);
    uint8_t first = 0;
    stream.Read(&first, 1);
    // For every value tried, the streamed first byte is above 5, so a reader does not take it for
    // the older layout.
    EXPECT_GT(first, 5);
  }
}

TEST(StoredRecords, StreamReadStopsShortOfATruncatedRecord) {
  TConcSettingsRec32 settings;
  settings.entries = 42;
  TMemoryStream stream;
  ASSERT_TRUE(WriteRecord(stream, settings));
  // One byte short of a whole record.
  stream.SetSize(TConcSettingsRec32::kStoredSize - 1);
  stream.SetPosition(0);
  TConcSettingsRec32 read;
  EXPECT_FALSE(ReadRecord(stream, read));
  // A failed read leaves the target as it was, so entries keeps its default 0 rather than 42.
  EXPECT_EQ(read.entries, 0);

  stream.SetPosition(0);
  // Emptying and rewriting the same stream shows the read succeeds once the record is whole.
  stream.SetSize(0);
  ASSERT_TRUE(WriteRecord(stream, settings));
  stream.SetPosition(0);
  ASSERT_TRUE(ReadRecord(stream, read));
  EXPECT_EQ(read.entries, 42);
}

}  // namespace
}  // namespace vx
