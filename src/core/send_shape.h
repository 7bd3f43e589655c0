// The declared payload of every message: its arguments' types in order, named
// as argument logs name them ("int", "double", "Vector3", "MissionType",
// "FloorInfo*"). Debug and test builds check every SendMsg against it, so a
// sender with the wrong shape fails its test at once, even while no handler
// listens yet.
#pragma once

#include <string>
#include <string_view>

#include "core/payload.h"
#include "core/send_type.h"

namespace bw {

// "" for no payload; "A | B" when a message takes either shape ("TaskType | " is
// one TaskType or nothing). Null for a number the game does not use.
const char* DeclaredPayload(SendType type);

// Empty when the payload has a declared shape; otherwise the line to log.
std::string PayloadMismatch(SendType type, Payload payload);
// Logs the mismatch as an error, if there is one.
void CheckPayload(SendType type, Payload payload);

}  // namespace bw
