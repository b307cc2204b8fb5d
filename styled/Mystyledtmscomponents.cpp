/*
 * Qt widgets coloured from a TMS style: a header row, list boxes whose rows come from a string
 * list, a list box that lays TAB-separated fields out in columns, a tree view, and two plain
 * containers, all registered as components. List rows live in a TStringList shown through a model
 * that is only ever reset whole, and every row is painted by a canvas delegate that calls back
 * into DrawItem. The column list box hooks its own handlers into the header's callbacks, so header
 * resizes, drags and clicks come back to it to size columns, sort or repaint. Free functions sort
 * TAB-separated rows by a column and dump a tree's rows as TAB-separated text.
 */
#include "styled/Mystyledtmscomponents.h"

#include <QtCore/QAbstractListModel>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "platform/UString.h"
#include "runtime1/painting/Colour_utils.h"
#include "runtime1/painting/Rtl_and_ltr_painting.h"
#include "runtime1/painting/Tms_utils.h"
#include "styled/Component_registry.h"
#include "styled/Graphics_utilities.h"
#include "styled/Qt_canvas.h"

namespace vx {

namespace {

// Splits a line at TABs into its fields.
std::vector<std::u16string> Fields(std::u16string_view line) {
  // Each TAB ends a field, so "a\tb\t" gives "a", "b" and an empty last field, and an empty line
  // gives one empty field.
  std::vector<std::u16string> fields;
  for (size_t start = 0;;) {
    const size_t tab = line.find(u'\t', start);
    fields.emplace_back(line.substr(start, tab == std::u16string_view::npos ? std::u16string_view::npos : tab - start));
    if (tab == std::u16string_view::npos) return fields;
    start = tab + 1;
  }
}

// A palette colour from a TColor (system colours resolved).
QColor PaletteColour(TColor colour) { return QColorOf(colour).value_or(QColor(Qt::transparent)); }

}  // namespace

// ======================= header control =======================

THeaderControl::THeaderControl(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), fSections(new QStandardItemModel(0, 0, this)) {
  // The sections are the columns of this empty item model; its header data holds their texts.
  setModel(fSections);
  setSectionsClickable(true);
  setStretchLastSection(false);
  setSectionResizeMode(QHeaderView::Interactive);
  // Matches SetSectionWidth, which never asks for less than 1.
  setMinimumSectionSize(1);
  // A row of headings: as high as its text, however tall the form.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // resizeSection raises this signal too; the flag set by SetSectionWidth keeps program sizing
  // from reaching OnSectionResize, so only user drags are reported and the handler's own resizes
  // don't call it again.
  connect(this, &QHeaderView::sectionResized, this, [this](int section, int, int) {
    if (!fProgramSizing && OnSectionResize) OnSectionResize(this, section);
  });
  connect(this, &QHeaderView::sectionClicked, this, [this](int section) {
    if (OnSectionClick) OnSectionClick(this, section);
  });
}

int32_t THeaderControl::SectionCount() const { return fSections->columnCount(); }

void THeaderControl::ClearSections() { fSections->setColumnCount(0); }

// The new section goes at the end, so its index is the old count; sizing it through
// SetSectionWidth reports no resize.
int32_t THeaderControl::AddSection(const std::u16string& text, int32_t width) {
  const int32_t section = SectionCount();
  fSections->setColumnCount(section + 1);
  fSections->setHeaderData(section, Qt::Horizontal, QStringOf(text));
  fSections->setHeaderData(section, Qt::Horizontal, Qt::AlignCenter, Qt::TextAlignmentRole);
  SetSectionWidth(section, width);
  return section;
}

std::u16string THeaderControl::SectionText(int32_t section) const {
  return fSections->headerData(section, Qt::Horizontal).toString().toStdU16String();
}

void THeaderControl::SetSectionText(int32_t section, const std::u16string& text) {
  if (section >= 0 && section < SectionCount()) fSections->setHeaderData(section, Qt::Horizontal, QStringOf(text));
}

// The position is relative to the viewport, so it moves with horizontal scrolling; out-of-range
// sections give 0.
int32_t THeaderControl::SectionLeft(int32_t section) const {
  return section >= 0 && section < SectionCount() ? sectionViewportPosition(section) : 0;
}

int32_t THeaderControl::SectionWidth(int32_t section) const {
  return section >= 0 && section < SectionCount() ? sectionSize(section) : 0;
}

void THeaderControl::SetSectionWidth(int32_t section, int32_t width) {
  if (section < 0 || section >= SectionCount()) return;
  fProgramSizing = true;
  // Zero or negative widths become 1.
  resizeSection(section, std::max(width, 1));
  fProgramSizing = false;
}

void THeaderControl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (!OnDrawSection) {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    return;
  }
  // Saving and restoring keeps the callback's pen, brush and font changes from reaching other
  // sections; its last argument is true only for the section showing the sort indicator.
  painter->save();
  OnDrawSection(this, *painter, logicalIndex, ToTRect(rect),
                logicalIndex == sortIndicatorSection() && isSortIndicatorShown());
  painter->restore();
}

