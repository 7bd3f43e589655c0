// The few building blocks the sounds are made of: notes, oscillators with
// envelopes, a seeded noise source and a one-pole low-pass. Everything is in
// float samples at kRate, and the same inputs always give the same samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sound {

constexpr int kRate = 44100;

using Samples = std::vector<float>;

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

std::size_t Frames(double seconds);

// Attack, then exponential decay with the given time constant (seconds), and
// a fade over `release` at the end; `damping` makes higher partials die
// faster, as in a struck or plucked body.
struct Pluck {
  double attack = 0.005;
  double decay = 0.2;
  double damping = 2.0;
  double release = 0.004;
};

// A tone of sine partials (multiples of the fundamental, with their weights)
// added into `out` from `start` seconds on, lasting `seconds`, with a pluck
// envelope.
struct Partial {
  double ratio;
  double weight;
};
void AddTone(Samples& out, double start, double seconds, double hz, double gain, Pluck env,
             const std::vector<Partial>& partials);

// Sine whose frequency glides from hz0 to hz1 over its length.
void AddGlide(Samples& out, double start, double seconds, double hz0, double hz1, double gain, Pluck env);

// Deterministic white noise in [-1, 1].
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  float Next();

 private:
  uint32_t state_;
};

// One-pole low-pass at `hz`, in place.
void LowPass(Samples& s, double hz);

// Scales so the largest sample is `peak` (linear, below 1).
void Normalise(Samples& s, double peak);

// A short fade in and out, in place.
void FadeEnds(Samples& s, double seconds);

}  // namespace sound
