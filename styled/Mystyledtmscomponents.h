#pragma once
// The list components of the suite's windows, on Qt views:
// - TStyledListbox: a list box in the suite's colours whose numbers stand
//   right-aligned;
// - TStyledListboxOwnerDrawnFixed: the same with a fixed item height from
//   its font and a draw-item event;
// - TStyledColumnListbox: a multi-column list whose columns are the sections
//   of a header control above it, with per-column sorting by clicking a
//   heading and several switchable sets of rows; its text is painted by the
//   runtime's text drawer when it is given one, so that search words stand
//   out;
// - TMyAdvTreeView: a tree view that exports all its rows as TAB-separated
//   text;
// - two plain containers.
//
// The list boxes are QListViews over a model of their own items (a string
// list they own; each line is a row, and a column list's line holds its
// fields separated by TABs). Every item is painted by the list's owner-draw
// routine on the runtime's canvas, through TCanvasItemDelegate. The header
// control belongs to the form, not to the list; the sets of rows of a column
// list belong to the caller, who keeps them alive while they are shown.
// Indexes are 0-based; -1 is "none". GUI thread only.
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListView>
#include <QtWidgets/QTreeView>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/Rect.h"
#include "platform/StringList.h"
#include "runtime1/lists/My_types_mini.h"
#include "runtime1/painting/Canvas.h"
#include "runtime1/painting/Mytmsstylebase.h"
#include "styled/Canvas_item_delegate.h"

namespace vx {

class TMyTextDrawer;
class TStyledListbox;
class TStyledColumnListbox;

// Sets of rows: the caller owns the array and every list in it.
using TArrayOfStringLists = std::vector<std::unique_ptr<TStringList>>;

// ---- the header control ----

// A row of column headings: QHeaderView with sections of its own (text and
// width), drawn by OnDrawSection when one is set. Its events tell of a
// resize of the whole header, a section resized by the user (not by the
// program) and a section clicked.
class VX_EXPORT THeaderControl : public QHeaderView {
 public:
  explicit THeaderControl(QWidget* parent = nullptr);

  int32_t SectionCount() const;
  void ClearSections();
  // Appends a section; returns its index.
  int32_t AddSection(const std::u16string& text, int32_t width = 60);
  std::u16string SectionText(int32_t section) const;
  void SetSectionText(int32_t section, const std::u16string& text);
  // The section's left edge in the header and its width; 0 outside.
  int32_t SectionLeft(int32_t section) const;
  int32_t SectionWidth(int32_t section) const;
  void SetSectionWidth(int32_t section, int32_t width);

  std::function<void(const THeaderControl* sender, QPainter& painter, int32_t section, const TRect& rect, bool pressed)>
      OnDrawSection;
  std::function<void(THeaderControl* sender)> OnResize;
  std::function<void(THeaderControl* sender, int32_t section)> OnSectionResize;
  std::function<void(THeaderControl* sender, int32_t section)> OnSectionClick;

  // As high as a line of its font and a small margin.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QStandardItemModel* fSections;  // owned by this (QObject child): one column per section
  bool fProgramSizing = false;    // widths set by the program are not the user's
};

// ---- list boxes ----

// Draws an item instead of the list's own drawing.
using TDrawItemEvent = std::function<void(TStyledListbox* sender, ICanvas& canvas, int32_t index, const TRect& rect,
                                          TOwnerDrawState state)>;

class VX_EXPORT TStyledListbox : public QListView {
 public:
  // In the colours of style 0.
  explicit TStyledListbox(QWidget* owner = nullptr);
  ~TStyledListbox() override;

  // ---- colours ----
  TColor SelectedColour() const { return fSelectionColour; }  // background of a selected item
  void SetSelectedColour(TColor colour);
  TColor SelectedTextColour() const { return fSelectionTextColour; }
  void SetSelectedTextColour(TColor colour);
  // Background of other items and of the control below the last one.
  TColor BackgroundColour() const { return fNormalBack; }
  void SetBackgroundColour(TColor colour);
  TColor TextColour() const { return fTextColour; }
  void SetTextColour(TColor colour);
  // The four colours from the style's base colours; then repaints.
  void SetComponentStyle(TTMSStyle style);

  // ---- items ----
  const TStringList& Items() const { return fItems; }
  // A copy of the lines with their objects (which the list does not own).
  void SetItems(const TStringList& lines);
  int32_t AddItem(const std::u16string& line);
  void ClearItems();
  int32_t Count() const { return fItems.Count(); }
  // The current item; -1 when none.
  int32_t ItemIndex() const;
  void SetItemIndex(int32_t index);
  bool Selected(int32_t index) const;
  // The height of every row; the font's line height plus 2 unless set.
  int32_t ItemHeight() const;
  void SetItemHeight(int32_t height);

  // ---- drawing ----
  // A number (IsANumber) is drawn ending one "M" before rightX; other text
  // at the rectangle's top left.
  void DrawLeftOrRightIfNumbered(ICanvas& canvas, std::u16string_view text, const TRect& rect, int32_t rightX);
  // A valid item filled in the normal or selected colours, its text
  // shortened like a path to the rectangle's width and drawn by
  // DrawLeftOrRightIfNumbered up to the rectangle's right edge.
  void StandardDrawItem(ICanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state);