// The base's width, but a height of one text line plus 6 pixels, whatever the sections ask for.
QSize THeaderControl::sizeHint() const { return QSize(QHeaderView::sizeHint().width(), fontMetrics().height() + 6); }

QSize THeaderControl::minimumSizeHint() const { return QSize(0, sizeHint().height()); }

void THeaderControl::resizeEvent(QResizeEvent* event) {
  QHeaderView::resizeEvent(event);
  if (OnResize) OnResize(this);
}

// ======================= list boxes =======================

// The list box's items as rows; the list box tells it of every change.
class TStyledListbox::ItemsModel : public QAbstractListModel {
 public:
  // Holds a reference to the list box's strings, not a copy: rows always read the live list, so
  // every change to it must go through Reset for the view to see it.
  ItemsModel(const TStringList& items, QObject* parent) : QAbstractListModel(parent), fItems(items) {}
  // A flat list: only the invisible root has rows.
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : fItems.Count(); }
  QVariant data(const QModelIndex& index, int role) const override {
    // Rows past the end and roles other than display give an empty value.
    if (!index.isValid() || index.row() >= fItems.Count() || role != Qt::DisplayRole) return {};
    return QStringOf(fItems[index.row()]);
  }
  // The change runs between begin and end of a model reset, so the view drops its cached rows and
  // its current row; ItemsReset puts the current row back.
  void Reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
  }

 private:
  const TStringList& fItems;
};

TStyledListbox::TStyledListbox(QWidget* owner) : QListView(owner), fModel(new ItemsModel(fItems, this)) {
  setModel(fModel);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // The delegate paints each row through DrawItem and takes every row's height from ItemHeight,
  // ignoring the row.
  setItemDelegate(new TCanvasItemDelegate([this](TQtCanvas& canvas, int32_t row, const TRect& rect,
                                                 TOwnerDrawState state) { DrawItem(canvas, row, rect, state); },
                                          [this](int32_t) { return ItemHeight(); }, this));
  // Colours start from the style with value 0.
  SetComponentStyle(static_cast<TTMSStyle>(0));
}

TStyledListbox::~TStyledListbox() = default;

// Repaints only; row layout is untouched.
void TStyledListbox::Refresh() { viewport()->update(); }

// Each colour setter stores the colour and repaints; the colours are read by StandardDrawItem at
// the next paint.
void TStyledListbox::SetSelectedColour(TColor colour) {
  fSelectionColour = colour;
  Refresh();
}
void TStyledListbox::SetSelectedTextColour(TColor colour) {
  fSelectionTextColour = colour;
  Refresh();
}
void TStyledListbox::SetTextColour(TColor colour) {
  fTextColour = colour;
  Refresh();
}

void TStyledListbox::SetBackgroundColour(TColor colour) {
  // Rows fill themselves with this colour; the palette's base colour below fills the rest of the
  // viewport, and a colour QColorOf can't resolve becomes transparent.
  fNormalBack = colour;
  // The control's own colour shows below the last item.
  QPalette p = viewport()->palette();
  p.setColor(QPalette::Base, PaletteColour(colour));
  viewport()->setPalette(p);
  viewport()->setAutoFillBackground(true);
  Refresh();
}

void TStyledListbox::SetComponentStyle(TTMSStyle style) {
  fTextColour = GetABaseTMSTextColour(style);
  fSelectionColour = GetABaseTMSHighlightBackgroundColour(style);
  fSelectionTextColour = GetABaseTMSHighlightedTextColour(style);
  // Going through SetBackgroundColour also sets the palette, and its repaint shows all four
  // colours.
  SetBackgroundColour(GetABaseTMSBackgroundColour(style));
}

void TStyledListbox::ItemsReset() {
  // The reset clears the current row, so it is read first and restored if it still exists.
  const int32_t keep = ItemIndex();
  fModel->Reset([] {});
  if (keep >= 0 && keep < Count()) SetItemIndex(keep);
}

void TStyledListbox::SetItems(const TStringList& lines) {
  // Strings and their object pointers are copied line by line; unlike ItemsReset, no current row
  // is restored.
  fModel->Reset([&] {
    fItems.Clear();
    for (int i = 0; i < lines.Count(); ++i) fItems.AddObject(lines[i], lines.Objects(i));
  });
}

