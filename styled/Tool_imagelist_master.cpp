/*
 * Keeps one shared image list per standard image size, picks the one for GlobalImageHeight, and
 * hands its pictures to menus and controls as icons at that list's size. The lists are built empty
 * during static initialisation; LoadupAllTheImageLists replaces each from its file only when the
 * file's image size matches. A menu walker flattens nested menus for icon assignment. A
 * developers' parser turns an image-constants source file into "cm_" name and number pairs.
 */
#include "styled/Tool_imagelist_master.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/RunningProgram.h"
#include "platform/StringList.h"
#include "platform/UString.h"
#include "runtime2/Tool_imagelists.h"

namespace vx {

namespace {

std::array<TImageList, kImageDimensionCount> MakeSharedLists() {
  auto list = [](int d) {
    const int32_t side = ImageDimensionSizes[static_cast<size_t>(d)];
    TImageList l(side, side);
    l.SetName(u"ImageListMain" + IntToStr(side));
    return l;
  };
  // One list per index, each named "ImageListMain" plus its side in pixels.
  return {list(0), list(1), list(2), list(3), list(4), list(5), list(6), list(7), list(8)};
}

std::array<TImageList, kImageDimensionCount> gSharedLists = MakeSharedLists();

// Picture n for the image size in use, as an icon (empty for no picture).
QIcon MainIcon(int32_t n) { return ImageListMain().Icon(ImageListMainNum(n, GlobalImageHeight)); }

// Icons are requested at the current main list's own size, so the controls match the pictures.
QSize MainIconSize() {
  const TImageList& list = ImageListMain();
  return QSize(list.Width(), list.Height());
}

void CollectMenuItems(const QMenu& menu, std::vector<QAction*>& items, std::unordered_set<const QObject*>& seen) {
  // Menus and actions share one seen-set, so a cycle or a shared submenu is walked only once.
  if (!seen.insert(&menu).second) return;  // a menu reached twice (or inside itself)
  for (QAction* item : menu.actions()) {
    if (item->isSeparator() || !seen.insert(item).second) continue;
    items.push_back(item);
    if (const QMenu* sub = item->menu()) CollectMenuItems(*sub, items, seen);
  }
}

// substr clamps to the string's length, so a string shorter than the prefix simply compares
// unequal.
bool BeginsWith(std::u16string_view s, std::u16string_view start) { return s.substr(0, start.size()) == start; }

// The file's lines made ready for reading constants (the steps before the
// reading itself, see the header).
std::vector<std::u16string> ConstantLines(const TStringList& file) {
  std::vector<std::u16string> lines;
  for (int i = 0; i < file.Count(); ++i) lines.push_back(Trim(file[i]));
  const auto tail = std::find_if(lines.begin(), lines.end(), [](const std::u16string& l) {
    return BeginsWith(l, u"// *** assumes this routine placed just after");
  });
  // Cuts from the line before the marker, or from the marker itself when it is the first line. For
  // example, [a, b, marker, c] keeps only [a].
  if (tail != lines.end()) lines.erase(tail == lines.begin() ? tail : tail - 1, lines.end());
  // The scan continues to the end, so the last "{ Master_ImageListNumbers" line decides how much
  // is blanked.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (BeginsWith(lines[i], u"{ Master_ImageListNumbers"))
      std::fill(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::u16string());
  }
  std::erase_if(lines, [](const std::u16string& l) { return l.empty(); });
  // Removes spaces before commas and colons, so "cm_A , cm_B : 5" becomes "cm_A, cm_B: 5".
  for (std::u16string& line : lines) {
    std::u16string squeezed;
    for (char16_t c : line) {
      if (c == u',' || c == u':')
        while (!squeezed.empty() && squeezed.back() == u' ') squeezed.pop_back();
      squeezed.push_back(c);
    }
    line = std::move(squeezed);
  }
  return lines;
}

}  // namespace

TImageList& SharedImageList(TImageDimensions dimension) {
  // An out-of-range dimension is clamped to the last list instead of indexing past the array.
  return gSharedLists[std::min<size_t>(dimension, kImageDimensionCount - 1)];
}

TImageList& ImageListMain() {
  // Calling this also updates GlobalImageDimension as a side effect.
  GlobalImageDimension = IntegerToImageDimension(GlobalImageHeight);
  return SharedImageList(GlobalImageDimension);
}

TImageList& ImageListMain_Times(double factor) {
  // For example, a height of 20 times 1.5 gives 30, which falls in the band up to 35 and selects
  // dim32.
  const double wanted = std::nearbyint(GlobalImageHeight * factor);
  // Out-of-range products go to the "any other size" answer.
  const int32_t n = std::isfinite(wanted) && std::abs(wanted) < 1e9 ? static_cast<int32_t>(wanted) : -1;
  return SharedImageList(IntegerToNearestImageDimension(n));
}

TImageDimensions IntegerToNearestImageDimension(int32_t n) {
  struct Band {
    int32_t upTo;
    TImageDimensions dimension;
  };
  // Upper bounds are inclusive: 22 passes 17 and 21 and stops at 26, giving dim24.
  static constexpr Band kBands[] = {{17, dim16}, {21, dim20}, {26, dim24}, {35, dim32},
                                    {43, dim40}, {55, dim48}, {79, dim64}, {111, dim96}};
  if (n < 0) return dim20;
  for (const Band& band : kBands)
    if (n <= band.upTo) return band.dimension;
  return dim20;
}

