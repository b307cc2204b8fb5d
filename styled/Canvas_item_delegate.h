#pragma once
// The item painting of the styled views: a Qt item delegate that wraps its
// painter in the runtime's canvas (TQtCanvas) and hands each item to a
// paint function with its row, rectangle and owner-draw state, and whose
// rows are as high as a height function says; and the current row of such
// views. The views keep their drawing
// in owner-draw routines written against the canvas, and the text drawer
// paints inside them.
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QStyledItemDelegate>
#include <cstdint>
#include <functional>

#include "platform/Export.h"
#include "platform/Rect.h"
#include "platform/SmallSet.h"

namespace vx {

class TQtCanvas;

// The state of an item being drawn.
enum TOwnerDrawStateItem : uint8_t { odSelected, odFocused, odDisabled, odComboBoxEdit };
using TOwnerDrawState = SmallSet<TOwnerDrawStateItem>;

// The current row of a view of a flat list; -1 when none.
VX_EXPORT int32_t CurrentRow(const QAbstractItemView& view);
// Makes `row` current and selected; a row outside the model clears both.
VX_EXPORT void SetCurrentRow(QAbstractItemView& view, int32_t row);

class VX_EXPORT TCanvasItemDelegate : public QStyledItemDelegate {
 public:
  using PaintItem = std::function<void(TQtCanvas& canvas, int32_t row, const TRect& rect, TOwnerDrawState state)>;
  // The height of a row, in pixels.
  using ItemHeight = std::function<int32_t(int32_t row)>;

  TCanvasItemDelegate(PaintItem paint, ItemHeight height, QObject* parent);

  // The painter gets the item's font first; its state is restored after.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The height function's height; the width of the item's rectangle.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  PaintItem fPaint;
  ItemHeight fHeight;
};

}  // namespace vx
