// The open-addressed index of unit names: look-ups after growth and after
// removals, whose shifting must keep every later record findable.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "units/units.h"

namespace {

struct Named {
  std::string name;
};

TEST(Recordindex, FindsEveryRecordThroughGrowthAndRemovals) {
  std::deque<Named> records;
  Recordindex<const Named> index;
  EXPECT_EQ(index.find("NONE"), nullptr);
  for (int i = 0; i < 3000; ++i) {
    records.push_back({"U"});
    records.back().name += std::to_string(i);
    index.insert(&records.back());
  }
  // A second record of a name stays out: the first one keeps it.
  const Named again{"U7"};
  index.insert(&again);
  EXPECT_EQ(index.find("U7"), &records[7]);
  for (int i = 0; i < 3000; i += 3) index.erase(records[i].name);
  index.erase("NONE");
  for (int i = 0; i < 3000; ++i)
    EXPECT_EQ(index.find(records[i].name), i % 3 ? &records[i] : nullptr) << records[i].name;
  for (int i = 0; i < 3000; i += 3) index.insert(&records[i]);
  for (int i = 0; i < 3000; ++i) EXPECT_EQ(index.find(records[i].name), &records[i]) << records[i].name;
  EXPECT_EQ(index.find("U3000"), nullptr);
}

}  // namespace
