#pragma once
// A secret typed into a window (a password), kept out of the window's own text: one code point per
// character, each masked with a pad drawn from the system's cryptographic random source, in memory
// that is wiped before it is freed. The mask is obfuscation, not encryption: it keeps the plain text
// out of casual memory dumps and leftovers, nothing more. Copies the caller takes (Utf8) are the
// caller's to wipe (Wipe).
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace skinctl {

// Bytes and numbers from the system's cryptographic random source.
void CryptoRandomBytes(void* out, std::size_t size);
std::uint32_t CryptoRandomBelow(std::uint32_t bound);  // 0 for a bound of 0

// Overwrites memory so the compiler cannot drop the writes.
void WipeMemory(void* p, std::size_t size);
void Wipe(std::string& text);  // wipes the characters, then empties the string

// An allocator whose memory is wiped before it goes back to the heap.
template <class T>
struct WipingAllocator {
  using value_type = T;
  WipingAllocator() = default;
  template <class U>
  WipingAllocator(const WipingAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) {
    WipeMemory(p, n * sizeof(T));
    ::operator delete(p);
  }
  template <class U>
  bool operator==(const WipingAllocator<U>&) const {
    return true;
  }
};

class SecretText {
public:
  SecretText();  // with a fresh pad
  ~SecretText();
  SecretText(const SecretText&) = delete;
  SecretText& operator=(const SecretText&) = delete;

  std::size_t Size() const { return masked_.size(); }
  bool Empty() const { return masked_.empty(); }
  // Inserts the characters of `text` at a character position; false (nothing changes) past the end.
  bool Insert(std::size_t pos, const QString& text);
  // Removes `count` characters at a position; false (nothing changes) when they run past the end.
  bool Remove(std::size_t pos, std::size_t count);
  void Clear();
  // The plain text as UTF-8: a copy for the caller, who wipes it after use.
  std::string Utf8() const;
  // The stored (masked) form of a character, for tests of the mask.
  char32_t MaskedAt(std::size_t i) const { return masked_[i]; }
  char32_t PadAt(std::size_t i) const { return pad_[i % pad_.size()]; }

private:
  std::array<char32_t, 4> pad_;  // 16 bytes
  std::vector<char32_t, WipingAllocator<char32_t>> masked_;
};

}  // namespace skinctl