  // The list's draw-item event, used by the owner-drawn lists.
  TDrawItemEvent OnDrawItem;

 protected:
  // Draws one item; the plain list box draws StandardDrawItem.
  virtual void DrawItem(ICanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state);
  // After the items changed.
  void ItemsReset();
  void Refresh();

 private:
  class ItemsModel;

  TColor fSelectionColour = 0;
  TColor fSelectionTextColour = 0;
  TColor fNormalBack = 0;
  TColor fTextColour = 0;
  TStringList fItems;
  ItemsModel* fModel;  // owned by this (QObject child)
  int32_t fItemHeight = -1;
};

class VX_EXPORT TStyledListboxOwnerDrawnFixed : public TStyledListbox {
 public:
  // Rows round(1.2 x the height of "Yg") high (MyMeasureItem).
  explicit TStyledListboxOwnerDrawnFixed(QWidget* owner = nullptr);

  void MyMeasureItem(int32_t index, int32_t& height) const;

 protected:
  // OnDrawItem when set, else StandardDrawItem.
  void DrawItem(ICanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) override;
  void changeEvent(QEvent* event) override;
};

// The text to draw for item `index` in place of `current`.
using TOnConvertItemText =
    std::function<std::u16string(TStyledColumnListbox* sender, int32_t index, const std::u16string& current)>;
// Sorts the rows on a column; true when they were sorted.
using TSortStringsOnColumn = std::function<bool(TStyledColumnListbox* sender, int32_t column, bool ascending)>;
// Draws one field of an item in its cell; false leaves it to the list.
using TDrawColumnFieldEvent =
    std::function<bool(TStyledColumnListbox* sender, ICanvas& canvas, int32_t index, int32_t column,
                       const std::u16string& field, const TRect& cell, TOwnerDrawState state)>;

// A heading and the share of the width its column gets.
struct THeadingWithPercent {
  std::u16string heading;
  double percent = 0;
};

class VX_EXPORT TStyledColumnListbox : public TStyledListboxOwnerDrawnFixed {
 public:
  // No header control, no columns, no sets shown (-1), no column sorted
  // (-1), columns sized automatically.
  explicit TStyledColumnListbox(QWidget* owner = nullptr);

  // ---- the header ----
  THeaderControl* HeaderControl() const { return FHeaderControl; }
  // Borrows the header and routes its events here.
  void SetHeaderControl(THeaderControl* header);
  void SetHeaderProperties();
  int32_t Columns() const { return fColumns; }
  // With a header control, its sections are made afresh.
  void SetColumns(int32_t columns);
  // One centred section per column, headed by the column's number; headings
  // and sort directions sized to the columns (new columns ask for ascending
  // order first); then the widths. Only with a header control.
  void CreateHeadersForColumns();
  // The headings become the section texts (more headings than columns make
  // more columns); widths automatic, or each a percentage of the client
  // width with the last taking what is left. Only with a header control.
  void DefineHeaders(const std::vector<THeadingWithPercent>& headings, bool autosize);
  const std::vector<std::u16string>& HeaderHeadings() const { return fHeaderHeadings; }
  // Per column, the direction the next click asks for (true: ascending).
  const std::vector<bool>& ColumnSort() const { return fColumnSort; }
  int32_t CurrentSortColumn() const { return fCurrentSortColumn; }
  bool Autosizing_Columns = true;

  // ---- the sets of rows ----
  const TArrayOfStringLists* CurrentStrings() const { return fCurrentStrings; }
  int32_t CurrentStringSet() const { return fCurrentStringSet; }
  // Shows set `index` of the current sets (nothing for an index outside).
  void SetCurrentStringSet(int32_t index);
  // Empties the list; then, when set `current` exists, takes `columns`
  // columns, keeps a reference to the sets and shows that one.
  void SetStringData(const TArrayOfStringLists* sets, int32_t columns, int32_t current);

  // ---- geometry ----
  // Column k's left edge and width: its header section (the last one less a
  // vertical scroll bar), or without one the list's own left edge in its
  // parent and the client width less a scroll bar.
  void GetColumnSize(int32_t column, int32_t& left, int32_t& width) const;
  void SizeTheColumnsAuto();
  void SizeLastColumnToEdge();
  // Takes the parent's font, rows (height of "gh") x 5 / 4 high, then sizes
  // the columns. The scale is not used.
  void CorrectForScreenResolucao(float scale);

  // ---- the header's events ----
  void HeaderDrawSection(const THeaderControl* header, QPainter& painter, int32_t section, const TRect& rect,
                         bool pressed);
  void HeaderResize(THeaderControl* header);
  void HeaderSectionResize(THeaderControl* header, int32_t section);
  void HeaderSectionClick(THeaderControl* header, int32_t section);