int32_t TStyledListbox::AddItem(const std::u16string& line) {
  const int32_t row = Count();
  // The whole model is reset rather than one row inserted; the new row's index is the old count.
  fModel->Reset([&] { fItems.Add(line); });
  return row;
}

void TStyledListbox::ClearItems() {
  fModel->Reset([&] { fItems.Clear(); });
}

int32_t TStyledListbox::ItemIndex() const { return CurrentRow(*this); }

void TStyledListbox::SetItemIndex(int32_t index) { SetCurrentRow(*this, index); }

bool TStyledListbox::Selected(int32_t index) const {
  // Out-of-range indexes are not selected, without asking the selection model.
  return index >= 0 && index < Count() && selectionModel()->isRowSelected(index, QModelIndex());
}

// A height of 0 or less means one font line plus 2 pixels, so a 16-pixel font gives 18.
int32_t TStyledListbox::ItemHeight() const { return fItemHeight > 0 ? fItemHeight : QFontMetrics(font()).height() + 2; }

void TStyledListbox::SetItemHeight(int32_t height) {
  fItemHeight = height;
  // Uniform rows are measured once; a new height needs a new layout.
  ItemsReset();
}

// Numbers end one "M" width before rightX: with rightX 200, a 30-pixel number and a 10-pixel "M",
// the text starts at 160. Left alignment makes x the text's left edge in both branches; other text
// starts at the rect's left.
void TStyledListbox::DrawLeftOrRightIfNumbered(ICanvas& canvas, std::u16string_view text, const TRect& rect,
                                               int32_t rightX) {
  canvas.SetTextAlign(TA_LEFT);
  if (IsANumber(text)) {
    const int32_t x = rightX - canvas.Extent(text).cx - canvas.Extent(u"M").cx;
    canvas.TextOut(x, rect.Top, 0, rect, text);
  } else {
    canvas.TextOut(rect.Left, rect.Top, 0, rect, text);
  }
}

void TStyledListbox::StandardDrawItem(ICanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) {
  // Indexes outside the items draw nothing, not even the background.
  if (index < 0 || index >= Count()) return;
  const bool selected = state.Contains(odSelected);
  canvas.SetBrushStyle(bsSolid);
  canvas.SetBrushColour(selected ? fSelectionColour : fNormalBack);
  canvas.SetFontColour(selected ? fSelectionTextColour : fTextColour);
  canvas.FillRect(rect);
  // The text is shortened to the row's width before the number rule places it.
  const std::u16string text = PathEllipsisText(canvas, fItems[index], rect.Right - rect.Left);
  DrawLeftOrRightIfNumbered(canvas, text, rect, rect.Right);
}

void TStyledListbox::DrawItem(ICanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) {
  StandardDrawItem(canvas, index, rect, state);
}

TStyledListboxOwnerDrawnFixed::TStyledListboxOwnerDrawnFixed(QWidget* owner) : TStyledListbox(owner) {
  int32_t height = 0;
  // The fixed height is measured once here and again on each font change.
  MyMeasureItem(0, height);
  SetItemHeight(height);
}

void TStyledListboxOwnerDrawnFixed::MyMeasureItem(int32_t, int32_t& height) const {
  // 1.2 font heights, rounded: a 15-pixel font gives 18; the item index is ignored.
  height = static_cast<int32_t>(std::lround(1.2 * QFontMetrics(font()).height()));
}

void TStyledListboxOwnerDrawnFixed::DrawItem(ICanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) {
  // OnDrawItem replaces the standard drawing entirely, fill included.
  if (OnDrawItem)
    OnDrawItem(this, canvas, index, rect, state);
  else
    StandardDrawItem(canvas, index, rect, state);
}

// The height follows the font.
void TStyledListboxOwnerDrawnFixed::changeEvent(QEvent* event) {
  TStyledListbox::changeEvent(event);
  // Without this the rows would keep the old font's height, as uniform rows are measured once.
  if (event->type() == QEvent::FontChange) {
    int32_t height = 0;
    MyMeasureItem(0, height);
    SetItemHeight(height);
  }
}

// ======================= column list box =======================

TStyledColumnListbox::TStyledColumnListbox(QWidget* owner) : TStyledListboxOwnerDrawnFixed(owner) {
  // Columns are sized to the list's width, so no horizontal scrolling is offered.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TStyledColumnListbox::SetHeaderControl(THeaderControl* header) {
  FHeaderControl = header;
  SetHeaderProperties();
}

