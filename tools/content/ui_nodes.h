// Building blocks of the generated UI templates: rectangle nodes anchored in
// their parent, pictures, labels and buttons, and the main screen's palette,
// which every window shares.
#pragma once

#include <string_view>

#include "content_json.h"

namespace content {

struct V2 {
  double x = 0.0, y = 0.0;
};

Json Pair(V2 v);
Json Colour(double r, double g, double b, double a = 1.0);

extern const Json kWhite;
extern const Json kPill;   // the bar's dark pills
extern const Json kGreen;  // go buttons
extern const Json kBadge;  // counts waiting for the player
extern const Json kSide;   // the side buttons' face

// A UI node placed at one anchor point of its parent, its pivot on that point unless told.
Json At(std::string_view name, V2 anchor, V2 position, V2 size);
// A UI node covering its parent, less `inset` on each side.
Json Fill(std::string_view name, V2 inset = {});
Json& Pivot(Json& node, V2 pivot);
Json& Picture(Json& node, std::string_view sprite, const Json& colour = kWhite, bool sliced = false,
              bool raycast = false);
// A text in the current language when `key` is set, else a number the code writes.
Json& Label(Json& node, std::string_view text, int size, bool translated, const Json& colour = kWhite,
            std::string_view alignment = "MiddleCenter");
Json& Press(Json& node);

}  // namespace content
