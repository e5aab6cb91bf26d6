// A key source that plays a script, then reports the input as closed.
//
//   ScriptedKeys keys;
//   keys.line("1600").type("13").key(Key::leftArrow()).enter();
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "console/key.h"

namespace meruk::test {

class ScriptedKeys final : public KeySource {
 public:
  ScriptedKeys& type(std::string_view text) {
    for (const char c : text) keys_.push_back(Key::character(static_cast<unsigned char>(c)));
    return *this;
  }
  ScriptedKeys& key(Key key) {
    keys_.push_back(key);
    return *this;
  }
  ScriptedKeys& enter() { return key(Key::character(enterCode)); }
  ScriptedKeys& line(std::string_view text) { return type(text).enter(); }

  Key nextKey() override { return next_ < keys_.size() ? keys_[next_++] : Key::inputClosed(); }
  std::size_t keysLeft() const { return keys_.size() - next_; }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
};

}  // namespace meruk::test
