/*
 * Builds and runs the viewer window: a header, a styled column list, a combo that picks one set of
 * rows, a combo for the search-word colour, and a summary line. The constructor fixes the columns
 * from the standard columns of the concordance list kind and wires the list's sort and draw
 * callbacks back into this class. Show builds fRows, then the string sets whose objects point into
 * fRows, and then hands those sets to the list. When a concordance cell is drawn, the row behind
 * it is found through that pointer, so fRows must not change between calls to Show.
 */
#include "cli/view/Concordance_view.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "platform/Bidi.h"
#include "platform/CharTypes.h"
#include "platform/Files.h"
#include "platform/UString.h"
#include "runtime1/painting/Rtl_and_ltr_painting.h"
#include "runtime1/painting/Tms_utils.h"
#include "runtime2/Base_heading_consts.h"
#include "runtime2/Base_headingsu.h"
#include "styled/Qt_canvas.h"

namespace vx::view {

namespace {

// Covers the Arabic, Arabic Supplement and Extended blocks (0x0600 to 0x08FF) and the two Arabic
// presentation-form blocks.
bool IsArabicLetter(char16_t c) {
  return (c >= 0x0600 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

}  // namespace

// Neutral and weak characters such as digits and spaces are skipped until the first strong one.
// For example, "1611 King James אהבה" meets "K" first and gives 0x0409. Text with no strong
// character, the empty string included, also gives 0x0409.
uint32_t LayoutLCID(std::u16string_view text) {
  std::vector<uint16_t> classes(text.size());
  BidiClasses(text, classes.data());
  for (size_t i = 0; i < text.size(); ++i) {
    if (classes[i] == C2_LEFTTORIGHT) return 0x0409;
    if (classes[i] == C2_RIGHTTOLEFT) return IsArabicLetter(text[i]) ? 0x0401 : 0x040D;
  }
  return 0x0409;
}

TConcordanceView::TConcordanceView(QWidget* parent)
    : QWidget(parent),
      fHeader(new THeaderControl(this)),
      fList(new TStyledColumnListbox(this)),
      fSets(new QComboBox(this)),
      fHitColourBox(new TColourSharingCombo(this)),
      fSummary(new QLabel(this)),
      fDrawer(std::make_unique<TMyTextDrawer>()),
      fHitColour(GetABaseTMSTextColour_SEARCHWORD(GlobalTMSStyle)) {
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(6, 6, 6, 6);
  bar->addWidget(fSets, 1);
  fHitColourBox->SetLabelCaption(u"Search words");
  fHitColourBox->SetLabelPosition(lpLeftCenter);
  // The spacing keeps the colour box's label, which is drawn to its left, from overlapping the set
  // combo.
  bar->addSpacing(fHitColourBox->Label()->width() + 2 * fHitColourBox->LabelMargin());
  bar->addWidget(fHitColourBox);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(bar);
  layout->addWidget(fHeader);
  layout->addWidget(fList, 1);
  layout->addWidget(fSummary);
  fSummary->setContentsMargins(6, 3, 6, 3);
  fList->setFrameShape(QFrame::NoFrame);
  fList->SetComponentStyle(GlobalTMSStyle);
  fList->SetHeaderControl(fHeader);
  fList->SetTextDrawer(fDrawer.get());

  const auto columns = StandardColumnsOf(lt_concordance_list);
  // Each heading gets its share of the standard widths as a percentage. For example, widths of 50
  // and 150 give 25% and 75%.
  const double total = std::accumulate(columns.begin(), columns.end(), 0.0,
                                       [](double sum, const grid_head_type32& c) { return sum + c.pixel_width96; });
  for (size_t c = 0; c < columns.size(); ++c) {
    fHeadings.push_back({WideHStringFromN(columns[c].localization_number), columns[c].pixel_width96 * 100.0 / total});
    fNumerical.push_back(columns[c].numerical);
    // If more than one column has this alignment, the last one wins. If none has it, the column
    // stays at 1.
    if (columns[c].alignment == conc_aligned) fConcordanceColumn = static_cast<int32_t>(c);
  }
  fList->SetColumns(static_cast<int32_t>(columns.size()));
  fList->DefineHeaders(fHeadings, false);
  // The filter on the viewport sees its resizes, so eventFilter can spread the headings again
  // while the user has not sized them.
  fList->viewport()->installEventFilter(this);
  fHeader->OnSectionResize = [this](THeaderControl* header, int32_t section) {
    // Once the user drags an edge, the resizes that follow keep the user's widths instead of the
    // percentages.
    fUserSized = true;
    fList->HeaderSectionResize(header, section);
  };
  fList->OnSortTheColumn = [this](TStyledColumnListbox*, int32_t column, bool ascending) {
    return SortOnColumn(column, ascending);
  };
  fList->OnDrawColumnField = [this](TStyledColumnListbox*, ICanvas& canvas, int32_t index, int32_t column,
                                    const std::u16string&, const TRect& cell, TOwnerDrawState state) {
    // False for every other column, and for a row without a row object.
    return column == fConcordanceColumn && DrawConcordanceField(canvas, index, cell, state);
  };
  // Combo item k shows string set k: item 0 is all texts and item f + 1 is text f, matching the
  // order Show builds fRowSets in.
  connect(fSets, &QComboBox::currentIndexChanged, this, [this](int set) { fList->SetCurrentStringSet(set); });
  fHitColourBox->SetSelected(fHitColour);
  connect(fHitColourBox, &QComboBox::currentIndexChanged, this, [this](int) {
    // A negative index (no selection, as while the combo is being cleared) keeps the current
    // colour.
    if (fHitColourBox->currentIndex() < 0) return;
    fHitColour = fHitColourBox->SelectedColour();
    fList->viewport()->update();
  });
}

TConcordanceView::~TConcordanceView() = default;

bool TConcordanceView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fList->viewport() && event->type() == QEvent::Resize && !fUserSized)
    fList->DefineHeaders(fHeadings, false);
  return QWidget::eventFilter(watched, event);
}

std::u16string TConcordanceView::RowText(const TViewRow& row) const {
  // One field per column, so every row has as many tab-separated fields as the list has columns.
  // Only N, the concordance line and the file are filled; the others stay empty.
  std::vector<std::u16string> fields(fNumerical.size());
  fields[C_hn_N100] = IntToStr(row.number);
  // The concordance field holds the whole line, hit included.
  fields[static_cast<size_t>(fConcordanceColumn)] = row.hit.left + row.hit.hit + row.hit.right;
  fields[C_hn_File1013] = row.hit.file;
  std::u16string text;
  for (size_t c = 0; c < fields.size(); ++c) text += (c ? u"\t" : u"") + fields[c];
  return text;
}

void TConcordanceView::Show(const TConcordance& concordance) {
  // The texts in the order they came, each text's hits by position.
  const std::vector<std::u16string> files = concordance.Files();
  std::vector<const TConcordanceRow*> order;
  for (const TConcordanceRow& row : concordance.rows) order.push_back(&row);
  auto fileIndex = [&](const TConcordanceRow* r) {
    // The position of the row's file in Files(), found by a linear search on each comparison.
    return std::find(files.begin(), files.end(), r->file) - files.begin();
  };
  // A stable sort, so rows with the same file and position keep their order in the concordance.
  std::stable_sort(order.begin(), order.end(), [&](const TConcordanceRow* a, const TConcordanceRow* b) {
    const auto fa = fileIndex(a), fb = fileIndex(b);
    return fa != fb ? fa < fb : a->position < b->position;
  });
  fRows.clear();
  // Rows are numbered from 1 in their sorted order, and this N stays with the row through every
  // later sort.
  for (const TConcordanceRow* row : order) {
    fRows.push_back({static_cast<int32_t>(fRows.size()) + 1, *row, LayoutLCID(row->left + row->hit + row->right)});
  }

  // The sets are built only after fRows is complete, because they keep pointers to its elements
  // and a later push_back could move them.
  fRowSets.clear();
  fRowSets.push_back(std::make_unique<TStringList>());
  for (size_t f = 0; f < files.size(); ++f) fRowSets.push_back(std::make_unique<TStringList>());
  for (TViewRow& row : fRows) {
    const std::u16string text = RowText(row);
    fRowSets[0]->AddObject(text, &row);
    const auto f = static_cast<size_t>(std::find(files.begin(), files.end(), row.hit.file) - files.begin());
    // Set f + 1 gets the rows of text f, in the same order as set 0.
    fRowSets[f + 1]->AddObject(text, &row);
  }

  fDrawer->ClearAllSearches();
  std::u16string summary = IntToStr(static_cast<long long>(fRows.size())) + u" lines";
  for (const TSearchWordCount& word : concordance.words) {
    fDrawer->AddASearchRequest(word.typed);
    // Each search word isolated, so that a right-to-left one keeps its count
    // on its own side.
    summary += u"  \u00B7  \u2068" + word.typed + u"\u2069 " + IntToStr(word.hits);
  }
  summary += u"  \u00B7  " + IntToStr(concordance.totalWords) + u" words";
  fSummary->setText(QStringOf(summary));

  // While the combo is being refilled its signals are blocked, so the handler does not switch the
  // list to a set before the new data is given to it. The list then starts on set 0.
  const QSignalBlocker quiet(fSets);
  fSets->clear();
  fSets->addItem(QStringOf(u"All texts (" + IntToStr(static_cast<long long>(fRows.size())) + u")"));
  for (size_t f = 0; f < files.size(); ++f)
    fSets->addItem(QStringOf(ExtractFileName(files[f]) + u" (" + IntToStr(fRowSets[f + 1]->Count()) + u")"));
  fList->SetStringData(&fRowSets, static_cast<int32_t>(fNumerical.size()), 0);
}

bool TConcordanceView::SortOnColumn(int32_t column, bool ascending) {
  // Every set is sorted, not just the one shown, so switching sets later still shows the chosen
  // order.
  for (const auto& set : fRowSets) {
    if (column == fConcordanceColumn) {
      SortRowsBy(
          *set,
          [](std::u16string_view, const void* a, std::u16string_view, const void* b) {
            const auto& x = static_cast<const TViewRow*>(a)->hit;
            const auto& y = static_cast<const TViewRow*>(b)->hit;
            // The sort key is the hit followed by the text after it; the text before the hit plays
            // no part.
            return OrdinalCompareStrings(x.hit + x.right, y.hit + y.right, false);
          },
          ascending);
    } else {
      // The column is checked against the range of known columns, and any column outside it is
      // sorted as text.
      const bool numerical = column >= 0 && static_cast<size_t>(column) < fNumerical.size() && fNumerical[column];
      SortRowsOnColumn(*set, column, ascending, numerical);
    }
  }
  // Setting the current set again makes the list show the new order.
  fList->SetCurrentStringSet(fList->CurrentStringSet());
  return true;
}

// The line with its hit at the centre of the cell and every search word in
// the search-word colour, bold.
bool TConcordanceView::DrawConcordanceField(ICanvas& canvas, int32_t index, const TRect& cell, TOwnerDrawState state) {
  const auto* row = static_cast<const TViewRow*>(fList->Items().Objects(index));
  if (!row) return false;
  const std::u16string text = row->hit.left + row->hit.hit + row->hit.right;
  // The position of the hit's first character, counting from 1. For example, a left context of 8
  // characters with a 6-character hit gives the span 9 to 14.
  const auto midpoint = static_cast<int32_t>(row->hit.left.size()) + 1;
  const auto length = static_cast<int32_t>(row->hit.hit.size());
  const bool selected = state.Contains(odSelected);

  TExtraFontRec lit;
  // The hit colour is used for both plain and selected text, over the list's plain and selected
  // backgrounds.
  lit.colour_rec.colours = {fHitColour, fHitColour, fList->BackgroundColour(), fList->SelectedColour()};
  lit.default_typeface = lit.highlight_typeface = {tf_bold};
  // The hit and the other search words of the line, in order.
  std::vector<std::pair<int32_t, int32_t>> spans{{midpoint, midpoint + length - 1}};
  const std::unique_ptr<TVXInt64List> others = FindBoundedSWPositionsInString(*fDrawer->Searchlist(), text);
  for (int i = 0; i < others->Count(); ++i) {
    // Each value holds a word's first position in its low half and its last position in its high
    // half.
    const int32_t first = LoInt64(others->GetAValue(i)), last = HiInt64(others->GetAValue(i));
    // A search word is kept only if its position is above 0 and it lies wholly before or wholly
    // after the hit. A word that overlaps the hit is dropped, so no character is covered twice.
    if (first > 0 && (last < midpoint || first >= midpoint + length)) spans.emplace_back(first, last);
  }
  // The ranges are handed to the drawer ordered by their first character.
  std::sort(spans.begin(), spans.end());
  TExtraFontList ranges;
  for (const auto& [first, last] : spans) {
    lit.switch_on_at_char = first;
    lit.switch_off_at_char = last;
    ranges.AddOne(lit);
  }
  fDrawer->SetMainColoursTo(
      {{fList->TextColour(), fList->SelectedTextColour(), fList->BackgroundColour(), fList->SelectedColour()}});
  TRect R = cell;
  fDrawer->DrawConcText(text, midpoint, length, &canvas, row->lcid, &ranges, R, selected, false, pra_screen);
  // ranges is a local, so the drawer's extra font list is reset before ranges is destroyed.
  fDrawer->SetExtraFontList(nullptr);
  return true;
}

}  // namespace vx::view
