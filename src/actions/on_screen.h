// Which controls exist right now. Only the current factory's scene is built,
// so only its floor, arm and factory panels are on screen. The tutorial's
// hiding of panels is not modelled: the controls answer as after the tutorial.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bw {
class FactoryInfo;
class FloorInfo;
}  // namespace bw

namespace bw::actions {

// Null when there is no such factory or floor (without logging: a wrong id is the caller's).
FactoryInfo* FindFactory(int32_t factoryID);
FloorInfo* FindFloor(int32_t floorID);
// Why `what`, which belongs to factory `factoryID`, has no control on screen; nothing when it has.
std::optional<std::string> NotOnScreen(int32_t factoryID, const std::string& what);

}  // namespace bw::actions
