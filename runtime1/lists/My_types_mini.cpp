/*
 * Holds the running-tool variable, converts the colour-and-typeface record to and from its 20-byte
 * stored form, and builds the two standard colour schemes. Store and Load use the same offsets:
 * four little-endian colours at 0, 4, 8 and 12, the typeface sets at 16 and 17, and the spare
 * bytes at 18 and 19. A record that is loaded and then stored therefore gives back the same bytes.
 */
#include "runtime1/lists/My_types_mini.h"

#include "platform/ByteOrder.h"

namespace vx {

tool_type current_tool_var = tt_controller;

namespace {

// Fills the slots by their TMyCanvasColourTypes index, so the argument order is text, selected
// text, background, selected background.
TMyCanvasColourRec MakeColours(TColor text, TColor selectedText, TColor background, TColor selectedBackground) {
  TMyCanvasColourRec rec;
  rec.colours[tct_text] = text;
  rec.colours[tct_selected_text] = selectedText;
  rec.colours[tct_background] = background;
  rec.colours[tct_selected_background] = selectedBackground;
  return rec;
}

}  // namespace

void StoreColourRecAndTypeface(const TMyCanvasColourRecAndTypeface& rec, uint8_t* out20) {
  for (size_t i = 0; i < rec.colourset.colours.size(); ++i) PutLE<TColor>(out20 + 4 * i, rec.colourset.colours[i]);
  // Each typeface set is stored as the bit pattern of its single byte.
  out20[16] = rec.default_typeface.ToBits();
  out20[17] = rec.highlight_typeface.ToBits();
  out20[18] = rec.spare[0];
  out20[19] = rec.spare[1];
}

TMyCanvasColourRecAndTypeface LoadColourRecAndTypeface(const uint8_t* in20) {
  TMyCanvasColourRecAndTypeface rec;
  for (size_t i = 0; i < rec.colourset.colours.size(); ++i) rec.colourset.colours[i] = GetLE<TColor>(in20 + 4 * i);
  rec.default_typeface = Ttypeface_Set::FromBits(in20[16]);
  rec.highlight_typeface = Ttypeface_Set::FromBits(in20[17]);
  rec.spare = {in20[18], in20[19]};
  return rec;
}

// Stored little-endian, 0x660000 becomes the bytes 00 00 66 00.
TMyCanvasColourRec BogStandardColours() { return MakeColours(0x000000, 0xFFFFFF, 0xFFFFFF, 0x660000); }

TMyCanvasColourRec StyleSearchColours() { return MakeColours(0xFFFFFF, 0x000080, 0x000080, 0xFFFFFF); }

TMyCanvasColourRecAndTypeface BogStandardColoursAndTypeface() {
  TMyCanvasColourRecAndTypeface rec;  // every field, the spare bytes included, starts at zero
  rec.colourset = BogStandardColours();
  return rec;
}

TMyCanvasColourRecAndTypeface StyleSearchColoursAndTypeface() {
  TMyCanvasColourRecAndTypeface rec;
  rec.colourset = StyleSearchColours();
  // Both typeface sets get only bit 0, so each stored byte is 0x01.
  rec.default_typeface = {tf_bold};
  rec.highlight_typeface = {tf_bold};
  return rec;
}

}  // namespace vx
