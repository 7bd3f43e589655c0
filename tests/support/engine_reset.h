// Puts the engine's process-wide state back as a fresh process has it, so the
// tests of one binary run in one process as they do one by one.
#pragma once

namespace bw::test {

// Empties the scene (every object destroyed, routines and tweens with it), and
// restores the frame time, input, screen and its window mapping, application state, clock, save store,
// audio backend, random seed, render settings, resource root and log.
void ResetEngine();

}  // namespace bw::test
