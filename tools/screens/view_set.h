// A view set: the fixed list of pictures one contact sheet shows. Each view is
// a fresh game at one screen size, driven by console commands to the moment
// its picture is taken. The file:
//
//   # comment
//   @block NAME            commands shared by several views, up to @end
//   @end
//   [NAME WxH [WxH...] [KEY=VALUE...]]   a view, once per size, in a fresh save,
//                                        with those environment variables
//   command                console commands of the view (or of the block)
//   @use NAME              the commands of a block, here
//   @repeat N command      the command N times
//
// The picture is taken after the view's last command.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace screens {

struct View {
  std::string name;  // with the size, "fresh-start 450x800"
  int width = 0, height = 0;
  std::vector<std::pair<std::string, std::string>> env;
  std::vector<std::string> commands;
};

struct ViewSet {
  std::vector<View> views;
  std::vector<std::string> errors;  // "line N: ...", empty when the whole file was understood
};

// Reads a view set from its text; a line it cannot read is reported in
// `errors` and left out, the rest still stands.
ViewSet ParseViewSet(const std::string& text);

}  // namespace screens
