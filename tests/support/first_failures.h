// The failures of a long sweep: every one counted, the first few reported in full, so that a
// broken sweep of millions of cases stays readable.
//
//   FirstFailures failures("day number ");
//   failures.check(julianDateOn(day) == walked, day, "Julian " + shown(walked));
//   EXPECT_EQ(failures.count(), 0);
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace meruk::test {

class FirstFailures {
 public:
  static constexpr int reportedInFull = 10;

  explicit FirstFailures(std::string_view subjectName = {}) : subjectName_(subjectName) {}

  void add(const std::string& text) {
    if (++count_ <= reportedInFull) ADD_FAILURE() << text;
  }
  // Unless `holds`: "<subject name><subject>: <what>".
  template <typename Subject>
  void check(bool holds, const Subject& subject, const std::string& what) {
    if (holds) return;
    if (++count_ <= reportedInFull) ADD_FAILURE() << subjectName_ << subject << ": " << what;
  }
  int count() const { return count_; }

 private:
  std::string subjectName_;
  int count_ = 0;
};

}  // namespace meruk::test
