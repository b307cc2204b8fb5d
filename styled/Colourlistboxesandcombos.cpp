/*
 * Shows a colour table in a list box and in a combo box, each reading either the shared
 * MyColourArray or its own copy taken when sharing is switched off. Each control puts a
 * TColourTableModel over its table; the model keeps only a row count and reads the table through a
 * callback on every request. Switching or sorting the table therefore needs only a refresh, while
 * a change in size needs SetCount. A TCanvasItemDelegate sends each row to the control's draw
 * routine. The file also holds the colour sort orders, a highlight mixer and the combo's floating
 * caption label.
 */
#include "styled/Colourlistboxesandcombos.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStylePainter>
#include <algorithm>
#include <cmath>

#include "platform/Format.h"
#include "platform/StringList.h"
#include "runtime1/painting/Tms_utils.h"
#include "styled/Component_registry.h"
#include "styled/Graphics_utilities.h"
#include "styled/Qt_canvas.h"

namespace vx {

namespace {

// Channel 0 is the lowest byte; the callers read bytes 0, 1 and 2 of ColorToRGB's value as red,
// green and blue.
int Channel(uint32_t rgb, int channel) { return static_cast<int>((rgb >> (8 * channel)) & 0xFF); }

// The hue of a colour as an exact fraction of a sixth of the circle:
// sixths = numerator / denominator, in [0, 6); greys have none.
struct Hue {
  bool grey;
  // The denominator is the channel spread, always positive, so hues can be compared by
  // cross-multiplying instead of dividing.
  int64_t numerator, denominator;
};

// Integer hexagonal hue: pure green (0,255,0) gives 510/255, i.e. 2 sixths. For (255,0,128), red
// is highest and green is below blue, so 6*255 is added to stay non-negative: (0-128+1530)/255,
// about 5.5 sixths.
Hue HueOf(TColor colour) {
  const uint32_t rgb = ColorToRGB(colour);
  const int r = Channel(rgb, 0), g = Channel(rgb, 1), b = Channel(rgb, 2);
  const int high = std::max({r, g, b}), low = std::min({r, g, b}), d = high - low;
  if (d == 0) return {true, 0, 1};
  if (high == r) return {false, g - b + (g < b ? 6 * d : 0), d};
  if (high == g) return {false, 2 * d + b - r, d};
  return {false, 4 * d + r - g, d};
}

// Greys sort before every coloured entry; the cross-multiplication keeps the order because both
// denominators are positive.
bool HueBefore(const Hue& a, const Hue& b) {
  if (a.grey != b.grey) return a.grey;
  return a.numerator * b.denominator < b.numerator * a.denominator;
}

// The weights sum to 1000, so black scores 0 and white scores 255000.
int64_t LumaOf(TColor colour) {
  const uint32_t rgb = ColorToRGB(colour);
  return 299 * Channel(rgb, 0) + 587 * Channel(rgb, 1) + 114 * Channel(rgb, 2);
}

// A strict less-than for stable_sort. A kind not listed returns false for every pair, which leaves
// the range in its present order.
bool EntryBefore(const TMyColourArrayEntry& a, const TMyColourArrayEntry& b, TColorArraySortType kind) {
  switch (kind) {
    case csName:
      return OrdinalCompareStrings(a.name, b.name, false) < 0;
    case csValue:
      return a.colour < b.colour;
    case csHue:
      return HueBefore(HueOf(a.colour), HueOf(b.colour));
    case csLuminance:
      return LumaOf(a.colour) < LumaOf(b.colour);
  }
  return false;
}

// Entry `index` of a table, or null outside it.
const TMyColourArrayEntry* EntryAt(const TMyColourArray& table, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
  return &table[static_cast<size_t>(index)];
}

TColor ColourAt(const TMyColourArray& table, int32_t index) {
  const TMyColourArrayEntry* entry = EntryAt(table, index);
  return entry ? entry->colour : 0;
}

std::u16string NameAt(const TMyColourArray& table, int32_t index) {
  const TMyColourArrayEntry* entry = EntryAt(table, index);
  return entry ? entry->name : std::u16string();
}

// Returns the first exact match, or -1 when there is none; the selection setters treat -1 as no
// selection.
int32_t IndexOfColour(const TMyColourArray& table, TColor colour) {
  const auto found = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.colour == colour; });
  return found == table.end() ? -1 : static_cast<int32_t>(found - table.begin());
}

