/*
 * Loads a small test library built beside the tests and checks the handle counting: a second load
 * shares the handle, each load needs its own release, and failures give 0, null or false.
 */
#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include "platform/UString.h"

namespace vx {
namespace {

const std::u16string kTestLib = Utf8ToUtf16(VX_BINARY_DIR "/libvx_testlib.so");

TEST(SharedLibrary, LoadFindAndRelease) {
  const uint32_t handle = LoadSharedLibrary(kTestLib);
  ASSERT_NE(handle, 0u);
  auto* answer = reinterpret_cast<int (*)()>(FindSharedLibrarySymbol(handle, u"vx_testlib_answer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(FindSharedLibrarySymbol(handle, u"no_such_function"), nullptr);
  EXPECT_EQ(FindSharedLibrarySymbol(handle, u""), nullptr);

  // A second load shares the handle and needs its own release.
  EXPECT_EQ(LoadSharedLibrary(kTestLib), handle);
  EXPECT_TRUE(FreeSharedLibrary(handle));
  // One load is still held, so the symbol is found after the first release.
  EXPECT_NE(FindSharedLibrarySymbol(handle, u"vx_testlib_answer"), nullptr);
  EXPECT_TRUE(FreeSharedLibrary(handle));
  // Both loads are gone and the entry is erased, so the handle is now unknown.
  EXPECT_FALSE(FreeSharedLibrary(handle));
  EXPECT_EQ(FindSharedLibrarySymbol(handle, u"vx_testlib_answer"), nullptr);
}

TEST(SharedLibrary, FailuresGiveZeroOrNull) {
  EXPECT_EQ(LoadSharedLibrary(u"/no/such/library.so"), 0u);
  EXPECT_EQ(LoadSharedLibrary(u""), 0u);
  // dlopen refuses a text file, so nothing enters the table.
  EXPECT_EQ(LoadSharedLibrary(Utf8ToUtf16(VX_SOURCE_DIR "/CMakeLists.txt")), 0u);  // not a library
  EXPECT_EQ(FindSharedLibrarySymbol(0, u"vx_testlib_answer"), nullptr);
  EXPECT_FALSE(FreeSharedLibrary(0));
  EXPECT_FALSE(FreeSharedLibrary(12345));
}

}  // namespace
}  // namespace vx
