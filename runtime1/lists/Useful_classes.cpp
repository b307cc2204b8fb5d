#include "runtime1/lists/Useful_classes.h"

namespace vx {

std::u16string SWStringPlusFlags(const std::u16string& s, TMySearchFlags flags) {
  std::u16string out = s;
  if (!flags.Contains(myLeftBounded)) out.insert(0, u"*");
  if (!flags.Contains(myRightBounded)) out += u'*';
  if (flags.Contains(myCaseIsSensitive)) out = u"==" + out + u"==";
  return out;
}

TMySearchFlags FlagsFromSW(std::u16string& s) {
  TMySearchFlags flags{myLeftBounded, myRightBounded};
  if (s.empty()) return flags;
  switch (s.front()) {
    case u'*':
      s.erase(0, 1);
      flags.Exclude(myLeftBounded);
      break;
    case u'=':
      if (s.starts_with(u"==") && s.ends_with(u"==")) {
        s.erase(0, 2);
        if (s.size() >= 2) s.erase(s.size() - 2);
        flags.Include(myCaseIsSensitive);
      }
      break;
    case u'~':
      s.erase(0, 1);
      flags.Include(mySW_To_Avoid);
      break;
    default: break;
  }
  if (!s.empty() && s.back() == u'*') {
    s.pop_back();
    flags.Exclude(myRightBounded);
  }
  return flags;
}

}  // namespace vx
