// The byte decoder on arbitrary bytes, in arbitrary reads: it never reads past what it is given,
// every answer but needMore takes at least one byte, needMore never comes once the deadline has
// passed, and decoding a stream always ends.
//
// The first byte chooses the locale (bit 0) and where the reads are cut (the rest of it, as a
// seed); the remaining bytes are the stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "terminal/key_decoder.h"

namespace {

// Decodes `bytes` from a copy of exactly their length, so that the sanitizer sees any read past
// them.
meruk::Decoded classifyExactly(const std::vector<unsigned char>& bytes,
                               meruk::DecodeOptions options) {
  auto copy = std::make_unique<unsigned char[]>(bytes.size());
  if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
  const meruk::Decoded decoded = meruk::classify({copy.get(), bytes.size()}, options);
  if (decoded.kind == meruk::Decoded::Kind::needMore) {
    if (decoded.used != 0 || (options.noMoreBytes && !bytes.empty())) std::abort();
  } else if (decoded.used == 0 || decoded.used > bytes.size()) {
    std::abort();
  }
  return decoded;
}

void decodeAll(std::vector<unsigned char>& pending, meruk::DecodeOptions options) {
  while (!pending.empty()) {
    const meruk::Decoded decoded = classifyExactly(pending, options);
    if (decoded.kind == meruk::Decoded::Kind::needMore) return;
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(decoded.used));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool utf8 = (data[0] & 1) != 0;
  unsigned cutSeed = data[0] >> 1;
  std::vector<unsigned char> pending;
  for (std::size_t next = 1; next < size;) {
    const std::size_t readLength = 1 + cutSeed % 7;
    cutSeed = cutSeed * 33 + 7;
    const std::size_t end = next + readLength < size ? next + readLength : size;
    pending.insert(pending.end(), data + next, data + end);
    next = end;
    decodeAll(pending, {utf8, false});
    if (pending.size() >= meruk::longestSequence + 8) std::abort();  // it must not pile up
  }
  decodeAll(pending, {utf8, true});
  if (!pending.empty()) std::abort();
  return 0;
}
