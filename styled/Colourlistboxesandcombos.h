#pragma once
// Two controls for picking a colour by name: TColourSharingListbox, a list
// box, and TColourSharingCombo, a drop-down box with an optional caption
// label beside it. Both show the named colours of MyColourArray, the one
// table that the whole process shares, or a private copy of it that the
// control may sort without disturbing the others. Every item shows a swatch
// of its colour; the list box can also show the item's number, its value in
// hexadecimal and its name, and marks entries of the caller's default colour.
//
// Both are Qt views over a model of the table in use (TColourTableModel):
// row i is entry i, its name under the display role and its TColor under
// kColourRole. The models do not own MyColourArray. Items are painted by
// owner-draw routines on the runtime's canvas (MyDrawItem, DrawItem), so a
// swatch is exactly the entry's colour. Sorting the shared table changes the
// order for every control and routine that reads it; sharing controls show
// the new order when they next paint. GUI thread only.
#include <QtCore/QAbstractListModel>
#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <cstdint>
#include <string>

#include "platform/Export.h"
#include "platform/Rect.h"
#include "platform/SmallSet.h"
#include "runtime1/painting/Colour_utils.h"
#include "runtime1/painting/Mytmsstylebase.h"
#include "styled/Canvas_item_delegate.h"

namespace vx {

class TQtCanvas;

enum TShowHexOrDescription : uint8_t { ts_index, ts_hex, ts_description };
using TShowHexOrDescriptionSet = SmallSet<TShowHexOrDescription>;

enum TLabelPosition : uint8_t {
  lpLeftTop,
  lpLeftCenter,
  lpLeftBottom,
  lpTopLeft,
  lpBottomLeft,
  lpLeftTopLeft,
  lpLeftCenterLeft,
  lpLeftBottomLeft,
  lpTopCenter,
  lpBottomCenter,
};

// How a control sits in its parent when the parent lays it out (the combo
// makes room for its label accordingly, see TColourSharingCombo::SetBounds).
enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Orders of a colour table, each ascending and stable (entries that compare
// equal keep their order): by name (UTF-16 units, case folded), by the
// 0x00BBGGRR value, by hue (greys, which have none, first; the hue worked
// exactly from the red, green and blue values), and by luma (299 R + 587 G +
// 114 B).
enum TColorArraySortType : uint8_t { csName, csValue, csHue, csLuminance };

// Sorts entries first .. last (inclusive, clamped to the table) of `table`;
// with `reversed` descending.
VX_EXPORT void SortColorArray(TMyColourArray& table, int32_t first, int32_t last, TColorArraySortType kind,
                              bool reversed);
// A lighter tint of a colour: each channel moved `strength` per cent of the
// way to white (system colours resolved first).
VX_EXPORT TColor GetHighLightColor(TColor colour, int32_t strength);

// ---- the model ----

class VX_EXPORT TColourTableModel : public QAbstractListModel {
 public:
  static constexpr int kColourRole = Qt::UserRole + 1;

  // `table` returns the table in use, whose entries the rows show; it is
  // read at every call, so a control can switch tables.
  TColourTableModel(std::function<const TMyColourArray&()> table, QObject* parent);

  // The row count is set explicitly, as a virtual list's is; rows beyond
  // the table show nothing.
  void SetCount(int32_t count);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // Every row changed (the table was sorted or switched).
  void Refresh();

 private:
  std::function<const TMyColourArray&()> fTable;
  int32_t fCount = 0;
};

// ---- the list box ----

class VX_EXPORT TColourSharingListbox : public QListView {
 public:
  // 80 x 70 pixels, sharing MyColourArray, showing names.
  explicit TColourSharingListbox(QWidget* parent = nullptr);

  // ---- the table ----
  const TMyColourArray& ColourTable() const { return fUsesSharedArray ? MyColourArray : fOwnArray; }
  bool UsesSharedArray() const { return fUsesSharedArray; }
  // Switching sharing off makes the private copy an entry-by-entry copy of
  // MyColourArray; switching it on keeps the copy unused.
  void SetUseSharedArray(bool shared);
  // The colour of entry `index` of the table in use; 0 outside it.
  TColor GetAColour(int32_t index) const;
  // The name at the item index; empty when out of range.
  std::u16string SelectedColourName() const;
  // The item index becomes the first entry with that colour, -1 when none.
  void SetASelected(TColor colour);
  TColor GetASelected() const { return GetAColour(ItemIndex()); }
  TColor SelectedColour() const { return GetASelected(); }
  void SetSelectedColour(TColor colour) { SetASelected(colour); }
  void SortTheColours(TColorArraySortType kind);
  // True when MyColourArray is not empty and its first colour differs from
  // the web colour table's first: the shared table has been re-sorted. It
  // looks at the shared table even when the control uses its own.
  bool Sorted() const;

  // ---- items ----
  int32_t ItemIndex() const;
  void SetItemIndex(int32_t index);
  int32_t Count() const { return fModel->rowCount(); }
  int32_t ItemHeight() const { return fItemHeight; }
  void SetItemHeight(int32_t height);

  // ---- appearance ----
  void SetComponentStyle(TTMSStyle style);
  TColor DefaultColour() const { return fDefaultColour; }
  void SetDefaultColour(TColor colour) { fDefaultColour = colour; }  // no repaint
  TShowHexOrDescriptionSet ShowText() const { return fShowText; }
  void SetShowText(TShowHexOrDescriptionSet show);
  TColor TextColour() const { return fTextColour; }
  TColor BackgroundColour() const { return fBackgroundColour; }
  TColor SelectedTextColour() const { return fSelectedText; }
  TColor SelectedBackgroundColour() const { return fSelectedBackgound; }
  // Item height round(ScreenScaled(16, scale)), when the scale or the
  // screen's resolution changed since the last call.
  void CorrectForScreenResolucao(float fontScale);
  // Counts the rows afresh from MyColourArray (done at construction; call
  // again after the shared table grew or shrank). The list shows its
  // parent's font unless given one.
  void CreateWnd();

  // Draws one item: background, default mark, swatch and texts.
  void MyDrawItem(TQtCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state);
  // The text that follows the swatch of entry `index`.
  std::u16string ItemText(int32_t index) const;

 private:
  void Repaint();

  TColourTableModel* fModel;  // owned by this (QObject child)
  TColor fDefaultColour = clNone;
  TColor fTextColour = 0x000000;
  TColor fBackgroundColour = 0xFFFFFF;
  TColor fSelectedText = 0xFFFFFF;
  TColor fSelectedBackgound = 0x000000;
  TMyColourArray fOwnArray;
  bool fUsesSharedArray = true;
  TShowHexOrDescriptionSet fShowText{ts_description};
  int32_t current_PPI = 0;
  float currentFontScale = 0;
  int32_t fItemHeight = 16;
};

// ---- the combo ----

class VX_EXPORT TColourSharingCombo : public QComboBox {
 public:
  explicit TColourSharingCombo(QWidget* parent = nullptr);

  // ---- the table (as for the list box) ----
  const TMyColourArray& ColourTable() const { return fUsesSharedArray ? MyColourArray : fOwnArray; }
  bool UsesSharedAray() const { return fUsesSharedArray; }
  void SetUseSharedArray(bool shared);
  TColor GetAColour(int32_t index) const;
  std::u16string SelectedColourName() const;
  void SetSelected(TColor colour);
  TColor GetSelected() const { return GetAColour(currentIndex()); }
  TColor SelectedColour() const { return GetSelected(); }
  void SetSelectedColour(TColor colour) { SetSelected(colour); }
  void SortTheColours(TColorArraySortType kind);

  // Rebuilds the items: one " " per entry of MyColourArray.
  void GetColours();
  // Rebuilds the items (done at construction). The box shows its parent's
  // font unless given one.
  void CreateWnd();
  // Draws one item: background, framed swatch and name.
  void DrawItem(TQtCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state);

  // ---- the caption label ----
  // The label's text; empty when there is no label.
  std::u16string LabelCaption() const;
  // Creates the label on first use (on the box's parent, in the box's font;
  // clicking it focuses the box), sets its text and places it.
  void SetLabelCaption(const std::u16string& caption);
  QLabel* Label() const { return FLabel; }
  TLabelPosition LabelPosition() const { return FLabelPosition; }
  void SetLabelPosition(TLabelPosition position);
  int32_t LabelMargin() const { return FLabelMargin; }
  void SetLabelMargin(int32_t margin);
  bool LabelTransparent() const { return FLabelTransparent; }
  void SetLabelTransparent(bool transparent);
  bool LabelAlwaysEnabled() const { return FlabelAlwaysEnabled; }
  // Keeps the label enabled while the box is disabled.
  void SetLabelAlwaysEnabled(bool always);
  const QFont& LabelFont() const { return FLabelFont; }
  // The label's own font, used once the label no longer follows the box's
  // font (see Loaded).
  void SetLabelFont(const QFont& font);
  // Label transparency and font, then its place.
  void UpdateLabel();
  // Places the label by LabelPosition, LabelMargin and the box's bounds.
  void UpdateLabelPos();
  // Moves and sizes the box, first making room for a label that stands at
  // its left (aligned top, bottom or client) or above it (aligned top, left,
  // right or client).
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  TAlign Align() const { return fAlign; }
  void SetAlign(TAlign align) { fAlign = align; }
  // After the host has set the box up: bounds re-applied, the label
  // disabled with a disabled box (unless always enabled), and from then on
  // the label follows the box's font only while the box has no font of its
  // own.
  void Loaded();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The label follows the box wherever a layout puts it.
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int32_t ItemHeight() const;
  void SetLabelEnabledState();

  QPointer<QLabel> FLabel;  // owned by the box's parent; removed with the box
  QFont FLabelFont;
  TLabelPosition FLabelPosition = lpLeftTop;
  int32_t FLabelMargin = 4;
  bool FlabelAlwaysEnabled = false;
  bool FParentFnt = true;
  bool FLabelTransparent = false;
  TAlign fAlign = alNone;
  TMyColourArray fOwnArray;
  bool fUsesSharedArray = true;
  TColourTableModel* fModel;  // owned by this (QObject child)
};

// Records the two controls in the component registry under "Samples".
namespace Colourlistboxesandcombos {
VX_EXPORT void Register();
}

}  // namespace vx