// Switches a control between the shared table and its own copy (made from
// the shared table when sharing is switched off).
bool SwitchSharing(bool& uses, TMyColourArray& own, bool shared) {
  if (uses == shared) return false;
  uses = shared;
  // The copy is a snapshot, so later changes to the shared table do not reach it.
  if (!shared) own = MyColourArray;
  return true;
}

void SortWhole(TMyColourArray& table, TColorArraySortType kind) {
  SortColorArray(table, 0, static_cast<int32_t>(table.size()) - 1, kind, false);
}

}  // namespace

void SortColorArray(TMyColourArray& table, int32_t first, int32_t last, TColorArraySortType kind, bool reversed) {
  // The bounds are clamped to the table, and a range of one element or less is left alone.
  first = std::max(first, 0);
  last = std::min(last, static_cast<int32_t>(table.size()) - 1);
  if (first >= last) return;
  const auto begin = table.begin() + first, end = table.begin() + last + 1;
  // Reversing swaps the arguments rather than negating the result, so entries with equal keys keep
  // their relative order in both directions.
  std::stable_sort(begin, end, [&](const auto& a, const auto& b) {
    return reversed ? EntryBefore(b, a, kind) : EntryBefore(a, b, kind);
  });
}

// Moves each channel toward 255 by strength percent: a channel of 100 at strength 19 becomes 100 +
// 155*19/100 = 129, and strength 100 gives white.
TColor GetHighLightColor(TColor colour, int32_t strength) {
  const uint32_t rgb = ColorToRGB(colour);
  strength = std::clamp(strength, 0, 100);
  uint32_t result = 0;
  for (int c = 0; c < 3; ++c) {
    const int v = Channel(rgb, c);
    result |= static_cast<uint32_t>(v + (255 - v) * strength / 100) << (8 * c);
  }
  return static_cast<TColor>(result);
}

// ---- model ----

TColourTableModel::TColourTableModel(std::function<const TMyColourArray&()> table, QObject* parent)
    : QAbstractListModel(parent), fTable(std::move(table)) {}

// A full reset, which also makes views lay out their rows again; a negative count becomes 0.
void TColourTableModel::SetCount(int32_t count) {
  beginResetModel();
  fCount = std::max(count, 0);
  endResetModel();
}

int TColourTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : fCount; }

QVariant TColourTableModel::data(const QModelIndex& index, int role) const {
  // The count can exceed the table when the table shrinks without SetCount, so both bounds are
  // checked.
  if (!index.isValid() || index.row() >= fCount) return {};
  const TMyColourArrayEntry* entry = EntryAt(fTable(), index.row());
  if (!entry) return {};
  if (role == Qt::DisplayRole) return QStringOf(entry->name);
  if (role == kColourRole) return entry->colour;
  return {};
}

void TColourTableModel::Refresh() {
  if (fCount > 0) emit dataChanged(index(0), index(fCount - 1));
}

// ---- list box ----

TColourSharingListbox::TColourSharingListbox(QWidget* parent)
    : QListView(parent),
      fModel(new TColourTableModel([this]() -> const TMyColourArray& { return ColourTable(); }, this)) {
  // The model reads ColourTable() through the lambda on every request, so a sharing switch shows
  // without replacing the model.
  setModel(fModel);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setItemDelegate(new TCanvasItemDelegate([this](TQtCanvas& canvas, int32_t row, const TRect& rect,
                                                 TOwnerDrawState state) { MyDrawItem(canvas, row, rect, state); },
                                          [this](int32_t) { return fItemHeight; }, this));
  resize(80, 70);
  // The row count comes from the shared table's size, whichever table the box shows.
  CreateWnd();
}

// A widget without a font of its own already shows its parent's.
void TColourSharingListbox::CreateWnd() { fModel->SetCount(static_cast<int32_t>(MyColourArray.size())); }

void TColourSharingListbox::Repaint() {
  fModel->Refresh();
  viewport()->update();
}

void TColourSharingListbox::SetUseSharedArray(bool shared) {
  if (SwitchSharing(fUsesSharedArray, fOwnArray, shared)) Repaint();
}

TColor TColourSharingListbox::GetAColour(int32_t index) const { return ColourAt(ColourTable(), index); }

