#include "support/stand_in_windows.h"

#include <string_view>

#include "engine/resources/resources.h"
#include "engine/template/object_template.h"

namespace bw::test {

namespace {

using engine::ObjectTemplate;

// A full-screen window of the window framework's own class, named by its path.
constexpr std::string_view kStandIn = R"({
  "layer": 5,
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "BaseWindow"}]})";

}  // namespace

StandInWindows::StandInWindows() {
  engine::Resources::RegisterLoader<ObjectTemplate>([](std::string_view path) {
    if (path == "ui/Win_MainWindow") return ObjectTemplate::Parse(kStandIn, path);
    return ObjectTemplate::LoadResource(path);
  });
}

StandInWindows::~StandInWindows() { engine::Resources::RegisterLoader<ObjectTemplate>(nullptr); }

}  // namespace bw::test
