// One announcement for the new-floor window: a floor just opened (isItem false,
// Index its place 1 to 10) or a new product level reached (isItem true, Index
// the level, Star its star value). Handed around by value.
#pragma once

#include <cstdint>

namespace bw {

class NewFloorInfo {
 public:
  NewFloorInfo(bool isItem_, int32_t factoryID, int32_t index, double star)
      : isItem(isItem_), FactoryID(factoryID), Index(index), Star(star) {}

  bool isItem;
  int32_t FactoryID;
  int32_t Index;
  double Star;
};

}  // namespace bw