std::u16string TColourSharingListbox::SelectedColourName() const { return NameAt(ColourTable(), ItemIndex()); }

void TColourSharingListbox::SetASelected(TColor colour) { SetItemIndex(IndexOfColour(ColourTable(), colour)); }

void TColourSharingListbox::SortTheColours(TColorArraySortType kind) {
  // Sorts the table in use in place; sorting the shared table reorders it for every control that
  // reads it, though only this box repaints.
  SortWhole(fUsesSharedArray ? MyColourArray : fOwnArray, kind);
  Repaint();
}

bool TColourSharingListbox::Sorted() const {
  // Judged from the shared table alone: it counts as sorted when its first colour differs from the
  // first entry of WebNamedColors.
  return !MyColourArray.empty() && MyColourArray.front().colour != WebNamedColors.front().Value;
}

int32_t TColourSharingListbox::ItemIndex() const { return CurrentRow(*this); }

void TColourSharingListbox::SetItemIndex(int32_t index) { SetCurrentRow(*this, index); }

void TColourSharingListbox::SetItemHeight(int32_t height) {
  fItemHeight = std::max(height, 1);
  // Uniform rows are measured once; a new height needs a new layout.
  fModel->SetCount(fModel->rowCount());
}

void TColourSharingListbox::SetComponentStyle(TTMSStyle style) {
  fTextColour = GetABaseTMSTextColour(style);
  fBackgroundColour = GetABaseTMSBackgroundColour(style);
  fSelectedText = GetABaseTMSHighlightedTextColour(style);
  fSelectedBackgound = GetABaseTMSHighlightBackgroundColour(style);
  Repaint();
}

void TColourSharingListbox::SetShowText(TShowHexOrDescriptionSet show) {
  if (show == fShowText) return;
  fShowText = show;
  Repaint();
}

void TColourSharingListbox::CorrectForScreenResolucao(float fontScale) {
  const int32_t ppi = ScreenPixelsPerInch();
  // Recalculates only when the font scale or the screen's pixels per inch changed since the last
  // call.
  if (fontScale == currentFontScale && ppi == current_PPI) return;
  currentFontScale = fontScale;
  current_PPI = ppi;
  SetItemHeight(static_cast<int32_t>(std::lround(ScreenScaled(16, fontScale))));
}

// Joins the enabled parts with single spaces in the order index, hex, description; the index is
// shown one-based.
std::u16string TColourSharingListbox::ItemText(int32_t index) const {
  const TMyColourArrayEntry* entry = EntryAt(ColourTable(), index);
  if (!entry) return {};
  std::u16string text;
  auto add = [&](const std::u16string& part) { text += text.empty() ? part : u" " + part; };
  if (fShowText.Contains(ts_index)) add(Format(u"%.3d", {index + 1}));
  if (fShowText.Contains(ts_hex)) add(Format(u"%.8x", {entry->colour}));
  if (fShowText.Contains(ts_description)) add(entry->name);
  return text;
}

// The layout is measured in w, the width of "M". A marker circle of diameter w marks the default
// colour. The swatch starts at w+1 and is as wide as eight digits or a quarter of the viewport,
// whichever is less, and the text starts w past the swatch. With Left 0, w 10, digits 64 and
// viewport 200, the swatch spans 11 to 61 and the text starts at 71.
void TColourSharingListbox::MyDrawItem(TQtCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) {
  const TMyColourArrayEntry* entry = EntryAt(ColourTable(), index);
  if (index < 0 || index >= Count() || !entry) return;
  const int32_t h = rect.Bottom - rect.Top, w = canvas.Extent(u"M").cx;
  canvas.SetBrushStyle(bsSolid);
  canvas.SetFontColour(fTextColour);
  canvas.SetBrushColour(fBackgroundColour);
  canvas.FillRect(rect);
  // Selected or focused rows are filled again in the highlight colours, and the font colour
  // changes with them.
  if (state.Contains(odSelected) || state.Contains(odFocused)) {
    canvas.SetFontColour(fSelectedText);
    canvas.SetBrushColour(fSelectedBackgound);
    canvas.FillRect(rect);
  }
  if (entry->colour == fDefaultColour) {
    QPainter& p = *canvas.Painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(*QColorOf(GetHighLightColor(fSelectedBackgound, 19)));
    p.drawEllipse(QRect(rect.Left, rect.Top + h / 2 - w / 2, w, w));
    p.restore();
  }
  const int32_t swatchLeft = rect.Left + w + 1;
  const int32_t swatchRight = swatchLeft + std::min(canvas.Extent(u"99999999").cx, viewport()->width() / 4);
  canvas.SetBrushColour(entry->colour);
  canvas.FillRect({swatchLeft, rect.Top + 1, swatchRight, rect.Bottom - 1});
  const std::u16string text = ItemText(index);
  if (text.empty()) return;
  canvas.SetBrushStyle(bsClear);
  canvas.SetBkMode(bk_transparent);
  canvas.TextOut(swatchRight + w, rect.Top + 2, 0, rect, text);
}

