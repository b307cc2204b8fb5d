/*
 * Checks AddToFileOfChar against the bytes on disk: a new file gets the FF FE mark before its
 * little-endian units, an empty text adds nothing, a trailing odd byte is overwritten, and a
 * missing folder raises EFileError.
 */
#include "runtime1/text/Fileofchar.h"

#include <gtest/gtest.h>

#include "platform/Exception.h"
#include "platform/TestTempFolder.h"

namespace vx {
namespace {

class FileOfChar : public TempFolderTest {};

TEST_F(FileOfChar, CreatesWithMarkThenAppendsUnitsOnly) {
  const std::u16string file = Path("chars.txt");
  AddToFileOfChar(file, u"A\u20AC");
  // U+20AC is written low byte first as AC 20; the literal is split so the hex escape does not
  // take the letter after it.
  EXPECT_EQ(ReadBytes("chars.txt"), std::string("\xFF\xFE" "A\0\xAC\x20", 6));
  AddToFileOfChar(file, u"");
  AddToFileOfChar(file, u"b");
  EXPECT_EQ(ReadBytes("chars.txt"), std::string("\xFF\xFE" "A\0\xAC\x20" "b\0", 8));
}

TEST_F(FileOfChar, KeepsUnitsAlignedAfterAStrayByte) {
  // Five bytes: the mark, one unit and a stray 'Z', which the append writes over.
  WriteBytes("odd.txt", std::string("\xFF\xFE" "A\0" "Z", 5));
  AddToFileOfChar(Path("odd.txt"), u"c");
  EXPECT_EQ(ReadBytes("odd.txt"), std::string("\xFF\xFE" "A\0" "c\0", 6));
}

TEST_F(FileOfChar, EmptyNameDoesNothingAndFailuresRaise) {
  AddToFileOfChar(u"", u"text");
  EXPECT_THROW(AddToFileOfChar(Path("no/such/folder/f.txt"), u"x"), EFileError);
}

}  // namespace
}  // namespace vx