void TStyledColumnListbox::SetHeaderProperties() {
  if (!FHeaderControl) return;
  // These replace any callbacks the header had; each captures this list box and forwards to its
  // handlers.
  FHeaderControl->OnDrawSection = [this](const THeaderControl* h, QPainter& p, int32_t s, const TRect& r,
                                         bool pressed) { HeaderDrawSection(h, p, s, r, pressed); };
  FHeaderControl->OnResize = [this](THeaderControl* h) { HeaderResize(h); };
  FHeaderControl->OnSectionResize = [this](THeaderControl* h, int32_t s) { HeaderSectionResize(h, s); };
  FHeaderControl->OnSectionClick = [this](THeaderControl* h, int32_t s) { HeaderSectionClick(h, s); };
}

void TStyledColumnListbox::SetColumns(int32_t columns) {
  // Negative counts become 0; headings and sort flags are resized only when a header exists.
  fColumns = std::max(columns, 0);
  if (FHeaderControl) CreateHeadersForColumns();
}

void TStyledColumnListbox::CreateHeadersForColumns() {
  if (!FHeaderControl) return;
  FHeaderControl->ClearSections();
  SetHeaderProperties();
  // Added columns start with an empty heading and an ascending flag; existing entries keep their
  // values.
  fHeaderHeadings.resize(static_cast<size_t>(fColumns));
  fColumnSort.resize(static_cast<size_t>(fColumns), true);
  // Each section is labelled with its number, 0, 1, 2 and so on, until DefineHeaders gives it a
  // heading.
  for (int32_t c = 0; c < fColumns; ++c) FHeaderControl->AddSection(IntToStr(c));
  SizeTheColumnsAuto();
}

void TStyledColumnListbox::DefineHeaders(const std::vector<THeadingWithPercent>& headings, bool autosize) {
  if (!FHeaderControl) return;
  // More headings than columns grow the columns first, which rebuilds the sections with number
  // labels.
  if (static_cast<int32_t>(headings.size()) > fColumns) SetColumns(static_cast<int32_t>(headings.size()));
  const int32_t n = std::min(fColumns, static_cast<int32_t>(headings.size()));
  for (int32_t i = 0; i < n; ++i) {
    fHeaderHeadings[static_cast<size_t>(i)] = headings[static_cast<size_t>(i)].heading;
    FHeaderControl->SetSectionText(i, headings[static_cast<size_t>(i)].heading);
  }
  Autosizing_Columns = autosize;
  if (autosize) {
    SizeTheColumnsAuto();
  } else {
    const int32_t client = viewport()->width();
    int32_t given = 0;
    // Each column but the last takes its percent of the viewport width, rounded; the last takes
    // what is left, so the widths sum to the viewport. With 300 pixels and 33.3, 33.3 percent the
    // widths are 100, 100 and 100; the last heading's percent is never read.
    for (int32_t i = 0; i < n; ++i) {
      const int32_t width =
          i + 1 < n ? static_cast<int32_t>(std::lround(headings[static_cast<size_t>(i)].percent * client / 100.0))
                    : client - given;
      FHeaderControl->SetSectionWidth(i, width);
      given += width;
    }
  }
  Refresh();
  FHeaderControl->viewport()->update();
}

void TStyledColumnListbox::CopySetIntoItems(int32_t index) {
  fCurrentStringSet = index;
  // No range check here: both callers check that the sets exist and the index is in range; a null
  // set shows as an empty list.
  const TStringList* set = (*fCurrentStrings)[static_cast<size_t>(index)].get();
  SetItems(set ? *set : TStringList());
  Refresh();
}

void TStyledColumnListbox::SetCurrentStringSet(int32_t index) {
  // Unknown sets or indexes change nothing; a valid one replaces the shown rows.
  if (!fCurrentStrings || index < 0 || index >= static_cast<int32_t>(fCurrentStrings->size())) return;
  ClearItems();
  CopySetIntoItems(index);
}

void TStyledColumnListbox::SetStringData(const TArrayOfStringLists* sets, int32_t columns, int32_t current) {
  // The rows are cleared first, so refused arguments still leave the list empty but keep the
  // earlier sets.
  ClearItems();
  if (!sets || current < 0 || current >= static_cast<int32_t>(sets->size()) || !(*sets)[static_cast<size_t>(current)])
    return;
  if (columns != fColumns) SetColumns(columns);
  // Only the pointer is kept, so the array must stay alive while SetCurrentStringSet can switch
  // sets.
  fCurrentStrings = sets;
  CopySetIntoItems(current);
}

