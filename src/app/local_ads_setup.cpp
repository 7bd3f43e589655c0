#include "app/local_ads_setup.h"

#include <memory>
#include <string_view>

#include "engine/ads/ad_service.h"
#include "engine/native/paths.h"
#include "platform/local_ads/local_ad_service.h"
#include "refdata/ref_language.h"

namespace bw::app {

namespace {

// The game's own hints, one on the card of each ad in turn: the simulator
// never pretends to be an advertiser.
constexpr std::string_view kAdCardTips[] = {
    "Your cash piles up in the coin pile until you collect it. Drop by often!",
    "Every floor earns cash for each product it works. Open the next floor as soon as you can!",
    "A faster robotic arm puts more products on the belt, and every floor earns more.",
    "A boost makes your factory work faster for a while. Keep one running!",
    "A floor at level 25 can be reset: it starts again at level 1 with four times the profit, for good.",
};

platform::AdCardTexts AdCardTexts() {
  platform::AdCardTexts texts{RefLanguage::GetValue("Hint"),
                              {},
                              RefLanguage::GetValue("Stay until the end to earn your reward."),
                              RefLanguage::GetValue("Close")};
  for (std::string_view tip : kAdCardTips) texts.tips.push_back(RefLanguage::GetValue(tip));
  return texts;
}

}  // namespace

void InstallLocalAds(const Options& options) {
  platform::LocalAdSettings settings;
  if (options.headless) {
    // Scripts and bots step frames as fast as they can: an ad is over at the next one.
    settings.coolDownSeconds = 0.0;
    settings.countdownSeconds = 0.0;
  } else {
    // Asked at each ad, so the card speaks the language chosen since.
    settings.cardTexts = AdCardTexts;
  }
  settings.rewardedOff = options.adsOff;
  if (!engine::Paths::DataDir().empty()) settings.analyticsPath = engine::Paths::DataFile("analytics.jsonl");
  engine::AdService::Install(std::make_unique<platform::LocalAdService>(std::move(settings)));
}

}  // namespace bw::app
