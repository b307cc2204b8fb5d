#pragma once
// The suite's shared toolbar and menu images: one image list per standard
// image size (the nine sizes of ImageDimensionSizes), loaded from the
// resource files "ImageListMain<size>.res" beside the program, and the
// routines that give menus, tool buttons, status panels, pages and buttons
// their picture for the image size in use (GlobalImageHeight).
//
// Qt has no image lists on its controls: a control "gets the main list and
// image n" by taking image n of ImageListMain() as its icon, at the list's
// size; an index of -1 (no such picture) takes the icon away. A menu item's
// tag is the integer in its QAction's data().
//
// The nine lists are created empty when the library loads and live until it
// unloads; the functions return references to them. GUI thread only.
#include <QtCore/QList>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "runtime2/Tool_image_basics.h"
#include "styled/Image_list.h"

namespace vx {

// The shared list of one size.
VX_EXPORT TImageList& SharedImageList(TImageDimensions dimension);

// Sets GlobalImageDimension from GlobalImageHeight and returns that size's
// list.
VX_EXPORT TImageList& ImageListMain();
// The list of the size nearest to round(GlobalImageHeight * factor).
VX_EXPORT TImageList& ImageListMain_Times(double factor);

// The size an image of n pixels should use: 0 for 0-17, 1 for 18-21, 2 for
// 22-26, 3 for 27-35, 4 for 36-43, 5 for 44-55, 6 for 56-79, 7 for 80-111;
// 1 (20 pixels) for any other n, negative or 112 and above.
VX_EXPORT TImageDimensions IntegerToNearestImageDimension(int32_t n);
VX_EXPORT int32_t IntegerToNearestImageHeight(int32_t n);

// Fills each list from "ImageListMain<size>.res" in `folder` (the running
// program's folder when empty) when that file exists and reads; a list
// whose file is missing or damaged is left empty. Returns how many lists
// were loaded.
VX_EXPORT int LoadupAllTheImageLists(const std::u16string& folder = {});

// ---- menus ----

// A menu item's tag: the integer in its data() (0 when there is none).
VX_EXPORT int32_t MenuItemTag(const QAction* item);
// Every item of the menu at every depth, each parent before its children,
// without separators and without any item twice.
VX_EXPORT std::vector<QAction*> AllMenuItemsAsList(const QMenu& menu);
// Gives every item of the menu the picture ImageListMainNum(|tag|,
// GlobalImageHeight) of ImageListMain(); returns the items.
VX_EXPORT std::vector<QAction*> GetImagesListOfMenuItems(QMenu& menu);
VX_EXPORT void SetImagesForListOfMenuItems(QMenu& menu);

// ---- single pictures and controls ----

// Image `index` of ImageListMain(); false (bitmap untouched) when there is none.
VX_EXPORT bool GetABitmap(int32_t index, QImage& bitmap);
// For a tool button: the toolbar's icons take the main list's size and the
// button gets picture ImageListMainNum(n, GlobalImageHeight). Other controls
// are left alone.
VX_EXPORT void SetImagesAndNumberForToolbarButton(QToolBar& toolbar, QWidget* control, int32_t n);
// A status bar's panels are the labels placed on it, in the order they were
// added; the panel shows the picture in place of text. Nothing happens for a
// panel index beyond the panels.
VX_EXPORT void SetImagesAndNumberForStatusBarPanel(QStatusBar& bar, int32_t panel, int32_t n);
// The tab of `page` in the pager (nothing when the page is not one of its).
VX_EXPORT void SetImagesAndNumberForAdvOfficePager(QTabWidget& pager, QWidget* page, int32_t n);
// For a push button or tool button; other controls are left alone.
VX_EXPORT void SetImagesAndNumberForButton(QWidget* control, int32_t n);

// ---- developers' routine ----

// One named image constant.
struct TNamedImageNumber {
  std::u16string name;
  int32_t number = 0;
};
// The "cm_" constants of a source file that lists image numbers: lines are
// trimmed; everything from the line before the first line beginning "// ***
// assumes this routine placed just after" is dropped; a line beginning "{
// Master_ImageListNumbers" is blanked with every line before it; empty lines
// go; blanks before "," and ":" go. From the first line beginning
// "cm_VerbexTag" (or the start), each line holding ":" gives a number (the
// text after the first ":", trimmed, read as an integer, else -1) and, when
// it is not negative, each name of the comma-separated text before the ":"
// that begins with "cm_" (case ignored), trimmed, in order. Empty when the
// file cannot be read.
VX_EXPORT std::vector<TNamedImageNumber> ComputeMASTER_16_ConstsForIcons(const std::u16string& fileName);

}  // namespace vx
