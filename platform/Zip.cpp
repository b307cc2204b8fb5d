#include "platform/Zip.h"

#include <zip.h>

#include <algorithm>

#include "platform/CodePages.h"
#include "platform/FileDates.h"
#include "platform/TextEncoding.h"
#include "platform/UString.h"

namespace vx {

namespace {

bool HasHighByte(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Decodes a stored name or comment. `flaggedUtf8` is libzip's verdict that the
// archive marks the text as UTF-8 (or that it is plain ASCII).
std::u16string DecodeStoredText(std::string_view raw, bool flaggedUtf8) {
  if (!HasHighByte(raw)) return Utf8ToUtf16(raw);
  if (flaggedUtf8 || IsWellFormedUtf8(raw)) return Utf8ToUtf16(raw);
  return CodePageToUtf16(OemCodePage(), raw);
}

std::u16string LibzipMessage(zip_error_t* error) {
  return Utf8ToUtf16(zip_error_strerror(error));
}

std::u16string NormalisedName(std::u16string_view name) {
  std::u16string n(name);
  std::replace(n.begin(), n.end(), u'\\', u'/');
  return n;
}

}  // namespace

bool IsUnsafeZipMemberName(std::u16string_view name) {
  if (name.empty()) return false;
  if (name[0] == u'/' || name[0] == u'\\') return true;
  if (name.size() >= 2 && name[1] == u':') return true;  // a drive letter
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of(u"/\\", start);
    if (end == std::u16string_view::npos) end = name.size();
    if (name.substr(start, end - start) == u"..") return true;
    start = end + 1;
  }
  return false;
}

std::u16string DecodeZipText(std::string_view bytes) {
  TTextEncoding marked = DetectTextEncoding(bytes);
  if (marked != teAnsi) return DecodeTextAs(bytes, marked);
  if (IsWellFormedUtf8(bytes)) return Utf8ToUtf16(bytes);
  return AnsiToUtf16(bytes);
}

struct TZipArchive::Impl {
  zip_t* archive = nullptr;
  std::vector<TZipMember> members;
  std::vector<std::u16string> refused;
  std::u16string error;

  bool Fail(std::u16string message) {
    error = std::move(message);
    return false;
  }

  // Name of entry i and whether libzip takes it as UTF-8: a flagged name (or
  // ASCII) comes back unchanged from the strict decoding, an unflagged one
  // is re-encoded from CP437 and so differs from the raw bytes.
  bool EntryName(zip_uint64_t i, std::u16string& name) {
    const char* raw = zip_get_name(archive, i, ZIP_FL_ENC_RAW);
    if (raw == nullptr) return false;
    const std::string_view rawName(raw);
    // ASCII reads the same in every encoding: no need to ask libzip.
    if (!HasHighByte(rawName)) {
      name = Utf8ToUtf16(rawName);
      return true;
    }
    const std::string copy(rawName);  // the next call may reuse libzip's buffer
    const char* strict = zip_get_name(archive, i, ZIP_FL_ENC_STRICT);
    name = DecodeStoredText(copy, strict != nullptr && copy == strict);
    return true;
  }

  bool List() {
    zip_int64_t n = zip_get_num_entries(archive, 0);
    if (n < 0) return Fail(u"zip: cannot count the members");
    // libzip has read every entry already, so the count is backed by data.
    members.reserve(static_cast<size_t>(n));
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(n); ++i) {
      TZipMember m;
      if (!EntryName(i, m.Name)) return Fail(u"zip: unreadable member name");
      if (IsUnsafeZipMemberName(m.Name)) {
        refused.push_back(m.Name);
        continue;
      }
      zip_stat_t st;
      zip_stat_init(&st);
      if (zip_stat_index(archive, i, ZIP_FL_ENC_RAW, &st) != 0) return Fail(LibzipMessage(zip_get_error(archive)));
      m.Index = i;
      m.Size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
      m.CompressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
      m.ModifiedUnix = (st.valid & ZIP_STAT_MTIME) ? static_cast<int64_t>(st.mtime) : 0;
      m.IsFolder = !m.Name.empty() && m.Name.back() == u'/';
      m.Attributes = m.IsFolder ? 0x10u : 0x20u;
      zip_uint8_t opsys = 0;
      zip_uint32_t external = 0;
      if (zip_file_get_external_attributes(archive, i, 0, &opsys, &external) == 0 &&
          opsys == ZIP_OPSYS_DOS) {
        m.Attributes |= external & 0x27u;  // read-only, hidden, system, archive
      }
      members.push_back(std::move(m));
    }
    return true;
  }