// ---- combo ----

TColourSharingCombo::TColourSharingCombo(QWidget* parent)
    : QComboBox(parent),
      fModel(new TColourTableModel([this]() -> const TMyColourArray& { return ColourTable(); }, this)) {
  setModel(fModel);
  setItemDelegate(new TCanvasItemDelegate([this](TQtCanvas& canvas, int32_t row, const TRect& rect,
                                                 TOwnerDrawState state) { DrawItem(canvas, row, rect, state); },
                                          [this](int32_t) { return ItemHeight(); }, this));
  CreateWnd();
}

// A widget without a font of its own already shows its parent's.
void TColourSharingCombo::CreateWnd() { GetColours(); }

void TColourSharingCombo::GetColours() {
  const int32_t keep = currentIndex();
  fModel->SetCount(static_cast<int32_t>(MyColourArray.size()));
  // Puts the saved index back when that row still exists; otherwise -1 leaves nothing current.
  setCurrentIndex(keep < fModel->rowCount() ? keep : -1);
}

int32_t TColourSharingCombo::ItemHeight() const { return QFontMetrics(font()).height() + 4; }

void TColourSharingCombo::SetUseSharedArray(bool shared) {
  if (SwitchSharing(fUsesSharedArray, fOwnArray, shared)) {
    fModel->Refresh();
    update();
  }
}

TColor TColourSharingCombo::GetAColour(int32_t index) const { return ColourAt(ColourTable(), index); }

std::u16string TColourSharingCombo::SelectedColourName() const { return NameAt(ColourTable(), currentIndex()); }

void TColourSharingCombo::SetSelected(TColor colour) { setCurrentIndex(IndexOfColour(ColourTable(), colour)); }

void TColourSharingCombo::SortTheColours(TColorArraySortType kind) {
  SortWhole(fUsesSharedArray ? MyColourArray : fOwnArray, kind);
  fModel->Refresh();
  update();
}

// Fills the row with the palette's base or highlight colour, draws a square swatch inset one pixel
// within the row height, frames it, and writes the name to its right.
void TColourSharingCombo::DrawItem(TQtCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) {
  const TMyColourArrayEntry* entry = EntryAt(ColourTable(), index);
  if (!entry) return;
  const bool selected = state.Contains(odSelected);
  const QPalette& colours = palette();
  // The mask drops the alpha byte of the QRgb.
  const TColor back = static_cast<TColor>((selected ? colours.highlight() : colours.base()).color().rgb() & 0xFFFFFF);
  // The palette gives 0x00RRGGBB; the canvas takes 0x00BBGGRR.
  auto bgr = [](TColor rgb) {
    return static_cast<TColor>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
  };
  canvas.SetBrushStyle(bsSolid);
  canvas.SetBrushColour(bgr(back));
  canvas.FillRect(rect);

  const int32_t h = rect.Bottom - rect.Top;
  const TRect swatch{rect.Left + 1, rect.Top + 1, rect.Left + h - 1, rect.Bottom - 1};
  canvas.SetBrushColour(entry->colour);
  canvas.FillRect(swatch);
  const uint32_t rgb = ColorToRGB(entry->colour);
  // Any channel above 192 gives a black frame; a darker colour gets a white frame when selected
  // and otherwise a frame in its own colour.
  const bool light = Channel(rgb, 0) > 192 || Channel(rgb, 1) > 192 || Channel(rgb, 2) > 192;
  const TColor frame = light ? 0x000000 : selected ? 0xFFFFFF : entry->colour;
  QPainter& p = *canvas.Painter();
  p.save();
  p.setPen(*QColorOf(frame));
  p.setBrush(Qt::NoBrush);
  // A one-pixel outline of a QRect covers width+1 pixels, so one pixel is taken off to keep the
  // frame on the swatch's area.
  p.drawRect(QRect(swatch.Left, swatch.Top, swatch.Right - swatch.Left - 1, swatch.Bottom - swatch.Top - 1));
  p.restore();

  canvas.SetBrushColour(bgr(back));
  canvas.SetFontColour(
      bgr(static_cast<TColor>((selected ? colours.highlightedText() : colours.text()).color().rgb() & 0xFFFFFF)));
  canvas.SetBkMode(bk_transparent);
  const int32_t textHeight = canvas.Extent(entry->name).cy;
  // Centred vertically: a row 20 high with text 14 high starts 3 pixels below the top; ETO_CLIPPED
  // keeps the text inside the row.
  canvas.TextOut(swatch.Right + 1 + 5, rect.Top + (h - textHeight) / 2, ETO_CLIPPED, rect, entry->name);
}

