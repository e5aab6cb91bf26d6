// Whole dialogues driven by arbitrary key streams on the screen model.
// Every byte is a key: 0xFE is Left, 0xFF and 0 a key without a code, any other its own code.
// Invariants, checked before every key and at the end: the cursor stays on the window, row 25
// stays blank, and the session ends (farewell or closed input) once the keys run out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "console/console_output.h"
#include "console/display.h"
#include "console/key.h"
#include "dialogue/dialogue.h"

namespace {

class ByteKeys final : public meruk::KeySource {
 public:
  ByteKeys(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  meruk::Key nextKey() override {
    if (next_ == size_) return meruk::Key::inputClosed();
    const std::uint8_t byte = data_[next_++];
    if (byte == 0xFE) return meruk::Key::leftArrow();
    if (byte == 0xFF || byte == 0) return meruk::Key::noCharacter();
    return meruk::Key::character(byte);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

void checkInvariants(const meruk::ConsoleOutput& screen) {
  const bool cursorOnWindow = screen.cursorRow() >= 1 && screen.cursorRow() <= meruk::windowRows &&
                              screen.cursorColumn() >= 1 &&
                              screen.cursorColumn() <= meruk::screenColumns;
  if (!cursorOnWindow) std::abort();
  for (int column = 1; column <= meruk::screenColumns; ++column) {
    if (screen.cell(meruk::screenRows, column) != ' ') std::abort();
  }
}

class CheckingDisplay final : public meruk::Display {
 public:
  void present(const meruk::ConsoleOutput& screen, bool) override { checkInvariants(screen); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  meruk::ConsoleOutput screen;
  ByteKeys keys(data, size);
  CheckingDisplay display;
  meruk::ConsoleInput input(screen, keys, &display);
  meruk::runDialogue({screen, input}, {"meruk@example.org", "the meruk maintainers"});
  checkInvariants(screen);
  return 0;
}
