#include "core/start_up.h"

#include "core/battle_mgr.h"
#include "core/object_pool.h"
#include "core/time_mgr.h"
#include "refdata/language_mgr.h"

namespace bw {

namespace {

// Later managers read earlier ones while they initialise (the factories read
// research profits, saved currencies and the clock), so this order binds.
constexpr StartUpStep kLogic[] = {
    {"LanguageMgr", [] { LanguageMgr::Instance().Init(); }},
    {"ObjectPool", [] { ObjectPool::Instance().Init(); }},
    {"BattleMgr", [] { BattleMgr::Instance().Init(); }},
    {"TimeMgr", [] { TimeMgr::Instance().Init(); }},
};

constexpr StartUpStep kFrame[] = {
    {"TimeMgr", [] { TimeMgr::Instance().Update(); }},
};

}  // namespace

std::span<const StartUpStep> StartUp::LogicSteps() { return kLogic; }
std::span<const StartUpStep> StartUp::ViewSteps() { return {}; }
std::span<const StartUpStep> StartUp::FrameSteps() { return kFrame; }
std::span<const StartUpStep> StartUp::ViewFrameSteps() { return {}; }
std::span<const StartUpStep> StartUp::AfterFrameSteps() { return {}; }

}  // namespace bw