// The style draws the combo with its text and icon blanked, then DrawItem paints the current item
// into the edit field. Focus draws it as selected, and with no current item only the empty combo
// remains.
void TColourSharingCombo::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  if (currentIndex() < 0) return;
  TOwnerDrawState state{odComboBoxEdit};
  if (hasFocus()) state.Include(odSelected);
  painter.save();
  painter.setFont(font());
  TQtCanvas canvas(&painter);
  DrawItem(canvas, currentIndex(), ToTRect(field), state);
  painter.restore();
}

// ---- label ----

std::u16string TColourSharingCombo::LabelCaption() const {
  return FLabel ? FLabel->text().toStdU16String() : std::u16string();
}

// The label is created on first use, on the combo's parent, so it can sit outside the combo; the
// event filter lets a click on it focus the box.
void TColourSharingCombo::SetLabelCaption(const std::u16string& caption) {
  if (!FLabel) {
    FLabel = new QLabel(parentWidget());
    FLabel->setFont(font());
    FLabel->setBuddy(this);  // an "&" in the caption marks the box's shortcut
    FLabel->installEventFilter(this);
    // The label stands on the parent but goes with the box.
    connect(this, &QObject::destroyed, FLabel.data(), &QObject::deleteLater);
    SetLabelEnabledState();
    FLabel->show();
  }
  FLabel->setText(QStringOf(caption));
  UpdateLabel();
}

void TColourSharingCombo::SetLabelPosition(TLabelPosition position) {
  FLabelPosition = position;
  if (FLabel) UpdateLabel();
}

void TColourSharingCombo::SetLabelMargin(int32_t margin) {
  FLabelMargin = margin;
  if (FLabel) UpdateLabel();
}

void TColourSharingCombo::SetLabelTransparent(bool transparent) {
  FLabelTransparent = transparent;
  if (FLabel) UpdateLabel();
}

void TColourSharingCombo::SetLabelAlwaysEnabled(bool always) {
  FlabelAlwaysEnabled = always;
  SetLabelEnabledState();
  update();
}

void TColourSharingCombo::SetLabelFont(const QFont& font) {
  FLabelFont = font;
  if (FLabel) UpdateLabel();
}

void TColourSharingCombo::SetLabelEnabledState() {
  if (FLabel) FLabel->setEnabled(isEnabled() || FlabelAlwaysEnabled);
}

void TColourSharingCombo::UpdateLabel() {
  if (!FLabel) return;
  FLabel->setAutoFillBackground(!FLabelTransparent);
  // FParentFnt, set in Loaded, chooses the combo's font over FLabelFont.
  FLabel->setFont(FParentFnt ? font() : FLabelFont);
  UpdateLabelPos();
}

