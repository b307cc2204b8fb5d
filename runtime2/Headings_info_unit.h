#pragma once
// Heading texts paired with two facts about their columns: whether the
// column holds numbers, and which standard column it was. A tool fills one
// such list from its grid's headings to know, for a heading, how to sort and
// export the column.
#include <cstdint>

#include "platform/Export.h"
#include "runtime1/lists/Useful_classes.h"

namespace vx {

struct THeaderInfoRec {
  bool is_numerical = false;
  int32_t original_Col_num = 0;
};

// Holds one record for a line of a THeaderInfoList.
class VX_EXPORT THeaderInfoHolder {
 public:
  explicit THeaderInfoHolder(const THeaderInfoRec& e) : data(e) {}
  virtual ~THeaderInfoHolder();
  THeaderInfoRec data;
};

// A string list whose every line is a heading text owning a holder of its
// record. AddOne(heading, record) appends a copy and returns its index;
// clearing, deleting a line and destroying the list free the holders.
class VX_EXPORT THeaderInfoList : public TOwningStringList<THeaderInfoHolder> {
 public:
  // The record of line i; an all-zero record when i is outside 0..Count()-1.
  THeaderInfoRec GetAHeaderInfo(int i) const { return GetOne(i); }
};

}  // namespace vx