int32_t TStyledColumnListbox::ScrollBarWidth() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

void TStyledColumnListbox::GetColumnSize(int32_t column, int32_t& left, int32_t& width) const {
  if (FHeaderControl && column >= 0 && FHeaderControl->SectionCount() > column) {
    left = FHeaderControl->SectionLeft(column);
    width = FHeaderControl->SectionWidth(column);
    // The last column's width loses the vertical scroll bar's width.
    if (column == FHeaderControl->SectionCount() - 1) width -= ScrollBarWidth();
  } else {
    left = x();
    // With no header or no such column, one column spans the viewport less the scroll bar, with
    // left at the widget's x in its parent.
    width = viewport()->width() - ScrollBarWidth();
  }
}

void TStyledColumnListbox::SizeTheColumnsAuto() {
  if (!FHeaderControl || FHeaderControl->SectionCount() == 0) return;
  const int32_t count = FHeaderControl->SectionCount(), client = viewport()->width();
  if (count == 1) {
    // One column takes the whole viewport; two split it two thirds and one third, rounding down
    // first: 301 pixels give 200 and 100.
    FHeaderControl->SetSectionWidth(0, client);
  } else if (count == 2) {
    FHeaderControl->SetSectionWidth(0, (client / 3) * 2);
    FHeaderControl->SetSectionWidth(1, client / 3);
  } else {
    int32_t given = client / 3;
    FHeaderControl->SetSectionWidth(0, given);
    for (int32_t i = 1; i < count; ++i) {
      // The first column takes a third; middle ones share the other two thirds equally; the last
      // takes the widget's width less all others. With a 300-pixel viewport, a 304-pixel widget
      // and four columns: 100, 66, 66 and 72.
      const int32_t w = i + 1 < count ? (client - client / 3) / (count - 1) : width() - given;
      FHeaderControl->SetSectionWidth(i, w);
      given += w;
    }
  }
}

void TStyledColumnListbox::SizeLastColumnToEdge() {
  if (!FHeaderControl || FHeaderControl->SectionCount() <= 1) return;
  const int32_t last = FHeaderControl->SectionCount() - 1;
  // The last section reaches from its left to the widget's right edge; a single column is left
  // alone.
  FHeaderControl->SetSectionWidth(last, width() - FHeaderControl->SectionLeft(last));
}

void TStyledColumnListbox::CorrectForScreenResolucao(float) {
  // The float is ignored. setFont can raise a font change that makes changeEvent set 1.2 font
  // heights; the next line then sets 5/4 instead, so 16 pixels give 20.
  if (parentWidget()) setFont(parentWidget()->font());
  SetItemHeight(QFontMetrics(font()).height() * 5 / 4);
  SizeTheColumnsAuto();
}

