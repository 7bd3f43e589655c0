// What the worker is doing.
#pragma once

#include <cstdint>

namespace bw {

enum class WorkerState : int32_t {
  Idle = 0,
  TakeBox = 1,     // walking to the box line, or picking the boxes up
  CarryBox = 2,    // walking to the loading spot with boxes
  CarryReady = 3,  // at the loading spot, waiting for the truck or loading it
};

const char* WorkerStateName(WorkerState state);

}  // namespace bw
