#pragma once
// Test support for the list units: the golden bytes made by
// tools/make_list_golden.py, and the bytes a memory stream holds.
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/MemoryStream.h"

namespace vx::testing {

inline std::string Golden(const std::string& name) {
  static const std::map<std::string, std::string> table = [] {
    std::map<std::string, std::string> t;
    std::ifstream in(VX_TESTDATA_DIR "/lists/golden.txt");
    std::string key, hex;
    while (in >> key >> hex) {
      std::string bytes;
      for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
      t[key] = bytes;
    }
    return t;
  }();
  auto it = table.find(name);
  if (it == table.end()) throw std::runtime_error("no golden bytes named " + name);
  return it->second;
}

inline std::string Bytes(const TMemoryStream& stream) { return std::string(stream.Bytes()); }

// A memory stream holding the bytes, positioned at the start.
inline void Fill(TMemoryStream& stream, const std::string& bytes) {
  stream.Clear();
  stream.Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream.SetPosition(0);
}

}  // namespace vx::testing