void TStyledColumnListbox::HeaderDrawSection(const THeaderControl* header, QPainter& painter, int32_t section,
                                             const TRect& rect, bool) {
  TQtCanvas canvas(&painter);
  const TColor brush = GetABaseTMSScrollDarkBackgroundColour(GlobalTMSStyle);
  canvas.SetBrushStyle(bsSolid);
  canvas.SetBrushColour(brush);
  canvas.SetFontColour(GetContrastingBackgroundColour(brush));
  canvas.FillRect(rect);
  const std::u16string heading = header->SectionText(section);
  canvas.SetBkMode(bk_transparent);
  canvas.SetTextAlign(TA_LEFT);
  // Centred; a heading wider than its section starts at its left edge and
  // is cut at its right, so that narrow columns keep their headings apart.
  const int32_t spare = rect.Right - rect.Left - canvas.Extent(heading).cx;
  // With an 80-pixel section and a 50-pixel heading, spare is 30 and the text starts 15 in.
  canvas.TextOut(rect.Left + std::max(spare / 2, 0), rect.Top, ETO_CLIPPED, rect, heading);
  painter.setPen(Qt::white);
  painter.drawLine(rect.Right - 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
  // Only the column sorted last gets the triangle, and only if it has a sort flag.
  if (section != fCurrentSortColumn || section < 0 || section >= static_cast<int32_t>(fColumnSort.size())) return;
  const TSize a = canvas.Extent(u"a");
  // The triangle is an "a" wide and half an "a" high plus 1; a 7 x 14 "a" gives 7 by 8, placed 14
  // pixels from the right and 12 up from the bottom, pointing by the column's sort flag.
  const int32_t h = a.cy / 2 + 1, w = a.cx;
  painter.setBrush(Qt::red);
  DrawATriangle(painter, 0x0000FF, {rect.Right - 2 * w, rect.Bottom - static_cast<int32_t>(std::lround(1.5 * h))},
                fColumnSort[static_cast<size_t>(section)], w, h);
}

void TStyledColumnListbox::HeaderResize(THeaderControl* header) {
  if (header->SectionCount() == 0) return;
  // Autosizing spreads the columns again; after a user drag only the last column follows the edge.
  if (Autosizing_Columns)
    SizeTheColumnsAuto();
  else
    SizeLastColumnToEdge();
  Refresh();
}

void TStyledColumnListbox::HeaderSectionResize(THeaderControl* header, int32_t section) {
  // Only user drags reach here, and any turns autosizing off until DefineHeaders turns it back on.
  // Stretching the last column is program sizing, so it doesn't call back here.
  Autosizing_Columns = false;
  if (section != header->SectionCount() - 1) SizeLastColumnToEdge();
  Refresh();
}

void TStyledColumnListbox::HeaderSectionClick(THeaderControl* header, int32_t section) {
  if (!OnSortTheColumn || section < 0 || section >= static_cast<int32_t>(fColumnSort.size())) return;
  // The callback sorts in the column's current direction; only when it returns true does the
  // column become current and its direction flip, so the next click sorts the other way.
  if (!OnSortTheColumn(this, section, fColumnSort[static_cast<size_t>(section)])) return;
  fCurrentSortColumn = section;
  fColumnSort[static_cast<size_t>(section)] = !fColumnSort[static_cast<size_t>(section)];
  header->viewport()->update();
  Refresh();
}

// The list's width changes with the window as its header's does: the
// columns follow either.
void TStyledColumnListbox::resizeEvent(QResizeEvent* event) {
  TStyledListboxOwnerDrawnFixed::resizeEvent(event);
  // Without a header the columns need no sizing.
  if (FHeaderControl) HeaderResize(FHeaderControl);
}

void TStyledColumnListbox::DrawField(ICanvas& canvas, int32_t column, const std::u16string& field, const TRect& rect,
                                     TOwnerDrawState state) {
  int32_t left = 0, width = 0;
  GetColumnSize(column, left, width);
  // One space's width insets text from the column's sides; numbers end two spaces plus an "M"
  // before the column's right edge.
  const int32_t w = canvas.Extent(u" ").cx;
  if (IsANumber(field)) {
    DrawLeftOrRightIfNumbered(canvas, field, rect, left + width - 2 * w);
    return;
  }
  const TRect cell{left + w, rect.Top, left + width - w, rect.Bottom};
  // A drive colon and backslash, a double backslash or a leading slash marks a path, which always
  // goes to EllipsisOutputALine rather than the text drawer.
  const bool path = field.find(u":\\") != std::u16string::npos || field.find(u"\\\\") != std::u16string::npos ||
                    (!field.empty() && field.front() == u'/');
  if (fTextDrawer && !path) {
    // The drawer takes the list's current colours at every field, so style changes reach it
    // without further setup.
    fTextDrawer->SetMainColoursTo({{TextColour(), SelectedTextColour(), BackgroundColour(), SelectedColour()}});
    fTextDrawer->DrawAChunkofText(field, &canvas, true, false, false, state.Contains(odSelected), default_aligned,
                                  fTextLCID, cell);
    return;
  }
  // Working on a copy leaves the field itself unchanged.
  std::u16string shown = field;
  EllipsisOutputALine(&canvas, shown, cell, width - 2 * w);
}

void TStyledColumnListbox::DrawItem(ICanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) {
  if (index < 0 || index >= Count()) return;
  std::u16string text = Items()[index];
  // A conversion callback may change the whole row before it is split at TABs.
  if (OnConvertItemText) text = OnConvertItemText(this, index, text);
  if (OnDrawItem) {
    OnDrawItem(this, canvas, index, rect, state);
    return;
  }
  const bool selected = state.Contains(odSelected);
  canvas.SetBrushStyle(bsSolid);
  canvas.SetBrushColour(selected ? SelectedColour() : BackgroundColour());
  canvas.SetFontColour(selected ? SelectedTextColour() : TextColour());
  canvas.FillRect(rect);
  // Field k goes to column k; fields beyond the header's sections fall back to the full-width
  // column that GetColumnSize gives.
  const std::vector<std::u16string> fields = Fields(text);
  for (size_t k = 0; k < fields.size(); ++k) {
    const auto column = static_cast<int32_t>(k);
    // Reset for every field, so each starts from the same settings whatever the previous field's
    // drawing left.
    canvas.SetBkMode(bk_transparent);
    canvas.SetFontColour(selected ? SelectedTextColour() : TextColour());
    int32_t left = 0, width = 0;
    GetColumnSize(column, left, width);
    // A callback returning true has drawn the field in the column's cell itself, and DrawField is
    // skipped.
    if (OnDrawColumnField &&
        OnDrawColumnField(this, canvas, index, column, fields[k], {left, rect.Top, left + width, rect.Bottom}, state))
      continue;
    DrawField(canvas, column, fields[k], rect, state);
  }
}

// ======================= sorting =======================

namespace {

bool ReadsAsNumber(std::u16string_view field, double& value) {
  std::u16string digits(field);
  // Every percent sign is dropped and the rest parsed with a decimal point whatever the user's
  // locale: "12.5%" reads 12.5, while "%" leaves nothing and is refused, as are infinities and
  // NaN.
  std::erase(digits, u'%');
  static const TFormatSettings kPoint = EnUsFormatSettings();
  return !digits.empty() && TryStrToFloat(digits, value, kPoint) && std::isfinite(value);
}

}  // namespace

// Numerically, a number sorts after a non-number, two non-numbers compare equal so a stable sort
// keeps their order, and numbers go by value, so "9" comes before "10".
int CompareColumnFields(std::u16string_view a, std::u16string_view b, bool numerical) {
  if (!numerical) return OrdinalCompareStrings(a, b, false);
  double x = 0, y = 0;
  const bool ax = ReadsAsNumber(a, x), by = ReadsAsNumber(b, y);
  if (ax != by) return ax ? 1 : -1;
  if (!ax) return 0;
  return x < y ? -1 : x > y ? 1 : 0;
}

std::u16string_view ColumnField(std::u16string_view row, int32_t column) {
  // Each step skips one field; a row with too few fields gives an empty field. "a\tb\tc" gives "b"
  // for column 1 and "" for column 5; the result points into the row.
  for (int32_t k = 0; k < column; ++k) {
    const size_t tab = row.find(u'\t');
    if (tab == std::u16string_view::npos) return {};
    row.remove_prefix(tab + 1);
  }
  return row.substr(0, row.find(u'\t'));
}

void SortRowsBy(TStringList& rows, const TCompareRows& compare, bool ascending) {
  struct Row {
    std::u16string text;
    void* object;
  };
  std::vector<Row> all;
  for (int i = 0; i < rows.Count(); ++i) all.push_back({rows[i], rows.Objects(i)});
  std::stable_sort(all.begin(), all.end(), [&](const Row& a, const Row& b) {
    const int order = compare(a.text, a.object, b.text, b.object);
    // Descending uses order > 0 rather than negating the test, so equal rows keep their first
    // order in both directions.
    return ascending ? order < 0 : order > 0;
  });
  // Lines and objects are put back in place: a list that owns its objects
  // must not clear them.
  rows.SetSorted(false);
  // Rows are written back by index, not cleared and re-added, so the list keeps the same count.
  for (int i = 0; i < rows.Count(); ++i) {
    rows.SetStrings(i, all[static_cast<size_t>(i)].text);
    rows.SetObjects(i, all[static_cast<size_t>(i)].object);
  }
}

void SortRowsOnColumn(TStringList& rows, int32_t column, bool ascending, bool numerical) {
  SortRowsBy(
      rows,
      [&](std::u16string_view a, const void*, std::u16string_view b, const void*) {
        // Objects are ignored; only the chosen column's field is compared.
        return CompareColumnFields(ColumnField(a, column), ColumnField(b, column), numerical);
      },
      ascending);
}

// ======================= tree =======================

// The tree's column headings on a gradient of the style's colours.
class TMyAdvTreeView::Header : public QHeaderView {
 public:
  explicit Header(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
  // Public so that SetComponentStyle can set the colours the header paints with.
  TColor light = 0xFFFFFF, dark = 0xEDE5E0, text = 0;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    painter->save();
    // A gradient from light to dark fills the section, with a dark line at its right edge and the
    // heading inset 4 pixels on each side.
    MyDrawGradient(*painter, light, dark, 16, ToTRect(rect), false);
    painter->setPen(*QColorOf(dark));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->setPen(PaletteColour(text));
    painter->drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString());
    painter->restore();
  }
};

