// The product models: one small low-poly model per factory and product level,
// named "{factory}-{level}". The first part is the body, drawn with its own
// material so that a hit can flash it red.
#pragma once

#include <string>
#include <vector>

#include "content_json.h"

namespace content {

struct Part {
  std::string mesh;
  Vec position;
  Vec scale;
  std::string color;
  Vec rotation;
};

inline constexpr int kProductLevels = 10;

// Parts of the model of a factory (1-5; others reuse 1-5 in turn) and level 1-10.
std::vector<Part> ProductParts(int factory, int level);

// The model as a node named "{factory}-{level}", standing on its origin.
Json ProductModel(int factory, int level);

}  // namespace content
