/*
 * Builds a list of resource paths and animator controllers as JSON. A controller names its default
 * state and its states, and where switching is automatic also the parameters and transitions.
 * Curves find their target by child path, with an empty path for the animated object itself, and
 * events name the function to call, so these strings must match the templates and the code that
 * handles them. Machines share one cycle builder, while the other controllers are written out
 * state by state.
 */
#include "anim_controllers.h"

#include "floor_templates.h"

namespace content {

namespace {

// Wraps the value in an array, so it serves vector properties. Keys of single numbers, such as
// alpha and active, are written out by hand below.
Json Key(double time, Vec value) { return {{"time", Num(time)}, {"value", Arr(value)}}; }

// The default eases between keys. Steady spins ask for "linear" and held poses for "step". The
// keys go into an explicit array, so a curve with one key still holds a list.
Json Curve(std::string_view path, std::string_view property, std::initializer_list<Json> keys,
           std::string_view interpolation = "smooth") {
  Json list = Json::array();
  for (const Json& k : keys) list.push_back(k);
  return {{"path", path}, {"property", property}, {"interpolation", interpolation}, {"keys", list}};
}

Json Event(double time, std::string_view function) { return {{"time", Num(time)}, {"function", function}}; }

// A one-second machine cycle at speed 1; the floor's speed makes it one cycle per product time.
Json MachineCycle(Json curves, bool processes) {
  // The event sits halfway through, where the clips below reach their working pose. At speed 0.5
  // the cycle lasts 2 seconds and the event comes after 1. With processes false no event is
  // written, so a machine that works by its timer is not triggered by its clip too.
  Json state = {{"name", "Work"}, {"length", 1}, {"loop", true}, {"curves", std::move(curves)}};
  if (processes) state["events"] = Json::array({Event(0.5, "ProcessActionEvent")});
  return {{"default", "Work"}, {"states", Json::array({state})}};
}

// The z of the hammer, drill and scanner. A position key gives the whole vector, so each of their
// keys repeats D to keep the part over the processing spot during its stroke.
constexpr double D = kProcessDistance;

}  // namespace

std::vector<std::pair<std::string, Json>> AnimControllers() {
  std::vector<std::pair<std::string, Json>> out;

  // The arm: its head dips and swells while it puts a product on the belt.
  Json idle = {{"name", "Idle"}, {"length", 1}, {"loop", true}};
  // The event falls at 0.25, when the head is largest and the claw has dropped from -0.35 to
  // -0.75. Both curves end where they began, so going back to Idle shows no jump. No transition
  // leads into this state, so it has to be started by name.
  Json scale = {
      {"name", "ProcessScale"},
      {"length", 0.5},
      {"loop", false},
      {"curves",
       Json::array(
           {Curve("Head", "scale", {Key(0, {1, 1, 1}), Key(0.25, {1.3, 1.3, 1.3}), Key(0.5, {1, 1, 1})}),
            Curve("Claw", "position",
                  {Key(0, {0, -0.35, 0}), Key(0.25, {0, -0.75, 0}), Key(0.5, {0, -0.35, 0})})})},
      {"events", Json::array({Event(0.25, "ProduceActionEvent")})}};
  out.push_back(
      {"Anim/Robotic",
       {{"default", "Idle"},
        {"states", Json::array({idle, scale})},
        {"transitions", Json::array({{{"from", "ProcessScale"}, {"to", "Idle"}, {"exitTime", 1}}})}}});

  // The hammer drops from 2.1 to 1.65 as the piston stretches, and both turn back at 0.5, the
  // moment of the event. Equal first and last keys let the loop join unseen.
  out.push_back(
      {"Anim/Press",
       MachineCycle(Json::array({Curve("Rig/Hammer", "position",
                                       {Key(0, {0, 2.1, D}), Key(0.5, {0, 1.65, D}), Key(1, {0, 2.1, D})}),
                                 Curve("Rig/Piston", "scale",
                                       {Key(0, {0.22, 0.5, 0.22}), Key(0.5, {0.22, 1.4, 0.22}),
                                        Key(1, {0.22, 0.5, 0.22})})}),
                    true)});
  // The spin is linear over a full 360 degrees, so it keeps an even speed and meets its start
  // again when the clip loops. Easing would slow the drill at every join.
  out.push_back(
      {"Anim/Drill",
       MachineCycle(
           Json::array({Curve("Rig/Drill", "position",
                              {Key(0, {0, 2.2, D}), Key(0.5, {0, 1.85, D}), Key(1, {0, 2.2, D})}),
                        Curve("Rig/Drill", "rotation", {Key(0, {0, 0, 0}), Key(1, {0, 360, 0})}, "linear")}),
           true)});
  // The ring makes half a turn per cycle, so a smooth loop relies on a ring that looks the same
  // after 180 degrees.
  out.push_back(
      {"Anim/Tesla",
       MachineCycle(
           Json::array(
               {Curve("Rig/Orb", "scale",
                      {Key(0, {0.45, 0.45, 0.45}), Key(0.5, {0.8, 0.8, 0.8}), Key(1, {0.45, 0.45, 0.45})}),
                Curve("Rig/Ring", "rotation", {Key(0, {0, 0, 0}), Key(1, {0, 180, 0})}, "linear")}),
           true)});
  // The gate's scanner works the product at the bottom of its sweep.
  out.push_back(
      {"Anim/Gate",
       MachineCycle(Json::array({Curve("Rig/Scanner", "position",
                                       {Key(0, {0, 1.9, D}), Key(0.5, {0, 1.15, D}), Key(1, {0, 1.9, D})})}),
                    true)});
  // The laser processes by its timer: its clip only shows the work.
  out.push_back(
      {"Anim/Laser", MachineCycle(Json::array({Curve("Rig/Beam", "scale",
                                                     {Key(0, {0.06, 1, 0.06}), Key(0.5, {0.16, 1, 0.16}),
                                                      Key(1, {0.06, 1, 0.06})})}),
                                  false)});

  // The box: open while it is filled, its flaps fold shut when it closes.
  Json open = {{"name", "Idle"},
               {"length", 0.2},
               {"loop", false},
               {"curves", Json::array({Curve("FlapL", "rotation", {Key(0, {0, 0, 110})}, "step"),
                                       Curve("FlapR", "rotation", {Key(0, {0, 0, -110})}, "step")})}};
  // Starts from the same 110 and -110 degrees that Idle holds, so the flaps do not snap as the box
  // begins to close.
  Json close = {
      {"name", "Move"},
      {"length", 0.3},
      {"loop", false},
      {"curves", Json::array({Curve("FlapL", "rotation", {Key(0, {0, 0, 110}), Key(0.3, {0, 0, 0})}),
                              Curve("FlapR", "rotation", {Key(0, {0, 0, -110}), Key(0.3, {0, 0, 0})})})}};
  out.push_back({"Anim/Box", {{"default", "Idle"}, {"states", Json::array({open, close})}}});

  // The tap's hit mark grows, fades out and puts itself back into the pool.
  Json hit = {
      {"name", "Hit"},
      {"length", 0.4},
      {"loop", false},
      {"curves",
       Json::array({Curve("", "scale", {Key(0, {0.3, 0.3, 0.3}), Key(0.4, {1.6, 1.6, 1.6})}),
                    Curve("Ring", "alpha", {{{"time", 0}, {"value", 1}}, {{"time", 0.4}, {"value", 0}}})})},
      {"events", Json::array({Event(0.4, "RecycleAttack")})}};
  // Hit is the default state, so the mark plays as soon as its controller runs. The recycle event
  // shares the time 0.4 with the last fade key, and an earlier one would cut the fade short.
  out.push_back({"Anim/Attack", {{"default", "Hit"}, {"states", Json::array({hit})}}});

  // Doors open for the worker.
  Json shut = {{"name", "Closed"},
               {"length", 0.3},
               {"curves", Json::array({Curve("Leaf", "position", {Key(0, {0, 1.2, 0})})})}};
  Json opened = {
      {"name", "Opened"},
      {"length", 0.3},
      {"curves", Json::array({Curve("Leaf", "position", {Key(0, {0, 1.2, 0}), Key(0.3, {0, 3.1, 0})})})}};
  // The Open flag alone drives both directions. The transitions carry no exit time, so a change of
  // the flag need not wait for a clip to end.
  out.push_back(
      {"Anim/Door",
       {{"parameters", Json::array({{{"name", "Open"}, {"type", "bool"}, {"default", false}}})},
        {"default", "Closed"},
        {"states", Json::array({shut, opened})},
        {"transitions",
         Json::array({{{"from", "Closed"},
                       {"to", "Opened"},
                       {"conditions", Json::array({{{"parameter", "Open"}, {"mode", "if"}}})}},
                      {{"from", "Opened"},
                       {"to", "Closed"},
                       {"conditions", Json::array({{{"parameter", "Open"}, {"mode", "ifNot"}}})}}})}}});
  // The level-up panels: the face pops up from its hint button and folds away again.
  Json closed = {{"name", "Closed"},
                 {"length", 0.1},
                 {"curves", Json::array({Curve("LevelUpBg", "active", {{{"time", 0}, {"value", 0}}})})}};
  // Closed leaves the face inactive, so this clip has to switch it on at time 0. The scale
  // overshoots to 1.08 at 0.15 before it settles at 1.
  Json tipWindow = {
      {"name", "tipWindow"},
      {"length", 0.22},
      {"loop", false},
      {"curves",
       Json::array({Curve("LevelUpBg", "active", {{{"time", 0}, {"value", 1}}}),
                    Curve("LevelUpBg", "scale",
                          {Key(0, {0.3, 0.3, 1}), Key(0.15, {1.08, 1.08, 1}), Key(0.22, {1, 1, 1})})})}};
  // The active curve reaches 0 at 0.15, together with the end of the shrink. Hiding the face at
  // the start would leave nothing to see folding away.
  Json tipWindowOver = {
      {"name", "tipWindowOver"},
      {"length", 0.15},
      {"loop", false},
      {"curves", Json::array({Curve("LevelUpBg", "scale", {Key(0, {1, 1, 1}), Key(0.15, {0.3, 0.3, 1})}),
                              Curve("LevelUpBg", "active",
                                    {{{"time", 0}, {"value", 1}}, {{"time", 0.15}, {"value", 0}}})})}};
  // There are no parameters or transitions here, so whoever opens or closes the panel plays these
  // states by name.
  out.push_back({"Anim/LevelUpPanel",
                 {{"default", "Closed"}, {"states", Json::array({closed, tipWindow, tipWindowOver})}}});

  // The hint button bounces while "Hint" is set (there is a level to buy, not a reset to take).
  Json still = {
      {"name", "Idle"}, {"length", 0.1}, {"curves", Json::array({Curve("", "scale", {Key(0, {1, 1, 1})})})}};
  Json bounce = {
      {"name", "Hint"},
      {"length", 0.8},
      {"loop", true},
      {"curves", Json::array({Curve("", "scale",
                                    {Key(0, {1, 1, 1}), Key(0.4, {1.15, 1.15, 1}), Key(0.8, {1, 1, 1})})})}};
  // Idle has a key of its own at scale 1, which puts the button back to size when the flag clears
  // in the middle of a bounce.
  out.push_back(
      {"Anim/HintBtn",
       {{"parameters", Json::array({{{"name", "Hint"}, {"type", "bool"}, {"default", false}}})},
        {"default", "Idle"},
        {"states", Json::array({still, bounce})},
        {"transitions",
         Json::array({{{"from", "Idle"},
                       {"to", "Hint"},
                       {"conditions", Json::array({{{"parameter", "Hint"}, {"mode", "if"}}})}},
                      {{"from", "Hint"},
                       {"to", "Idle"},
                       {"conditions", Json::array({{{"parameter", "Hint"}, {"mode", "ifNot"}}})}}})}}});

  // An affordable unlock button breathes; the tutorial's pointer bobs over what to press.
  Json pulse = {
      {"name", "Pulse"},
      {"length", 1.0},
      {"loop", true},
      {"curves",
       Json::array({Curve("", "scale", {Key(0, {1, 1, 1}), Key(0.5, {1.06, 1.06, 1}), Key(1, {1, 1, 1})})})}};
  out.push_back({"Anim/Pulse", {{"default", "Pulse"}, {"states", Json::array({pulse})}}});
  // Moves the Arrow child by 22 and leaves the root alone, so the root's position stays free for
  // placing the pointer.
  Json bob = {
      {"name", "Bob"},
      {"length", 0.8},
      {"loop", true},
      {"curves", Json::array({Curve("Arrow", "position",
                                    {Key(0, {0, 0, 0}), Key(0.4, {0, 22, 0}), Key(0.8, {0, 0, 0})})})}};
  out.push_back({"Anim/GuideBob", {{"default", "Bob"}, {"states", Json::array({bob})}}});
  return out;
}

}  // namespace content