// The custom header replaces the tree's own before the style colours it.
TMyAdvTreeView::TMyAdvTreeView(QWidget* owner) : QTreeView(owner), fHeader(new Header(this)) {
  setHeader(fHeader);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  SetComponentStyle(GlobalTMSStyle);
}

void TMyAdvTreeView::SetComponentStyle(TTMSStyle) {
  // The argument is not used: the colours always come from GlobalTMSStyle.
  const TTMSStyle style = GlobalTMSStyle;
  fBorderColour = GetABaseTMSGradientBackgroundDarkColour(style);
  fHeader->light = GetABaseTMSGradientBackgroundLightColour(style);
  fHeader->dark = fBorderColour;
  fBackground = GetABaseTMSBackgroundColour(style);
  fNodeFont = fHeader->text = GetABaseTMSTextColour(style);
  fSelectedFont = GetABaseTMSHighlightedTextColour(style);
  fSelectedBrush = GetABaseTMSHighlightBackgroundColour(style);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, PaletteColour(fBorderColour));  // a plain box frame's colour
  p.setColor(QPalette::Base, PaletteColour(fBackground));
  p.setColor(QPalette::Window, PaletteColour(fBackground));
  p.setColor(QPalette::Text, PaletteColour(fNodeFont));
  // Highlight colours are set for the active and inactive groups, so selections keep their colours
  // when the tree loses focus.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Highlight, PaletteColour(fSelectedBrush));
    p.setColor(group, QPalette::HighlightedText, PaletteColour(fSelectedFont));
  }
  setPalette(p);
  viewport()->update();
  fHeader->viewport()->update();
}

