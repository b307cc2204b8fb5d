/*
 * Implements a canvas with fixed-size cells that records each TextOut and FillRect as an op
 * together with a snapshot of the drawing state. Texts returns the drawn strings in call order.
 * Picture replays the text ops into character rows keyed by y, in ascending order, honouring right
 * alignment, clipping and right-to-left reading.
 */
#include "runtime1/painting/Recording_canvas.h"

#include <map>

#include "platform/Bidi.h"

namespace vx {

// Non-positive sizes become 1, which also keeps the division in Picture from dividing by zero.
TRecordingCanvas::TRecordingCanvas(int32_t charWidth, int32_t charHeight)
    : fCharWidth(charWidth > 0 ? charWidth : 1), fCharHeight(charHeight > 0 ? charHeight : 1) {}

bool TRecordingCanvas::TextExtent(std::u16string_view text, TSize& size) {
  // Every UTF-16 unit counts as one cell, so a surrogate pair measures two cells wide.
  size = {static_cast<int>(text.size()) * fCharWidth, fCharHeight};
  return true;
}

bool TRecordingCanvas::FontChanging(const TCanvasFont& wanted) { return (wanted.style * fRefused).Empty(); }

TCanvasOp TRecordingCanvas::StateOp(TCanvasOpKind kind) const {
  TCanvasOp op;
  op.kind = kind;
  op.fontColour = FontColour();
  op.fontStyle = FontStyle();
  op.brushColour = BrushColour();
  op.brushStyle = BrushStyle();
  op.bkMode = BkMode();
  op.textAlign = TextAlign();
  return op;
}

void TRecordingCanvas::TextOut(int32_t x, int32_t y, uint32_t options, const TRect& clip, std::u16string_view text) {
  TCanvasOp op = StateOp(op_text);
  op.x = x;
  op.y = y;
  op.options = options;
  op.rect = clip;
  op.text = std::u16string(text);
  const int32_t width = static_cast<int32_t>(text.size()) * fCharWidth;
  // Under TA_RIGHT, x is the right edge: x = 100 with three 8-wide cells starts at 76.
  op.left = (TextAlign() & TA_RIGHT) ? x - width : x;
  fOps.push_back(std::move(op));
}

void TRecordingCanvas::FillRect(const TRect& r) {
  TCanvasOp op = StateOp(op_fill);
  op.rect = r;
  fOps.push_back(std::move(op));
}

std::vector<std::u16string> TRecordingCanvas::Texts() const {
  std::vector<std::u16string> texts;
  for (const TCanvasOp& op : fOps)
    if (op.kind == op_text) texts.push_back(op.text);
  return texts;
}

std::vector<std::u16string> TRecordingCanvas::Picture() const {
  std::map<int32_t, std::u16string> rows;
  for (const TCanvasOp& op : fOps) {
    if (op.kind != op_text) continue;
    const bool clipped = (op.options & ETO_CLIPPED) != 0;
    // A clipped text that lies entirely outside the clip's rows is skipped as a whole.
    if (clipped && (op.y >= op.rect.Bottom || op.y + fCharHeight <= op.rect.Top)) continue;
    std::u16string& row = rows[op.y];
    const std::u16string visual = VisualOrder(op.text, (op.options & ETO_RTLREADING) != 0);
    for (size_t i = 0; i < visual.size(); ++i) {
      const int32_t cellLeft = op.left + static_cast<int32_t>(i) * fCharWidth;
      if (cellLeft < 0) continue;
      if (clipped && (cellLeft < op.rect.Left || cellLeft + fCharWidth > op.rect.Right)) continue;
      // Integer division puts a cell into the column its left edge falls in. A later op overwrites
      // an earlier op's characters in the same cell.
      const auto column = static_cast<size_t>(cellLeft / fCharWidth);
      if (row.size() <= column) row.resize(column + 1, u' ');
      row[column] = visual[i];
    }
  }
  std::vector<std::u16string> picture;
  for (auto& [y, row] : rows) {
    const size_t end = row.find_last_not_of(u' ');
    // Trailing spaces are trimmed, and a row of only spaces becomes empty but keeps its place.
    picture.push_back(end == std::u16string::npos ? std::u16string() : row.substr(0, end + 1));
  }
  return picture;
}

}  // namespace vx