void TColourSharingCombo::UpdateLabelPos() {
  if (!FLabel) return;
  FLabel->adjustSize();
  const QFontMetrics metrics(FLabel->font());
  // The text width is measured with the mnemonic hidden; the left positions use it rather than the
  // label's full width.
  const int tw =
      metrics.boundingRect(QRect(0, 0, 1000, 255), Qt::TextSingleLine | Qt::TextHideMnemonic, FLabel->text()).width();
  const int L = x(), T = y(), W = width(), H = height();
  const int lw = FLabel->width(), lh = FLabel->height(), m = FLabelMargin;
  // Centred vertically on the box, above it too when the label is the
  // taller of the two.
  const int middle = T + (H - lh) / 2;
  // Horizontal centring: L 100, W 120 and lw 60 give 130.
  const int centred = W > lw ? L + (W - lw) / 2 : L - (lw - W) / 2;
  QPoint at;
  switch (FLabelPosition) {
    case lpLeftTop:
      // Ends the text m pixels before the box: L 100, tw 40 and m 3 give x 57.
      at = {L - tw - m, T};
      break;
    case lpLeftCenter:
      at = {L - tw - m, middle};
      break;
    case lpLeftBottom:
      at = {L - tw - m, T + H - lh};
      break;
    case lpTopLeft:
      at = {L, T - lh - m};
      break;
    case lpBottomLeft:
      at = {L, T + H + m};
      break;
    case lpLeftTopLeft:
      at = {L - m, T};
      break;
    case lpLeftCenterLeft:
      at = {L - m, middle};
      break;
    case lpLeftBottomLeft:
      at = {L - m, T + H - lh};
      break;
    case lpTopCenter:
      at = {centred, T - lh - m};
      break;
    case lpBottomCenter:
      at = {centred, T + H + m};
      break;
  }
  FLabel->move(at);
}

// Aligned boxes make room for the label inside their bounds. A left label shifts the box right and
// narrows it by label width plus margin: left 0, width 200, label 50 and margin 4 give left 54 and
// width 146. A top label moves the box down by the label height alone.
void TColourSharingCombo::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (FLabel) {
    FLabel->adjustSize();
    const int lw = FLabel->width(), lh = FLabel->height();
    const bool atLeft = FLabelPosition == lpLeftTop || FLabelPosition == lpLeftCenter || FLabelPosition == lpLeftBottom;
    const bool above = FLabelPosition == lpTopLeft || FLabelPosition == lpTopCenter;
    if (atLeft && (fAlign == alTop || fAlign == alBottom || fAlign == alClient)) {
      left += lw + FLabelMargin;
      width -= lw + FLabelMargin;
    } else if (above && (fAlign == alTop || fAlign == alLeft || fAlign == alRight || fAlign == alClient)) {
      top += lh;
    }
  }
  setGeometry(left, top, std::max(width, 0), std::max(height, 0));
  if (FLabel) UpdateLabel();
}

void TColourSharingCombo::Loaded() {
  setGeometry(geometry());
  if (FLabel && !isEnabled() && !FlabelAlwaysEnabled) FLabel->setEnabled(false);
  UpdateLabel();
  // The label follows the combo's font only when no font was set on the combo itself.
  const bool parentFont = !testAttribute(Qt::WA_SetFont);
  if (parentFont && FLabel) FLabel->setFont(font());
  FParentFnt = parentFont;
  UpdateLabel();
}

void TColourSharingCombo::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) SetLabelEnabledState();
  if (event->type() == QEvent::FontChange && FParentFnt) UpdateLabel();
}

void TColourSharingCombo::moveEvent(QMoveEvent* event) {
  QComboBox::moveEvent(event);
  // The label is on the parent, not a child, so every move and resize repositions it.
  UpdateLabelPos();
}

void TColourSharingCombo::resizeEvent(QResizeEvent* event) {
  QComboBox::resizeEvent(event);
  UpdateLabelPos();
}

bool TColourSharingCombo::eventFilter(QObject* watched, QEvent* event) {
  // A click on the label focuses the box, and the event still goes on to the base filter.
  if (watched == FLabel && event->type() == QEvent::MouseButtonPress) setFocus(Qt::MouseFocusReason);
  return QComboBox::eventFilter(watched, event);
}

namespace Colourlistboxesandcombos {

// Registers both controls under "Samples", each with a factory that creates it on a given parent.
void Register() {
  RegisterComponents(u"Samples",
                     {{{}, u"TColourSharingListbox", [](QWidget* p) { return new TColourSharingListbox(p); }},
                      {{}, u"TColourSharingCombo", [](QWidget* p) { return new TColourSharingCombo(p); }}});
}

}  // namespace Colourlistboxesandcombos

}  // namespace vx
