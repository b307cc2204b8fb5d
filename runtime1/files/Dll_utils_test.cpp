/*
 * Looks up a function in a test library built with the tests. The function returns 42, and the
 * tests check the handle and pointer on success, after release, and when the library or the
 * function is missing.
 */
#include "runtime1/files/Dll_utils.h"

#include <gtest/gtest.h>

#include "platform/UString.h"

namespace vx {
namespace {

const std::u16string kTestLib = Utf8ToUtf16(VX_BINARY_DIR "/libvx_testlib.so");

TEST(Dll_utils, FindsAndReleasesAFunction) {
  Tlibrary_rec rec = FindLibraryFunction(kTestLib, u"vx_testlib_answer");
  ASSERT_NE(rec.Hinst, 0u);
  ASSERT_NE(rec.FPointer, nullptr);
  EXPECT_EQ(reinterpret_cast<int (*)()>(rec.FPointer)(), 42);
  EXPECT_TRUE(CloseLibraryFunction(rec));
  EXPECT_EQ(rec.Hinst, 0u);
  EXPECT_EQ(rec.FPointer, nullptr);
  EXPECT_FALSE(CloseLibraryFunction(rec));  // nothing left to release
}

TEST(Dll_utils, MissingLibraryOrFunctionLeavesFieldsZero) {
  Tlibrary_rec missingLib = FindLibraryFunction(u"/no/such/lib.so", u"vx_testlib_answer");
  EXPECT_EQ(missingLib.Hinst, 0u);
  EXPECT_EQ(missingLib.FPointer, nullptr);

  // A library that loads but lacks the function stays loaded, so it still has to be closed.
  Tlibrary_rec missingFunction = FindLibraryFunction(kTestLib, u"no_such_function");
  EXPECT_NE(missingFunction.Hinst, 0u);
  EXPECT_EQ(missingFunction.FPointer, nullptr);
  EXPECT_TRUE(CloseLibraryFunction(missingFunction));
}

}  // namespace
}  // namespace vx
