// Finding a scene node by the path the console's commands name it with.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace bw::engine {
class GameObject;
}

namespace bw::app {

// A node by its full path from a scene root, else by a path whose first name
// is any object's ("Win_MainWindow/Root/BG/btnCollect", "Floor_3/FloorUIPos/...",
// a shown one before a hidden one); null when none is there.
engine::GameObject* FindNode(std::string_view path);
// A command's words joined by single spaces: pooled objects' names hold spaces ("Level UP UI(Clone)").
std::string PathArgument(std::span<const std::string> words);

}  // namespace bw::app
