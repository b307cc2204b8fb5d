#pragma once
// The viewer's window: a concordance in a styled column list under the
// standard columns of the concordance list kind, with the search words
// highlighted by the text drawer (the hit centred in its column, right-to-
// left lines laid out right to left), sortable by clicking a heading, with
// one set of rows for all the texts and one for each text, and a choice of
// the search words' colour. GUI thread only.
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cli/view/Printed_concordance.h"
#include "runtime1/lists/My_types_mini.h"
#include "styled/Colourlistboxesandcombos.h"
#include "styled/Mystyledtmscomponents.h"

namespace vx {
class TMyTextDrawer;
}

namespace vx::view {

// One line of the view: its hit with the text around it, its number in the
// texts' order (the N column) and the locale it is laid out for.
struct TViewRow {
  int32_t number = 0;
  TConcordanceRow hit;
  uint32_t lcid = 0x0409;
};

// The locale a line is laid out for, from its first letter with a strong
// writing direction: Arabic (0x0401) or Hebrew (0x040D) for right-to-left
// letters, English (0x0409) otherwise.
uint32_t LayoutLCID(std::u16string_view text);

class TConcordanceView : public QWidget {
 public:
  explicit TConcordanceView(QWidget* parent = nullptr);
  ~TConcordanceView() override;

  // Shows the concordance: rows in the order of the texts (each text's hits
  // by position), numbered from 1; set 0 holds every row, set k the rows of
  // the k-th text.
  void Show(const TConcordance& concordance);

  // Sorts every set on a column (the list's sort event): the concordance
  // column on the hit and the text after it, the others as the list sorts
  // their fields (numbers by value). Always true.
  bool SortOnColumn(int32_t column, bool ascending);
  // The column of the concordance lines.
  int32_t ConcordanceColumn() const { return fConcordanceColumn; }

  TStyledColumnListbox* List() const { return fList; }
  THeaderControl* Header() const { return fHeader; }
  QComboBox* SetChooser() const { return fSets; }
  TColourSharingCombo* HitColourBox() const { return fHitColourBox; }
  TColor HitColour() const { return fHitColour; }
  const TArrayOfStringLists& RowSets() const { return fRowSets; }

 protected:
  // Until the user drags a heading's edge, the columns keep their shares of
  // the list's width whenever it changes.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool DrawConcordanceField(ICanvas& canvas, int32_t index, const TRect& cell, TOwnerDrawState state);
  std::u16string RowText(const TViewRow& row) const;

  THeaderControl* fHeader;             // owned by this (QObject child)
  TStyledColumnListbox* fList;         // owned by this
  QComboBox* fSets;                    // owned by this
  TColourSharingCombo* fHitColourBox;  // owned by this
  QLabel* fSummary;                    // owned by this
  std::unique_ptr<TMyTextDrawer> fDrawer;
  std::vector<TViewRow> fRows;
  TArrayOfStringLists fRowSets;  // the lines' objects point into fRows
  std::vector<bool> fNumerical;  // per column
  std::vector<THeadingWithPercent> fHeadings;
  bool fUserSized = false;  // the user has dragged a heading's edge
  int32_t fConcordanceColumn = 1;
  TColor fHitColour;
};

}  // namespace vx::view
