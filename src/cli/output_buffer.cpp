#include "cli/output_buffer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace meruk::cli {

OutputBuffer::OutputBuffer(ByteSink& sink, bool lineBuffered)
    : sink_(sink), lineBuffered_(lineBuffered), buffer_(new char[capacity]) {}

char* OutputBuffer::reserve(std::size_t size) {
  if (capacity - used_ < size) flush();
  return buffer_.get() + used_;
}

void OutputBuffer::append(std::string_view text) {
  while (!text.empty()) {
    if (used_ == capacity) flush();
    const std::size_t piece = std::min(text.size(), capacity - used_);
    std::memcpy(buffer_.get() + used_, text.data(), piece);
    used_ += piece;
    text.remove_prefix(piece);
  }
}

void OutputBuffer::append(char c) {
  *reserve(1) = c;
  ++used_;
}

void OutputBuffer::appendNumber(long long value) {
  constexpr std::size_t longest = 20;  // "-9223372036854775808"
  char* start = reserve(longest);
  const std::to_chars_result result = std::to_chars(start, start + longest, value);
  used_ += static_cast<std::size_t>(result.ptr - start);
}

void OutputBuffer::endRecord() {
  if (lineBuffered_) flush();
}

bool OutputBuffer::flush() {
  if (used_ > 0 && !failed_) failed_ = !sink_.write(std::string_view(buffer_.get(), used_));
  used_ = 0;
  return !failed_;
}

}  // namespace meruk::cli