  // ---- events and drawing ----
  TOnConvertItemText OnConvertItemText;
  TSortStringsOnColumn OnSortTheColumn;
  // Asked first for every field (before the list's own drawing).
  TDrawColumnFieldEvent OnDrawColumnField;
  // The drawer that paints text fields, with its search words highlighted
  // (borrowed; null: plain text with an ellipsis). The list sets the
  // drawer's main colours to its own before each field.
  void SetTextDrawer(TMyTextDrawer* drawer) { fTextDrawer = drawer; }
  TMyTextDrawer* TextDrawer() const { return fTextDrawer; }
  // The locale the drawer lays text out for; 0x0409 unless set.
  void SetTextLCID(uint32_t lcid) { fTextLCID = lcid; }

 protected:
  void DrawItem(ICanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DrawField(ICanvas& canvas, int32_t column, const std::u16string& field, const TRect& rect,
                 TOwnerDrawState state);
  void CopySetIntoItems(int32_t index);
  int32_t ScrollBarWidth() const;

  THeaderControl* FHeaderControl = nullptr;              // borrowed
  const TArrayOfStringLists* fCurrentStrings = nullptr;  // borrowed
  std::vector<std::u16string> fHeaderHeadings;
  std::vector<bool> fColumnSort;
  int32_t fColumns = 0;
  int32_t fCurrentSortColumn = -1;
  int32_t fCurrentStringSet = -1;
  TMyTextDrawer* fTextDrawer = nullptr;  // borrowed
  uint32_t fTextLCID = 0x0409;
};

// ---- sorting rows on a column ----

// Compares two fields of a column: numerical columns by value (a field that
// does not read as a number, an empty one included, comes before every
// number; "%" is ignored; the decimal point is "."), others by their text
// with case folded, UTF-16 unit by unit.
VX_EXPORT int CompareColumnFields(std::u16string_view a, std::u16string_view b, bool numerical);
// Field `column` (0-based) of a TAB-separated row; empty when the row has
// fewer fields.
VX_EXPORT std::u16string_view ColumnField(std::u16string_view row, int32_t column);
// Negative, zero or positive as row a (its line and object) sorts before,
// with or after row b.
using TCompareRows =
    std::function<int(std::u16string_view a, const void* objectA, std::u16string_view b, const void* objectB)>;
// Sorts the rows, ascending or descending; rows that compare equal keep
// their order. Each row keeps its object. The list is left unsorted by
// itself (Sorted false).
VX_EXPORT void SortRowsBy(TStringList& rows, const TCompareRows& compare, bool ascending);
// Sorts the rows on field `column` by CompareColumnFields.
VX_EXPORT void SortRowsOnColumn(TStringList& rows, int32_t column, bool ascending, bool numerical);

// ---- the tree ----

// The text of one node in one column.
class TMyAdvTreeView;
using TGetNodeText = std::function<std::u16string(TMyAdvTreeView* tree, const QModelIndex& node, int32_t column)>;

// A tree view over any model (the caller's). A node with children is a
// heading of the rows below it. Its column headings are drawn on a gradient
// of the style's colours.
class VX_EXPORT TMyAdvTreeView : public QTreeView {
 public:
  explicit TMyAdvTreeView(QWidget* owner = nullptr);

  // The colours of the suite's current style, GlobalTMSStyle, whatever
  // style is passed: border and header gradient from its gradient colours,
  // background, node text, selected node and header text; then repaints.
  void SetComponentStyle(TTMSStyle style);
  TColor BorderColour() const { return fBorderColour; }
  TColor BackgroundColour() const { return fBackground; }
  TColor NodeFontColour() const { return fNodeFont; }
  TColor SelectedNodeFontColour() const { return fSelectedFont; }
  TColor SelectedNodeBrushColour() const { return fSelectedBrush; }

 private:
  class Header;

  Header* fHeader;  // owned by this (QObject child): sections on the style's gradient
  TColor fBorderColour = 0x808080, fBackground = 0xFFFFFF, fNodeFont = 0, fSelectedFont = 0xFFFFFF,
         fSelectedBrush = 0x7F3F00;
};

// Every row of the tree as text: the headings of all columns joined by
// TABs, then one line per node, every node in order from the first root
// (each before its children, collapsed or not): a running number (1, 2, ...
// counting only such lines) or, for a node with children, a blank, then the
// text of each column from `getText` (the model's display text when empty),
// joined by TABs. Each line ends with CR LF.
VX_EXPORT std::u16string AllStringsOfTreeview(TMyAdvTreeView& tree, const TGetNodeText& getText = {});

// ---- containers ----

// Holds child controls and paints no background of its own.
class VX_EXPORT TTransparentContainingGroup : public QWidget {
 public:
  explicit TTransparentContainingGroup(QWidget* owner = nullptr);
};

// Holds child controls on its parent's colour.
class VX_EXPORT TContainBox : public QWidget {
 public:
  explicit TContainBox(QWidget* owner = nullptr);
};

// Records the six classes in the component registry under "Samples".
namespace Mystyledtmscomponents {
VX_EXPORT void Register();
}

}  // namespace vx
