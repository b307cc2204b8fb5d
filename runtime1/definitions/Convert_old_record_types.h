#pragma once
// Reading the settings records of stored files made by earlier versions of
// the suite, and turning older generations into the current layouts.
//
// Stream readers take the stream at the record and leave it just after the
// bytes they consumed. Each recognises the generation in front of it (from
// the caller's Version where it takes one, else from the bytes: a first byte
// above 5, a negative first number, a version field of 2 or more, the
// language record's is_32_version byte and four probe bytes) and converts an
// older record field by field. A reader returns true only when every read it
// made delivered all the bytes it asked for; on false the record is left
// cleared, never half filled, and nothing raises for bad data.
//
// Versions: 5 is the first 32-bit generation (language details in the layout
// fixed_lang_details_rec32old); 6, 7 and 18 are the current layouts; 0 to 4
// are the generations before them (16-bit era records).
//
// The 8-bit texts of old records (language and font names, middle letters,
// file names) are decoded in the code page their language record names
// (win_codepage) when the platform knows it, else in windows-1252.
#include <cstdint>

#include "platform/Export.h"
#include "platform/Stream.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/definitions/Wdef_old.h"

namespace vx {

inline constexpr int32_t kFirst32BitRecordVersion = 5;
inline constexpr uint32_t kOldRecordDefaultCodePage = 1252;

// 6, 7 and 18: records stored in the current layouts.
VX_EXPORT bool IsCurrentRecordVersion(int32_t version);
// The code page in which the 8-bit texts of an old record are decoded.
VX_EXPORT uint32_t OldRecordCodePage(uint16_t winCodepage);

// Concordance settings. Versions 5, 6, 7 and 18 are read as they stand;
// versions 0-4 as the older layout, unless its saved_concrec_version_number
// says 3 or more (then as they stand). Any other version is refused: false,
// nothing read.
VX_EXPORT bool ReadInConcSettRec(TStream& stream, TConcSettingsRec32& rec, int32_t version);
// Text settings. Version 5: the first 32-bit generation; 6, 7 and 18: as they
// stand; any other version: the bytes decide between the 16-bit era's layout
// and the first 32-bit generation. The language part's colours are repaired
// (see Readfixed_lang_details_rec), and auto_process of the marker of kind 15
// is set exactly when its text is "auto".
VX_EXPORT bool ReadInTextSettings(TStream& stream, textsett_rec32& rec, int32_t version);
// Language details. Version 5: the first 32-bit generation; 6, 7 and 18: as
// they stand; any other version: the third byte (is_32_version) decides
// between the first 32-bit generation and the 16-bit era. A record whose text
// and background colours are equal (every converted one) gets the standard
// colours.
VX_EXPORT bool Readfixed_lang_details_rec(TStream& stream, fixed_lang_details_rec32& rec, int32_t version);
// Association settings: the current 180-byte layout when the first byte is
// above 5, else the older 32-byte one.
VX_EXPORT bool TMutual_info_settings32FromStream(TStream& stream, TMutual_info_settings32& settings);
// A chosen text file: the current stored form (64 bytes, the first number
// -(FolderData + 1)) or the older 49-byte one. jump_to and ShortFileName come
// back empty; a TextualDateAndTime of 0.0 becomes the day number of Date.
VX_EXPORT bool TChosenFileRecFromStream(TStream& stream, TChosenFile_BaseRec& rec);
// Extra statistics of a file: the current 40-byte layout when the number at
// offset 12 is 2 or more, else the older 16-byte one.
VX_EXPORT bool ExtraStatsRecFromStream(TStream& stream, TFileInfoExtraStatsRec& rec);
// One column heading of the older generation: 60 bytes, or 40 (no column
// data) when withColumnData is 0. `ok` is true only when all of them arrived;
// otherwise the result is the cleared record.
VX_EXPORT grid_head_type32 ReadOldGridHeadings(TStream& stream, int32_t withColumnData, bool& ok);

// In-memory conversions.
VX_EXPORT fixed_lang_details_rec32 LangDetNewFromOld(const fixed_lang_details_rec_old& old);
// The name's length byte is clamped to the 32 characters the field holds.
VX_EXPORT fixed_character_format_rec32 New_WinFontFromOldWin_Font(const old_fixed_character_format_rec& old,
                                                                  uint32_t codePage = kOldRecordDefaultCodePage);
VX_EXPORT VX_keywords_settings_type32 VX_keywords_settings_type32FromV4(const VX4_keywords_settings_type& old);
VX_EXPORT VX_keywords_settings_type32 VX_keywords_settings_type32FromV5OLd(const VX_keywords_settings_type_old& old);
VX_EXPORT TMutualInfo_recFeb2016 TMutual_info_Rec32FromOld(const TMutualInfo_recOld& old);
// The one conversion towards the older layout.
VX_EXPORT TMutual_info_settings_old TMutual_info_settingsOldFrom32(const TMutual_info_settings32& settings);
// The statistics of the older record in a cleared current one (the file name
// is not carried).
VX_EXPORT TOne_text_stats_rec OneTextStatsRecFromOld(const one_text_stats_rec_old& old);

}  // namespace vx
