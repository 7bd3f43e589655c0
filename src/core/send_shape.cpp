#include "core/send_shape.h"

#include <algorithm>
#include <iterator>

#include "engine/log/debug.h"

namespace bw {

namespace {

struct SendShape {
  SendType type;
  const char* args;
};

// Sender → handlers, then the arguments.
constexpr SendShape kShapes[] = {
    // unused
    {SendType::TimeUpdate, ""},
    // LoadSceneMgr while an asynchronous scene load runs → LoadingWindow (does nothing with it)
    {SendType::LoadingProgress, "float"},
    // unused
    {SendType::SignChane, ""},
    // unused (the grade never changes after start-up)
    {SendType::GradeChange, ""},
    // unused (experience never changes after start-up)
    {SendType::ExpChange, ""},
    // CurrencyMgr when cash is set → FactoryViewMgr, TopDataWindow, TopPanelProxy
    {SendType::GoldChange, "double, double"},
    // unused (the score never changes after start-up)
    {SendType::ScoreChange, ""},
    // unused
    {SendType::RoleChange, ""},
    // SignMgr when the sign-in day is set → SignWindow
    {SendType::SignDayChange, "int"},
    // nothing sends it yet (the shop buys through ShopItemInfo) → ShopMgr
    {SendType::TryUnLockItem, "int"},
    // ShopItemInfo on unlock → ShopWindow
    {SendType::UnLockItemSuccess, "ShopItemState"},
    // nothing sends it (the item in use never changes) → ShopWindow
    {SendType::UseItemChange, "int"},
    // TaskInfo on completion → ShopMgr
    {SendType::TaskComplete, "int"},
    // ScoreMgr (best score), SignMgr (sign-in day), TaskMgr → TaskMgr
    {SendType::TaskValueChange, "TaskType | "},
    // LanguageMgr when the language is set → LangProxy
    {SendType::LangChange, ""},
    // CurrencyMgr when diamonds are set → CEOWindow, ResearchWindow, FactoryViewMgr, TopDataWindow
    {SendType::DiamondChange, ""},
    // TipGift, TipGroup, TipGuideInfo → TipPanelProxy
    {SendType::ShowTip, "TipInfo*"},
    // TipGuideInfo on click → TipGuide
    {SendType::TryResetTipGuide, ""},
    // CurrencyMgr (earn, spend), FloorInfo (level-ups), TimeMgr (play time) → MissionMgr
    {SendType::MissionValueAdd, "MissionType, double, int"},
    // CEOInfo on level-up → CEOMgr, CEOPanelProxy, CEOWindow, FactoryMgr, FactoryViewMgr
    {SendType::CEOUpgrade, ""},
    // AchievementData when progress is added → BottomPanelProxy
    {SendType::AchievementCanComplete, ""},
    // AchievementData on completion → no handler yet
    {SendType::RefreshAllFloorGain, ""},
    // AchievementInfo → BoostMgr, BottomPanelProxy, FactoryViewMgr
    {SendType::AchievementProfitChange, ""},
    // nothing sends it yet → CameraViewMgr
    {SendType::CancelCameraFollow, ""},
    // nothing sends it yet → CameraViewMgr (the point the camera moves to)
    {SendType::SetCameraTarget, "Vector3"},
    // FloorUI, RoboticUI, ItemBubbleView → CameraViewMgr
    {SendType::CameraFocus, "Vector3, float"},
    // FactoryMgr when the current factory is set, FactoryViewMgr → AimProxy, BottomPanelProxy, CameraViewMgr,
    // FactoryViewMgr, TopPanelProxy, WorkerMgr
    {SendType::FactoryChange, ""},
    // FactoryView, RoboticUI → CameraViewMgr
    {SendType::RecoverCameraSize, ""},
    // Launch on focus loss and on quit → AchievementMgr, BoostMgr, FactoryMgr
    {SendType::SaveGame, ""},
    // nothing sends it (the world never changes during play) → AchievementMgr, BottomPanelProxy,
    // FactoryViewMgr
    {SendType::WorldChange, "int"},
    // ProductView when a product is packed → AchievementMgr
    {SendType::AddAchievement, "AchievementType, int, int, int"},
    // MissionMgr → MissionWindow
    {SendType::MissionValueChange, ""},
    // MissionMgr → BottomPanelProxy
    {SendType::MissionTip, ""},
    // unused
    {SendType::WorldUnlock, ""},
    // unused
    {SendType::NextWorld, ""},
    // unused
    {SendType::PrevWorld, ""},
    // unused
    {SendType::ChangeWorld, ""},
    // OfflineMgr on resume → no handler yet
    {SendType::OfflineTimeGain, "long"},
    // FlyRewardWindow, GoldItemWindow, MissionView, OfflineWindow, SpinWindow, TimeWarpView, TipGiftWindow
    // after a reward → TopDataWindow
    {SendType::ShowFlyCoin, "CurrencyType, Vector3, int"},
    // MissionInfo → MissionWindow
    {SendType::MissionComplete, "int"},
    // FloorInfo on level-up or skipped unlock time → FactoryViewMgr, TipMgr
    {SendType::FloorUpgrade, "int, int"},
    // UpgradeInfo on upgrade → BoostMgr, ResearchWindow, FactoryViewMgr, TipMgr
    {SendType::ResearchRefresh, ""},
    // FlyRewardProxy → BoostMgr
    {SendType::HideFlyReward, ""},
    // FlyRewardClickProxy on touch → MainWindow
    {SendType::FlyRewardClick, ""},
    // GuideMgr after a guide step → MainWindow
    {SendType::ShowButton, "bool"},
    // FloorInfo on unlock → BottomPanelProxy, TopPanelProxy
    {SendType::FloorUnlock, ""},
    // BottomPanelProxy → TopPanelProxy
    {SendType::ShowTopPanel, ""},
    // BottomPanelProxy (portal button) → TopPanelProxy
    {SendType::HideTopPanel, ""},
    // nothing sends it yet → BottomPanelProxy, TopPanelProxy
    {SendType::UnlockAllView, ""},
    // CameraViewMgr while dragging → TopPanelProxy
    {SendType::CameraClosetChange, ""},
    // BoostMgr → TopPanelProxy
    {SendType::TotalBoostMulChange, ""},
    // TopPanelProxy → CameraViewMgr
    {SendType::CameraToLastLockFloor, ""},
    // BoostInfo → no handler yet
    {SendType::BoostBackpackChange, ""},
    // BoostMgr → FlyRewardProxy
    {SendType::ShowFlyReward, ""},
    // BoostTimer → no handler yet
    {SendType::BoostTime, "BoostType, long, float"},
    // FactoryInfo when its coin pile changes, BottomPanelProxy → BottomPanelProxy
    {SendType::FactoryCoinChange, "int"},
    // BottomPanelProxy → no handler yet
    {SendType::ShowPortal, ""},
    // BoostMgr → BoostMgr, TimePanelProxy
    {SendType::AutoCollectOpen, "bool"},
    // BoostMgr, FlyRewardWindow → BoostMgr, FloorProxy, RoboticView, TimePanelProxy
    {SendType::SpeedBoostOpen, "bool"},
    // FloorInfo on level-up → RateMgr
    {SendType::ShowRate, "int"},
    // ShopWindow when opened → TopDataWindow
    {SendType::ShowTopClose, "string"},
    // unused
    {SendType::FocusOn, ""},
    // TimeMgr on a new day → no handler yet
    {SendType::RefreshDaily, ""},
    // TimeMgr once a second → no handler yet
    {SendType::RefreshSecondTime, "string"},
    // BoostMgr, BottomPanelProxy, BoxLineView → WorkerMgr
    {SendType::FactoryCoinCollect, ""},
    // FactoryView, FloorView, ProductView → FactoryMgr
    {SendType::AddCoin, "int, double"},
    // BoostMgr → FactoryMgr
    {SendType::CollectCoin, ""},
    // FactoryViewMgr → no handler yet
    {SendType::FactoryChangeOver, ""},
    // BottomPanelProxy → FactoryViewMgr
    {SendType::NextFactory, ""},
    // nothing sends it yet → FactoryViewMgr
    {SendType::HidePortal, ""},
    // BottomPanelProxy → FactoryViewMgr
    {SendType::PreFactory, ""},
    // NewFloorQueue when a new floor is confirmed → FactoryMgr, FactoryViewMgr (position, state, factory
    // id; without the id, the factory on screen)
    {SendType::UnlockFloorSuccess, "int, FloorState, int | int, FloorState"},
    // FloorUI, RoboticUI, MainWindow → FactoryViewMgr
    {SendType::CloseUpgradeUI, ""},
    // FloorInfo → FactoryViewMgr
    {SendType::RefreshFloorView, ""},
    // FloorInfo once a second while its build timer runs → FactoryViewMgr
    {SendType::CheckUnlockTimeChange, ""},
    // FactoryMgr → no handler yet
    {SendType::ShowNextWorld, ""},
    // FloorInfo → FactoryMgr
    {SendType::TrySetTotalSecondIncome, ""},
    // FloorInfo on level-up → no handler yet
    {SendType::ShowNewFloor, "FloorInfo*"},
    // FactoryMgr → no handler yet
    {SendType::TryResetWorld, ""},
    // BoxLineView, FloorView, ProductView → FxMgr
    {SendType::FlyText, "double, Vector3, CurrencyType"},
    // nothing sends it yet → FxMgr (effect kind, place)
    {SendType::FxPlay, "int, Vector3"},
    // ProductView → FxMgr
    {SendType::AddAttack, "Vector3"},
    // MainWindow on a tap → FactoryViewMgr
    {SendType::ProcessingProduct, "Vector3"},
    // nothing sends it yet → WorkerMgr
    {SendType::ClearWorker, ""},
    // CarView → WorkerMgr
    {SendType::AddCar, ""},
    // BottomPanelProxy, FloorInfo, ItemBubbleView, ProductView, RoboticUI → GuideMgr
    {SendType::FinishGuide, ""},
    // nothing sends it yet → GuideMgr
    {SendType::SkipGudie, ""},
    // GuideMgr after each step, RoboticView → ItemBubbleView, MainWindow, FactoryUI, FloorUI, RoboticUI
    {SendType::Guide, ""},
    // CarView on arrival → WorkerMgr
    {SendType::RemoveCar, "CarView*"},
    // CurrencyMgr when stars are set → BottomPanelProxy, ResearchWindow, TopDataWindow
    {SendType::StarChange, ""},
    // unused
    {SendType::RefreshUpgrade, ""},
    // FactoryInfo when a product level rises → ItemBubbleView
    {SendType::SetItemBubble, "const NewFloorInfo*"},
};

// The payload's types as the table writes them: the namespace left out.
std::string ShapeOf(Payload payload) {
  std::string shape;
  for (const Arg& arg : payload) {
    if (!shape.empty()) shape += ", ";
    std::string name = arg.TypeName();
    for (size_t at; (at = name.find("bw::")) != std::string::npos;) name.erase(at, 4);
    shape += name;
  }
  return shape;
}

// Whether `shape` is one of the '|'-separated alternatives of `declared`.
bool IsOneOf(std::string_view shape, std::string_view declared) {
  while (true) {
    size_t bar = declared.find('|');
    std::string_view option = declared.substr(0, bar);
    while (!option.empty() && option.front() == ' ') option.remove_prefix(1);
    while (!option.empty() && option.back() == ' ') option.remove_suffix(1);
    if (option == shape) return true;
    if (bar == std::string_view::npos) return false;
    declared.remove_prefix(bar + 1);
  }
}

}  // namespace

const char* DeclaredPayload(SendType type) {
  auto it = std::find_if(std::begin(kShapes), std::end(kShapes),
                         [type](const SendShape& shape) { return shape.type == type; });
  return it == std::end(kShapes) ? nullptr : it->args;
}

std::string PayloadMismatch(SendType type, Payload payload) {
  const char* declared = DeclaredPayload(type);
  if (!declared)
    return "Send: message " + std::to_string(static_cast<int32_t>(type)) + " has no declared payload";
  std::string shape = ShapeOf(payload);
  if (IsOneOf(shape, declared)) return {};
  return std::string("Send: ") + SendTypeName(type) + " carries (" + shape + "), declared (" + declared + ")";
}

void CheckPayload(SendType type, Payload payload) {
  std::string mismatch = PayloadMismatch(type, payload);
  if (!mismatch.empty()) engine::Debug::LogError(mismatch);
}

}  // namespace bw
