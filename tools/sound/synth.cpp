/*
 * Synthesises notes, glides and noise as float samples and shapes finished buffers. The tone and
 * glide functions mix into the buffer they are given and lengthen it when needed, so layers may
 * overlap and be added in any order. The filter, the scaling and the fades rewrite a whole buffer
 * in place, so they belong after the mixing.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Gain at `t`: a linear rise to 1, an exponential fall, then a linear release laid over both. With
// attack 0.1 and decay 0.2 it is 0.5 at t = 0.05 and about 0.37 at t = 0.3. An attack of 0 skips
// the first branch, so nothing divides by zero.
double Envelope(double t, double seconds, Pluck env) {
  double e = t < env.attack ? t / env.attack : std::exp(-(t - env.attack) / env.decay);
  double left = seconds - t;
  if (left < env.release) e *= std::max(0.0, left / env.release);
  return e;
}

}  // namespace

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

void AddTone(Samples& out, double start, double seconds, double hz, double gain, Pluck env,
             const std::vector<Partial>& partials) {
  const std::size_t first = Frames(start);
  const std::size_t count = Frames(seconds);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0.0;
    for (const Partial& p : partials) {
      // The damping exponent is 0 for ratio 1, so the fundamental follows the envelope alone;
      // ratio 3 with damping 2 fades by a further exp(-4t).
      v += p.weight * std::sin(kTwoPi * hz * p.ratio * t) * std::exp(-t * (p.ratio - 1.0) * env.damping);
    }
    out[first + i] += static_cast<float>(gain * Envelope(t, seconds, env) * v);
  }
}

void AddGlide(Samples& out, double start, double seconds, double hz0, double hz1, double gain, Pluck env) {
  const std::size_t first = Frames(start);
  const std::size_t count = Frames(seconds);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = hz0 + (hz1 - hz0) * t / seconds;
    // The phase is summed step by step because sin(kTwoPi * hz * t) with a moving `hz` would sweep
    // twice as far: a glide from 200 to 100 Hz would end at 0 Hz.
    phase += kTwoPi * hz / kRate;
    out[first + i] += static_cast<float>(gain * Envelope(t, seconds, env) * std::sin(phase));
  }
}

float Noise::Next() {
  // Numerical Recipes' LCG: plenty for a noise burst, the same on every machine.
  state_ = state_ * 1664525u + 1013904223u;
  // The low 8 bits of such a generator repeat soonest, so they are dropped. The 24 bits left fit a
  // float exactly: 0 gives -1, 8388608 gives 0, and the largest value stays just below 1.
  return static_cast<float>(static_cast<double>(state_ >> 8) / 8388608.0 - 1.0);
}

void LowPass(Samples& s, double hz) {
  const auto a = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kRate));
  float y = 0.0f;
  for (float& x : s) {
    y += a * (x - y);
    x = y;
  }
}

void Normalise(Samples& s, double peak) {
  float top = 0.0f;
  for (float x : s) top = std::max(top, std::abs(x));
  // Silence, or an empty buffer, has no peak to divide by and is left as it is.
  if (top <= 0.0f) return;
  const auto scale = static_cast<float>(peak / top);
  for (float& x : s) x *= scale;
}

void FadeEnds(Samples& s, double seconds) {
  // Capped at half the buffer so that the two fades cannot overlap. With n = 4 the gains are 0,
  // 0.25, 0.5 and 0.75, counted inwards from either end.
  const std::size_t n = std::min(Frames(seconds), s.size() / 2);
  for (std::size_t i = 0; i < n; ++i) {
    const auto g = static_cast<float>(static_cast<double>(i) / static_cast<double>(n));
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

}  // namespace sound
