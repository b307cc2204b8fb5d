/*
 * Connects Qt item views to owner-draw routines written against the canvas. For each item, the
 * delegate turns the style option's selected, focus and enabled flags into an owner-draw state
 * set. It then wraps the painter in a TQtCanvas and calls the paint function with the row and
 * rectangle, and it takes each row's height from the height function. The two helpers read and set
 * a view's current row by row number in column 0.
 */
#include "styled/Canvas_item_delegate.h"

#include <QtGui/QPainter>

#include "styled/Qt_canvas.h"

namespace vx {

int32_t CurrentRow(const QAbstractItemView& view) {
  const QModelIndex current = view.currentIndex();
  return current.isValid() ? current.row() : -1;
}

void SetCurrentRow(QAbstractItemView& view, int32_t row) {
  QAbstractItemModel* model = view.model();
  if (!model || row < 0 || row >= model->rowCount()) {
    view.setCurrentIndex(QModelIndex());
    view.clearSelection();
    return;
  }
  view.setCurrentIndex(model->index(row, 0));
}

TCanvasItemDelegate::TCanvasItemDelegate(PaintItem paint, ItemHeight height, QObject* parent)
    : QStyledItemDelegate(parent), fPaint(std::move(paint)), fHeight(std::move(height)) {}

void TCanvasItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  TOwnerDrawState state;
  if (option.state & QStyle::State_Selected) state.Include(odSelected);
  if (option.state & QStyle::State_HasFocus) state.Include(odFocused);
  if (!(option.state & QStyle::State_Enabled)) state.Include(odDisabled);
  painter->save();
  painter->setFont(option.font);
  {
    // The braces end the canvas's lifetime before the painter's saved state is restored.
    TQtCanvas canvas(painter);
    fPaint(canvas, index.row(), ToTRect(option.rect), state);
  }
  painter->restore();
}

QSize TCanvasItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return QSize(option.rect.width(), fHeight(index.row()));
}

}  // namespace vx
