#include "effects.h"

#include <cmath>

namespace sound {

namespace {

double FromDb(double db) { return std::pow(10.0, db / 20.0); }

// Effects peak at -6 dBFS, the frequent click, the horn and the harsh buzz
// lower, so that several at once over the music stay below full scale.
constexpr double kEffectPeakDb = -6.0;

const std::vector<Partial> kSoft = {{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.08}};
// Inharmonic partials of a small bell.
const std::vector<Partial> kBell = {{1.0, 1.0}, {2.76, 0.35}, {5.4, 0.12}};

std::vector<Partial> Sawish(int count, bool oddOnly) {
  std::vector<Partial> p;
  for (int n = 1; n <= count; ++n)
    if (!oddOnly || n % 2 == 1) p.push_back({static_cast<double>(n), 1.0 / n});
  return p;
}

void AddNoiseBurst(Samples& out, double start, double seconds, double gain, double lowPassHz, uint32_t seed) {
  Noise noise(seed);
  Samples burst(Frames(seconds));
  for (std::size_t i = 0; i < burst.size(); ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(burst.size());
    burst[i] = static_cast<float>(gain * (1.0 - t) * (1.0 - t)) * noise.Next();
  }
  LowPass(burst, lowPassHz);
  const std::size_t first = Frames(start);
  if (out.size() < first + burst.size()) out.resize(first + burst.size(), 0.0f);
  for (std::size_t i = 0; i < burst.size(); ++i) out[first + i] += burst[i];
}

// A soft wooden tick.
Samples Click() {
  Samples s;
  AddTone(s, 0.0, 0.045, 1500.0, 1.0, {0.001, 0.008}, {{1.0, 1.0}, {2.0, 0.3}});
  AddNoiseBurst(s, 0.0, 0.006, 0.3, 4000.0, 7);
  return s;
}

// Two quick bright notes, B5 then E6.
Samples Coin() {
  Samples s;
  AddTone(s, 0.0, 0.09, NoteHz(83), 0.8, {0.002, 0.05}, kSoft);
  AddTone(s, 0.07, 0.4, NoteHz(88), 1.0, {0.002, 0.12}, kSoft);
  return s;
}

// A rising C major arpeggio.
Samples LevelUp() {
  Samples s;
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    AddTone(s, 0.07 * i, last ? 0.6 : 0.35, NoteHz(notes[i]), 0.8, {0.004, last ? 0.2 : 0.12}, kSoft);
  }
  return s;
}

// A soft upward sweep into a bell chord: something new opens.
Samples Unlock() {
  Samples s;
  AddGlide(s, 0.0, 0.3, 300.0, 900.0, 0.25, {0.12, 0.3});
  const double chord[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) AddTone(s, 0.22 + 0.03 * i, 0.8, NoteHz(chord[i]), 0.5, {0.004, 0.25}, kBell);
  return s;
}

// A cardboard box closing: a low falling thud with a papery tap.
Samples Box() {
  Samples s;
  AddGlide(s, 0.0, 0.18, 160.0, 70.0, 1.0, {0.002, 0.05});
  AddNoiseBurst(s, 0.0, 0.03, 0.5, 1200.0, 11);
  AddNoiseBurst(s, 0.09, 0.02, 0.2, 2500.0, 13);
  return s;
}

// A friendly two-note truck horn, honked twice.
Samples Horn() {
  Samples s;
  const Pluck held{0.02, 2.0, 0.0, 0.05};
  for (double start : {0.0, 0.26}) {
    const double length = start == 0.0 ? 0.18 : 0.34;
    AddTone(s, start, length, NoteHz(64), 0.5, held, Sawish(6, false));
    AddTone(s, start, length, NoteHz(68), 0.5, held, Sawish(6, false));
  }
  LowPass(s, 1800.0);
  return s;
}

// Bell chimes climbing to a held chord.
Samples Reward() {
  Samples s;
  const double notes[] = {79, 84, 88, 91};
  for (int i = 0; i < 4; ++i) AddTone(s, 0.08 * i, 0.5, NoteHz(notes[i]), 0.7, {0.002, 0.18}, kBell);
  for (double n : {84.0, 88.0, 91.0}) AddTone(s, 0.32, 0.7, NoteHz(n), 0.35, {0.01, 0.3}, kBell);
  return s;
}

// Two short low buzzes: refused.
Samples Error() {
  Samples s;
  for (double start : {0.0, 0.16})
    AddTone(s, start, 0.13, 140.0, 1.0, {0.005, 0.5, 0.0, 0.03}, Sawish(9, true));
  LowPass(s, 1800.0);
  return s;
}

}  // namespace

std::vector<Effect> Effects() {
  struct Spec {
    const char* name;
    Samples (*make)();
    double peakDb;
  };
  const Spec specs[] = {
      {"click", &Click, -10.0},
      {"coin", &Coin, kEffectPeakDb},
      {"levelup", &LevelUp, kEffectPeakDb},
      {"unlock", &Unlock, kEffectPeakDb},
      {"box", &Box, kEffectPeakDb},
      {"horn", &Horn, -8.0},
      {"reward", &Reward, kEffectPeakDb},
      {"error", &Error, -12.0},
  };
  std::vector<Effect> effects;
  for (const Spec& spec : specs) {
    Samples s = spec.make();
    FadeEnds(s, 0.001);
    Normalise(s, FromDb(spec.peakDb));
    effects.push_back({spec.name, std::move(s)});
  }
  return effects;
}

}  // namespace sound
