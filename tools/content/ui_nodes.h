// Building blocks of the generated window templates: UI nodes anchored in
// their parent, pictures, labels and buttons.
#pragma once

#include <string_view>

#include "content_json.h"

namespace content {

struct V2 {
  double x = 0.0, y = 0.0;
};

Json Pair(V2 v);
Json Colour(double r, double g, double b, double a = 1.0);

// The game's palette, shared by the main screen, the currency bar and the windows.
inline const Json kWhite = Colour(1, 1, 1);
inline const Json kPill = Colour(0.13, 0.16, 0.28, 0.88);  // the bar's dark pills
inline const Json kGreen = Colour(0.35, 0.78, 0.3);        // go buttons
inline const Json kBadge = Colour(0.93, 0.36, 0.3);        // counts waiting for the player
inline const Json kSide = Colour(0.98, 0.72, 0.2);         // the side buttons' face

// A UI node placed at one anchor point of its parent, its pivot on that point unless told.
Json At(std::string_view name, V2 anchor, V2 position, V2 size);
// A UI node covering its parent, less `inset` on each side.
Json Fill(std::string_view name, V2 inset = {});
Json& Pivot(Json& node, V2 pivot);
Json& Picture(Json& node, std::string_view sprite, const Json& colour = kWhite, bool sliced = false,
              bool raycast = false);
// A text in the current language when `translated`, else a number the code writes.
Json& Label(Json& node, std::string_view text, int size, bool translated, const Json& colour = kWhite,
            std::string_view alignment = "MiddleCenter");
Json& Press(Json& node);

}  // namespace content
