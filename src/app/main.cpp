#include "engine/log/debug.h"

int main() {
  bw::engine::Debug::Log("beltworks");
  return 0;
}
