/*
 * Tests the memory stream's reads, seeks, sizing and copies, then checks the buffered file stream
 * against it: random operations compared step by step, open modes, errors naming the file, and
 * saving and loading a memory stream.
 */
#include "platform/Stream.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/MemoryStream.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"

namespace vx {
namespace {

using TempFolder = TempFolderTest;

TEST(MemoryStream, ReadWriteSeekAndSize) {
  TMemoryStream s;
  s.WriteBuffer("hello", 5);
  EXPECT_EQ(s.Position(), 5);
  EXPECT_EQ(s.Seek(-2, soFromEnd), 3);
  char two[2];
  // Seek(-2, soFromEnd) on 5 bytes left the position at 3, so only 2 of the 10 bytes asked for
  // remain.
  EXPECT_EQ(s.Read(two, 10), 2);  // short read at the end
  EXPECT_EQ(std::string(two, 2), "lo");
  EXPECT_EQ(s.Read(two, 1), 0);
  EXPECT_THROW(s.ReadBuffer(two, 1), EStreamError);
  // -6 from an end at 5 is -1, before the start.
  EXPECT_THROW(s.Seek(-6, soFromEnd), EStreamError);

  // Writing past the end fills the gap with zero bytes.
  s.Seek(7, soFromBeginning);
  s.WriteBuffer("!", 1);
  EXPECT_EQ(s.Bytes(), std::string("hello\0\0!", 8));

  // Shrinking pulls a position past the new end back to it.
  s.SetSize(3);
  // The position was 8 after writing at 7, past the new size of 3.
  EXPECT_EQ(s.Position(), 3);
  EXPECT_EQ(s.Bytes(), "hel");
  s.Clear();
  EXPECT_EQ(s.Size(), 0);
  EXPECT_EQ(s.Position(), 0);
}

TEST(MemoryStream, CopyFromWholeOrPart) {
  TMemoryStream source;
  source.WriteBuffer("abcdef", 6);
  TMemoryStream target;
  EXPECT_EQ(target.CopyFrom(source, 0), 6);  // 0: everything, from the start
  EXPECT_EQ(target.Bytes(), "abcdef");
  source.SetPosition(2);
  target.Clear();
  EXPECT_EQ(target.CopyFrom(source, 3), 3);
  EXPECT_EQ(target.Bytes(), "cde");
  // The previous copy left the position at 5 of 6, so only one byte remains and ReadBuffer raises.
  EXPECT_THROW(target.CopyFrom(source, 5), EStreamError);  // only one byte left
}

// The buffered file stream must behave exactly like the memory stream under
// any mix of operations, including ones that straddle its 64 KiB buffer.
TEST_F(TempFolder, FileStreamMatchesMemoryStreamUnderRandomOperations) {
  // A fixed seed, so a failing step can be reproduced.
  std::mt19937 random(12345);
  TMemoryStream model;
  {
    TFileStream file(Path("random.bin"), fmCreate);
    std::string data;
    for (int step = 0; step < 3000; ++step) {
      const int op = static_cast<int>(random() % 10);
      const int64_t size = model.Size();
      if (op < 4) {
        // One write in three may reach 150000 bytes, past the 64 KiB buffer; the rest stay small.
        data.resize(random() % 3 == 0 ? random() % 150000 : random() % 300);
        for (char& c : data) c = static_cast<char>(random());
        ASSERT_EQ(file.Write(data.data(), std::ssize(data)), model.Write(data.data(), std::ssize(data)));
      } else if (op < 7) {
        const int64_t n = random() % 3 == 0 ? random() % 150000 : random() % 300;
        std::string a(static_cast<size_t>(n), '\0'), b(static_cast<size_t>(n), '\0');
        const int64_t got = file.Read(a.data(), n);
        ASSERT_EQ(got, model.Read(b.data(), n)) << "step " << step;
        ASSERT_EQ(a, b) << "step " << step;
      } else if (op < 9) {
        // Up to 999 bytes past the end, so later writes must fill the gaps with zeros.
        const int64_t to = static_cast<int64_t>(random() % static_cast<uint64_t>(size + 1000));
        ASSERT_EQ(file.Seek(to, soFromBeginning), model.Seek(to, soFromBeginning));
      } else if (random() % 8 == 0) {
        const int64_t to = static_cast<int64_t>(random() % static_cast<uint64_t>(size + 1));
        file.SetSize(to);
        model.SetSize(to);
      }
      // Size and position are compared after every step, not only at the end.
      ASSERT_EQ(file.Size(), model.Size()) << "step " << step;
      ASSERT_EQ(file.Position(), model.Position()) << "step " << step;
    }
  }
  // The file stream has gone out of scope before its file is read back and compared with the
  // model.
  EXPECT_TRUE(ReadBytes("random.bin") == model.Bytes());
}

TEST_F(TempFolder, OpenModes) {
  {
    TFileStream created(Path("a.txt"), fmCreate | fmShareExclusive);
    created.WriteBuffer("0123456789", 10);
  }
  {
    TFileStream reader(Path("a.txt"), fmOpenRead | fmShareDenyNone);
    EXPECT_EQ(reader.Size(), 10);
    // Writing to a read-only stream moves 0 bytes; WriteBuffer turns that into EStreamError.
    EXPECT_EQ(reader.Write("x", 1), 0);  // read-only
    EXPECT_THROW(reader.WriteBuffer("x", 1), EStreamError);
  }
  {
    // fmOpenWrite, unlike fmCreate, keeps the ten bytes, so "AB" overwrites positions 2 and 3.
    TFileStream writer(Path("a.txt"), fmOpenWrite);  // keeps the contents
    writer.Seek(2, soFromBeginning);
    writer.WriteBuffer("AB", 2);
    char c;
    EXPECT_EQ(writer.Read(&c, 1), 0);  // write-only
  }
  EXPECT_EQ(ReadBytes("a.txt"), "01AB456789");
  {
    TFileStream both(Path("a.txt"), fmOpenReadWrite);
    both.Seek(-1, soFromEnd);
    both.WriteBuffer("Z", 1);
    both.SetPosition(0);
    char head[3];
    both.ReadBuffer(head, 3);
    EXPECT_EQ(std::string(head, 3), "01A");
  }
  EXPECT_EQ(ReadBytes("a.txt"), "01AB45678Z");
}

TEST_F(TempFolder, OpenFailuresNameTheFile) {
  const struct {
    std::u16string name;
    uint16_t mode;
    std::string start;
  } cases[] = {
      {Path("missing.txt"), fmOpenRead, "Cannot open file \""},
      {Path("no/such/folder.txt"), fmCreate, "Cannot create file \""},
      {Path(""), fmOpenRead, "Cannot open file \""},  // a folder
      {Path(""), fmCreate, "Cannot create file \""},
  };
  for (const auto& c : cases) {
    try {
      TFileStream s(c.name, c.mode);
      ADD_FAILURE() << "opened " << Utf16ToUtf8(c.name);
    } catch (const EFileError& e) {
      const std::string what = e.what();
      // rfind from 0 gives 0 only when the message starts with the expected text and the quoted
      // name.
      EXPECT_EQ(what.rfind(c.start + Utf16ToUtf8(c.name) + "\". ", 0), 0u) << what;
    }
  }
}

TEST_F(TempFolder, MemoryStreamFileRoundTrip) {
  TMemoryStream out;
  std::string bytes(200000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  out.WriteBuffer(bytes.data(), std::ssize(bytes));
  out.SaveToFile(Path("m.bin"));
  TMemoryStream in;
  // Leftover bytes that LoadFromFile must replace rather than append to.
  in.WriteBuffer("junk", 4);
  in.LoadFromFile(Path("m.bin"));
  EXPECT_EQ(in.Position(), 0);
  EXPECT_TRUE(in.Bytes() == bytes);
  EXPECT_THROW(in.LoadFromFile(Path("missing")), EFileError);
}

}  // namespace
}  // namespace vx
