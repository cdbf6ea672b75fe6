/*
 * Holds a secret string as UTF-32 code points, each XORed with a random pad value chosen by its
 * position, so the plain characters are not stored. Insert and Remove unmask everything from the
 * edit point on, edit, and mask again at the new positions, since shifted characters need the pad
 * for their new index. Utf8 returns the plain text as UTF-8, and Wipe zeroes such a string before
 * clearing it. The other helpers supply random bytes and zeroing that the compiler keeps.
 */
#include "skinctl/SecretText.h"

#include <QRandomGenerator>
#include <cstring>

#include "platform/core/Codepage.h"

namespace skinctl {

// Each draw gives 4 bytes and a short tail copies only what is needed: 6 bytes take one whole word
// and 2 bytes of another.
void CryptoRandomBytes(void* out, std::size_t size) {
  // The system generator reads the kernel's cryptographic source.
  auto* bytes = static_cast<unsigned char*>(out);
  while (size > 0) {
    const quint32 word = QRandomGenerator::system()->generate();
    const std::size_t n = size < sizeof(word) ? size : sizeof(word);
    std::memcpy(bytes, &word, n);
    bytes += n;
    size -= n;
  }
}

std::uint32_t CryptoRandomBelow(std::uint32_t bound) {
  // A bound of 0 returns 0 instead of drawing from an empty interval.
  return bound == 0 ? 0 : QRandomGenerator::system()->bounded(bound);
}

// The writes go through a volatile pointer so the compiler cannot drop them as dead stores to
// memory about to be freed.
void WipeMemory(void* p, std::size_t size) {
  volatile unsigned char* bytes = static_cast<volatile unsigned char*>(p);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = 0;
}

void Wipe(std::string& text) {
  if (!text.empty()) WipeMemory(text.data(), text.size());
  text.clear();
}

SecretText::SecretText() {
  CryptoRandomBytes(pad_.data(), sizeof(pad_));
  masked_.reserve(64);  // room for any password without growing (and so without copies)
}

SecretText::~SecretText() {
  Clear();
  WipeMemory(pad_.data(), sizeof(pad_));
}

// pos may equal the size, which appends; anything beyond that fails. A surrogate pair becomes one
// code point, so positions count code points: "a😀" occupies two slots.
bool SecretText::Insert(std::size_t pos, const QString& text) {
  if (pos > masked_.size()) return false;
  // Unmask the tail, insert the new characters, mask the tail again at its new positions.
  for (std::size_t i = pos; i < masked_.size(); ++i) masked_[i] ^= PadAt(i);
  std::size_t at = pos;
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t cp = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    masked_.insert(masked_.begin() + static_cast<std::ptrdiff_t>(at++), cp);
  }
  for (std::size_t i = pos; i < masked_.size(); ++i) masked_[i] ^= PadAt(i);
  return true;
}

// Fails without change when the range passes the end; a count of 0 only re-masks the tail.
bool SecretText::Remove(std::size_t pos, std::size_t count) {
  if (pos + count > masked_.size()) return false;
  for (std::size_t i = pos; i < masked_.size(); ++i) masked_[i] ^= PadAt(i);
  masked_.erase(masked_.begin() + static_cast<std::ptrdiff_t>(pos),
                masked_.begin() + static_cast<std::ptrdiff_t>(pos + count));
  WipeMemory(masked_.data() + masked_.size(), count * sizeof(char32_t));  // the moved-out tail
  for (std::size_t i = pos; i < masked_.size(); ++i) masked_[i] ^= PadAt(i);
  return true;
}

void SecretText::Clear() {
  if (!masked_.empty()) WipeMemory(masked_.data(), masked_.size() * sizeof(char32_t));
  masked_.clear();
}

// The reserve allows 4 bytes per code point, the UTF-8 maximum.
std::string SecretText::Utf8() const {
  std::string out;
  out.reserve(masked_.size() * 4);
  for (std::size_t i = 0; i < masked_.size(); ++i) {
    platform::AppendUtf8(out, masked_[i] ^ PadAt(i));
  }
  return out;
}

}  // namespace skinctl
