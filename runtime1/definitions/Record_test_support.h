#pragma once
// Test support for the stored records: fixture bytes and reference lines
// under testdata/definitions, made by tools/make_record_fixtures.py and
// tools/make_old_record_fixtures.py.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace vx::testing {

inline std::vector<uint8_t> ReadFixture(const std::string& name) {
  std::ifstream in(std::string(VX_TESTDATA_DIR) + "/definitions/" + name, std::ios::binary);
  EXPECT_TRUE(in) << "missing testdata/definitions/" << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> ReadLines(const std::string& name) {
  const std::vector<uint8_t> bytes = ReadFixture(name);
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace vx::testing
