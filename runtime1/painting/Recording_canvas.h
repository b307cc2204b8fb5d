#pragma once
// A canvas that draws nothing and remembers everything: every text and fill
// with the state it was made in. Its font is fixed-width: every UTF-16 unit is
// CharWidth() pixels wide and every text CharHeight() pixels high, in any
// style, so layouts come out exact. Tests read the operations or the Picture;
// hosts without a screen lay text out on it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "runtime1/painting/Canvas.h"

namespace vx {

enum TCanvasOpKind : uint8_t { op_text, op_fill };

struct TCanvasOp {
  TCanvasOpKind kind = op_text;
  int32_t x = 0;  // text: the reference point
  int32_t y = 0;
  uint32_t options = 0;  // text: ETO_*
  TRect rect;            // text: the clip rectangle; fill: the area
  std::u16string text;
  int32_t left = 0;  // text: its left edge, whatever the alignment
  TColor fontColour = 0;
  TFontStyles fontStyle;
  TColor brushColour = 0;
  TBrushStyle brushStyle = bsSolid;
  TBkMode bkMode = bk_opaque;
  uint32_t textAlign = TA_LEFT;
};

class VX_EXPORT TRecordingCanvas : public ICanvas {
 public:
  explicit TRecordingCanvas(int32_t charWidth = 8, int32_t charHeight = 16);

  bool TextExtent(std::u16string_view text, TSize& size) override;
  void TextOut(int32_t x, int32_t y, uint32_t options, const TRect& clip, std::u16string_view text) override;
  void FillRect(const TRect& r) override;

  int32_t CharWidth() const { return fCharWidth; }
  int32_t CharHeight() const { return fCharHeight; }
  const std::vector<TCanvasOp>& Ops() const { return fOps; }
  void ClearOps() { fOps.clear(); }
  // The texts drawn, in drawing order.
  std::vector<std::u16string> Texts() const;
  // The font refuses any style holding one of these.
  void RefuseFontStyles(TFontStyles styles) { fRefused = styles; }

  // What a reader sees: one row per distinct top edge of the texts drawn,
  // from the top down. Each character stands in the column of its cell
  // (left edge div CharWidth), the characters of one text in screen order
  // (the full bidirectional algorithm, right-to-left paragraphs for
  // ETO_RTLREADING). Cells not wholly inside a text's clip rectangle, or left
  // of column 0, are left out, and so are texts wholly above or below their clip
  // rectangle; rows lose their trailing blanks.
  std::vector<std::u16string> Picture() const;

 protected:
  bool FontChanging(const TCanvasFont& wanted) override;

 private:
  TCanvasOp StateOp(TCanvasOpKind kind) const;

  int32_t fCharWidth;
  int32_t fCharHeight;
  TFontStyles fRefused;
  std::vector<TCanvasOp> fOps;
};

}  // namespace vx