  bool Read(const TZipMember* m, std::string& out, uint64_t maxBytes) {
    out.clear();
    if (archive == nullptr) return Fail(u"zip: no archive is open");
    if (m == nullptr) return Fail(u"zip: no such member");
    if (m->IsFolder) return Fail(u"zip: member is a folder: " + m->Name);
    if (m->Size > maxBytes) return Fail(u"zip: member is too large: " + m->Name);
    zip_file_t* file = zip_fopen_index(archive, m->Index, 0);
    if (file == nullptr) return Fail(LibzipMessage(zip_get_error(archive)));
    // The stated size is only a claim: the buffer grows (doubling) with the
    // bytes actually inflated, so a small archive that claims a huge member
    // costs little before its short data is found out. One byte past the
    // stated size is read so that longer data is caught rather than cut.
    const auto stated = static_cast<size_t>(m->Size);
    constexpr size_t kFirstBlock = 64 * 1024;
    size_t got = 0;
    char extra = 0;
    bool ok = true;
    while (got < stated) {
      if (got == out.size()) out.resize(std::min(stated, std::max(kFirstBlock, 2 * out.size())));
      zip_int64_t r = zip_fread(file, out.data() + got, out.size() - got);
      if (r <= 0) {
        ok = false;
        break;
      }
      got += static_cast<size_t>(r);
    }
    if (ok && zip_fread(file, &extra, 1) != 0) ok = false;
    std::u16string message = ok ? u"" : LibzipMessage(zip_file_get_error(file));
    zip_fclose(file);
    if (!ok) {
      out.clear();
      return Fail(u"zip: damaged member " + m->Name + (message.empty() ? u"" : u": " + message));
    }
    error.clear();
    return true;
  }
};

TZipArchive::TZipArchive() : impl_(std::make_unique<Impl>()) {}

TZipArchive::~TZipArchive() { Close(); }

bool TZipArchive::Open(std::u16string_view fileName, TOpenFor openFor) {
  Close();
  PinLocalTimeZone();
  int code = 0;
  std::string path = Utf16ToFileName(fileName);
  zip_t* za = zip_open(path.c_str(), openFor == zo_reading ? ZIP_RDONLY | ZIP_CHECKCONS : ZIP_RDONLY, &code);
  if (za == nullptr) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    impl_->error = u"zip: cannot open " + std::u16string(fileName) + u": " + LibzipMessage(&err);
    zip_error_fini(&err);
    return false;
  }
  impl_->archive = za;
  if (!impl_->List()) {
    std::u16string message = impl_->error;
    Close();
    impl_->error = std::move(message);
    return false;
  }
  impl_->error.clear();
  return true;
}

void TZipArchive::Close() {
  if (impl_->archive != nullptr) zip_discard(impl_->archive);
  impl_->archive = nullptr;
  impl_->members.clear();
  impl_->refused.clear();
}

bool TZipArchive::IsOpen() const { return impl_->archive != nullptr; }

int TZipArchive::Count() const { return static_cast<int>(impl_->members.size()); }

const TZipMember* TZipArchive::Member(int n) const {
  if (n < 1 || n > Count()) return nullptr;
  return &impl_->members[static_cast<size_t>(n - 1)];
}

std::u16string TZipArchive::Name(int n) const {
  const TZipMember* m = Member(n);
  return m == nullptr ? std::u16string() : m->Name;
}

int TZipArchive::IndexOfName(std::u16string_view name) const {
  std::u16string wanted = NormalisedName(name);
  for (size_t i = 0; i < impl_->members.size(); ++i) {
    if (impl_->members[i].Name == wanted) return static_cast<int>(i + 1);
  }
  return 0;
}

const std::vector<std::u16string>& TZipArchive::Refused() const { return impl_->refused; }

std::u16string TZipArchive::Comment() const {
  if (impl_->archive == nullptr) return {};
  int length = 0;
  const char* raw = zip_get_archive_comment(impl_->archive, &length, ZIP_FL_ENC_RAW);
  if (raw == nullptr || length <= 0) return {};
  // The format has no UTF-8 flag for the comment.
  return DecodeStoredText(std::string_view(raw, static_cast<size_t>(length)), false);
}

bool TZipArchive::ReadBytes(int n, std::string& out, uint64_t maxBytes) {
  return impl_->Read(Member(n), out, maxBytes);
}

bool TZipArchive::ReadBytes(std::u16string_view name, std::string& out, uint64_t maxBytes) {
  return impl_->Read(Member(IndexOfName(name)), out, maxBytes);
}

bool TZipArchive::ReadText(int n, std::u16string& out, uint64_t maxBytes) {
  std::string bytes;
  bool ok = ReadBytes(n, bytes, maxBytes);
  out = ok ? DecodeZipText(bytes) : std::u16string();
  return ok;
}

bool TZipArchive::ReadText(std::u16string_view name, std::u16string& out, uint64_t maxBytes) {
  return ReadText(IndexOfName(name), out, maxBytes);
}

const std::u16string& TZipArchive::ErrorMessage() const { return impl_->error; }

}  // namespace vx
