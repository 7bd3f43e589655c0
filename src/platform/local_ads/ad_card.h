// The card a rewarded ad shows in a window while its countdown runs: over
// everything on screen, a dark backdrop, a card with one of the game's own
// tips, the seconds left as a number inside a shrinking ring, and a close
// button that gives the ad up. Built from the engine's UI alone, so it draws
// in a window and offscreen alike; the game's texts come from the app.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::engine {
class GameObject;
class Image;
class Text;
}  // namespace bw::engine

namespace bw::platform {

// What the card says, in the current language.
struct AdCardTexts {
  std::string title;
  // One per ad, in turn; none leaves the tip blank.
  std::vector<std::string> tips;
  // Under the countdown: what closing early costs.
  std::string note;
  std::string close;
};

class AdCard {
 public:
  static constexpr std::string_view kRootName = "AdCard";
  // Above every window: the game's canvases sort at 0.
  static constexpr int kSortingOrder = 1000;

  // `onClose` runs when the player presses the close button.
  explicit AdCard(std::function<void()> onClose);
  AdCard(const AdCard&) = delete;
  AdCard& operator=(const AdCard&) = delete;
  // Takes its objects out of the scene.
  ~AdCard();

  // Shows the next tip and a full countdown of `seconds`.
  void Show(const AdCardTexts& texts, double seconds);
  void SetSecondsLeft(double seconds);
  void Hide();
  bool shown() const;

  // The scene is dropping an object; the card builds itself anew after losing its own.
  void OnObjectDestroyed(engine::GameObject& go);

 private:
  void Build();

  std::function<void()> onClose_;
  engine::GameObject* root_ = nullptr;
  engine::Text* title_ = nullptr;
  engine::Text* tip_ = nullptr;
  engine::Text* seconds_ = nullptr;
  engine::Text* note_ = nullptr;
  engine::Text* close_ = nullptr;
  engine::Image* ringLeft_ = nullptr;
  double total_ = 0.0;
  size_t nextTip_ = 0;
};

}  // namespace bw::platform