int32_t IntegerToNearestImageHeight(int32_t n) { return ImageDimensionToInteger(IntegerToNearestImageDimension(n)); }

int LoadupAllTheImageLists(const std::u16string& folder) {
  const std::u16string where =
      IncludeTrailingPathDelimiter(folder.empty() ? ExtractFileDir(RunningProgramFileName()) : folder);
  int loaded = 0;
  for (int d = 0; d < kImageDimensionCount; ++d) {
    TImageList& list = gSharedLists[static_cast<size_t>(d)];
    // Clearing first means a missing or mismatched file leaves the list empty rather than holding
    // stale images.
    list.Clear();
    const std::u16string file =
        where + u"ImageListMain" + IntToStr(ImageDimensionSizes[static_cast<size_t>(d)]) + u".res";
    // A list of another size would not fit the controls that ask for this one.
    TImageList read(list.Width(), list.Height());
    // The read list is built at the target size and then compared against it, so a file of another
    // size is rejected.
    if (FileExists(file) && read.LoadFromResourceFile(file) && read.Width() == list.Width() &&
        read.Height() == list.Height()) {
      list = std::move(read);
      ++loaded;
    }
  }
  return loaded;
}

int32_t MenuItemTag(const QAction* item) { return item ? item->data().toInt() : 0; }

std::vector<QAction*> AllMenuItemsAsList(const QMenu& menu) {
  std::vector<QAction*> items;
  std::unordered_set<const QObject*> seen;
  CollectMenuItems(menu, items, seen);
  return items;
}

std::vector<QAction*> GetImagesListOfMenuItems(QMenu& menu) {
  std::vector<QAction*> items = AllMenuItemsAsList(menu);
  // The tag's absolute value is used, so a negative tag shows the same picture as its positive
  // counterpart.
  for (QAction* item : items) item->setIcon(MainIcon(std::abs(MenuItemTag(item))));
  return items;
}

void SetImagesForListOfMenuItems(QMenu& menu) { GetImagesListOfMenuItems(menu); }

bool GetABitmap(int32_t index, QImage& bitmap) {
  QImage image = ImageListMain().Image(index);
  if (image.isNull()) return false;
  bitmap = std::move(image);
  return true;
}

void SetImagesAndNumberForToolbarButton(QToolBar& toolbar, QWidget* control, int32_t n) {
  auto* button = qobject_cast<QToolButton*>(control);
  if (!button) return;
  toolbar.setIconSize(MainIconSize());
  button->setIcon(MainIcon(n));
}

void SetImagesAndNumberForStatusBarPanel(QStatusBar& bar, int32_t panel, int32_t n) {
  const QList<QLabel*> panels = bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  if (panel < 0 || panel >= panels.size()) return;
  // The panels are only the labels that are direct children of the bar; an index outside them is
  // ignored.
  panels[panel]->setPixmap(MainIcon(n).pixmap(MainIconSize()));
}

void SetImagesAndNumberForAdvOfficePager(QTabWidget& pager, QWidget* page, int32_t n) {
  pager.setIconSize(MainIconSize());
  const int tab = pager.indexOf(page);
  if (tab >= 0) pager.setTabIcon(tab, MainIcon(n));
}

void SetImagesAndNumberForButton(QWidget* control, int32_t n) {
  auto* button = qobject_cast<QAbstractButton*>(control);
  if (!button) return;
  button->setIconSize(MainIconSize());
  button->setIcon(MainIcon(n));
}

std::vector<TNamedImageNumber> ComputeMASTER_16_ConstsForIcons(const std::u16string& fileName) {
  std::vector<TNamedImageNumber> result;
  TStringList file;
  try {
    file.LoadFromFile(fileName);
  } catch (const Exception&) {
    return result;
  }
  const std::vector<std::u16string> lines = ConstantLines(file);
  auto line =
      std::find_if(lines.begin(), lines.end(), [](const std::u16string& l) { return BeginsWith(l, u"cm_VerbexTag"); });
  // With no "cm_VerbexTag" line, parsing starts at the first line.
  if (line == lines.end()) line = lines.begin();
  for (; line != lines.end(); ++line) {
    const size_t colon = line->find(u':');
    if (colon == std::u16string::npos) continue;
    const int32_t number = StrToIntDef(Trim(std::u16string_view(*line).substr(colon + 1)), -1);
    if (number < 0) continue;
    std::u16string_view names = std::u16string_view(*line).substr(0, colon);
    // Using <= also visits the empty piece after a trailing comma; it trims to empty and fails the
    // "cm_" test. For example, "cm_Open, cm_Save: 12" yields two entries, both numbered 12.
    for (size_t start = 0; start <= names.size();) {
      size_t comma = names.find(u',', start);
      if (comma == std::u16string_view::npos) comma = names.size();
      const std::u16string name = Trim(names.substr(start, comma - start));
      if (SameTextAscii(std::u16string_view(name).substr(0, 3), u"cm_")) result.push_back({name, number});
      start = comma + 1;
    }
  }
  return result;
}

}  // namespace vx