namespace {

void TreeLines(TMyAdvTreeView& tree, const QModelIndex& parent, const TGetNodeText& getText, int32_t& number,
               std::u16string& out) {
  const QAbstractItemModel* model = tree.model();
  // The top level's column count is used at every depth.
  const int columns = model->columnCount();
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex node = model->index(row, 0, parent);
    const bool heading = model->hasChildren(node);
    // Nodes with children are headings marked by a space; leaves are numbered across the whole
    // tree, since number is shared by reference. A root A with children x and y, then a leaf B,
    // gives " \tA", "1\tx", "2\ty", "3\tB".
    std::u16string line = heading ? u" " : IntToStr(++number);
    for (int c = 0; c < columns; ++c) {
      line += u'\t';
      // getText gets the column-0 node with the column number; without it each column's display
      // text is read from the model.
      line += getText ? getText(&tree, node, c) : model->index(row, c, parent).data().toString().toStdU16String();
    }
    out += line + u"\r\n";
    // Children follow their heading's line, so the output is depth first.
    if (heading) TreeLines(tree, node, getText, number, out);
  }
}

}  // namespace

std::u16string AllStringsOfTreeview(TMyAdvTreeView& tree, const TGetNodeText& getText) {
  const QAbstractItemModel* model = tree.model();
  // A tree without a model gives an empty string.
  if (!model) return {};
  // Every heading has its TAB, an empty first one too, so that the columns
  // of the heading line stay over their fields.
  std::u16string out;
  for (int c = 0; c < model->columnCount(); ++c) {
    if (c > 0) out += u'\t';
    out += model->headerData(c, Qt::Horizontal).toString().toStdU16String();
  }
  out += u"\r\n";
  int32_t number = 0;
  // The heading line comes first; the rows follow, numbered from 1.
  TreeLines(tree, QModelIndex(), getText, number, out);
  return out;
}

// ======================= containers =======================

TTransparentContainingGroup::TTransparentContainingGroup(QWidget* owner) : QWidget(owner) {
  setAutoFillBackground(false);
  // Nothing fills the background, so the parent shows through the group.
  setAttribute(Qt::WA_NoSystemBackground);
}

TContainBox::TContainBox(QWidget* owner) : QWidget(owner) {
  // The palette comes from the parent unless set, so the box wears its colour.
  setAutoFillBackground(true);
  // The fill uses the palette's window colour.
  setBackgroundRole(QPalette::Window);
}

namespace Mystyledtmscomponents {

void Register() {
  // Six factories are registered under "Samples", each making its widget with the given parent.
  RegisterComponents(
      u"Samples",
      {{{}, u"TStyledListbox", [](QWidget* p) { return new TStyledListbox(p); }},
       {{}, u"TStyledListboxOwnerDrawnFixed", [](QWidget* p) { return new TStyledListboxOwnerDrawnFixed(p); }},
       {{}, u"TStyledColumnListbox", [](QWidget* p) { return new TStyledColumnListbox(p); }},
       {{}, u"TMyAdvTreeView", [](QWidget* p) { return new TMyAdvTreeView(p); }},
       {{}, u"TTransparentContainingGroup", [](QWidget* p) { return new TTransparentContainingGroup(p); }},
       {{}, u"TContainBox", [](QWidget* p) { return new TContainBox(p); }}});
}

}  // namespace Mystyledtmscomponents

}  // namespace vx
