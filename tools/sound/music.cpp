#include "music.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr double kBeat = 60.0 / 72.0;
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 16;

// Chords as MIDI notes, one a bar: I-vi-IV-V in C, then a turn through iii.
struct Chord {
  int root;
  int tones[4];
};
constexpr Chord kChords[8] = {
    {48, {60, 64, 67, 71}},  // Cmaj7
    {45, {57, 60, 64, 67}},  // Am7
    {41, {57, 60, 64, 65}},  // Fmaj7
    {43, {59, 62, 64, 67}},  // G6
    {48, {60, 64, 67, 71}},  // Cmaj7
    {40, {59, 62, 64, 67}},  // Em7
    {41, {57, 60, 64, 65}},  // Fmaj7
    {43, {59, 62, 65, 67}},  // G7
};

const std::vector<Partial> kPad = {{1.0, 1.0}, {2.0, 0.12}, {3.0, 0.04}};
const std::vector<Partial> kBass = {{1.0, 1.0}, {2.0, 0.2}};
const std::vector<Partial> kMusicBox = {{1.0, 1.0}, {2.0, 0.2}, {3.0, 0.06}, {4.2, 0.03}};

// Adds a mono layer into the stereo pair at a pan from -1 (left) to 1 (right).
void Pan(Stereo& out, const Samples& s, double pan) {
  const double angle = (pan + 1.0) * 0.25 * 3.141592653589793;
  const auto l = static_cast<float>(std::cos(angle));
  const auto r = static_cast<float>(std::sin(angle));
  if (out.left.size() < s.size()) {
    out.left.resize(s.size(), 0.0f);
    out.right.resize(s.size(), 0.0f);
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    out.left[i] += l * s[i];
    out.right[i] += r * s[i];
  }
}

// The loop breathes out over its last beat and a half to silence, where it
// starts again: a lossy coder blurs the first and last block of a stream, and
// at silence that blur cannot be heard as a click at the loop's seam.
void BreatheOut(Samples& s, std::size_t length) {
  s.resize(length, 0.0f);
  const std::size_t fade = Frames(1.5 * kBeat);
  for (std::size_t i = 0; i < fade; ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(fade);
    s[length - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(3.141592653589793 * x));
  }
}

}  // namespace

Stereo MusicLoop(double peak) {
  Stereo out;
  Samples padLeft, padRight, bass, boxLeft, boxRight;
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kChords[bar % 8];
    const double t = bar * kBar;
    // Pads swell in and ring over into the next bar; the right one is a hair sharp for width.
    for (int tone : c.tones) {
      AddTone(padLeft, t, kBar + 1.5, NoteHz(tone - 12), 0.10, {0.9, 2.5, 0.0}, kPad);
      AddTone(padRight, t, kBar + 1.5, NoteHz(tone - 12) * 1.003, 0.10, {0.9, 2.5, 0.0}, kPad);
    }
    AddTone(bass, t, 2 * kBeat + 0.5, NoteHz(c.root - 12), 0.45, {0.02, 0.7}, kBass);
    AddTone(bass, t + 2 * kBeat, 2 * kBeat + 0.5, NoteHz(c.root - 12 + 7), 0.3, {0.02, 0.7}, kBass);
    // Eighth notes through the chord, rising in the first pass and rising then
    // falling in the second, alternating between the sides.
    static constexpr int kUp[8] = {0, 1, 2, 3, 0, 1, 2, 3};
    static constexpr int kUpDown[8] = {0, 1, 2, 3, 2, 1, 2, 0};
    const int* order = bar < 8 ? kUp : kUpDown;
    for (int i = 0; i < 8; ++i) {
      const double when = t + i * kBeat / 2;
      const int octave = i >= 4 && bar >= 8 ? 24 : 12;
      Samples& side = i % 2 ? boxRight : boxLeft;
      AddTone(side, when, 1.2, NoteHz(c.tones[order[i]] + octave), i == 0 ? 0.16 : 0.11, {0.003, 0.35},
              kMusicBox);
    }
  }
  const std::size_t length = Frames(kBars * kBar);
  for (Samples* s : {&padLeft, &padRight, &bass, &boxLeft, &boxRight}) BreatheOut(*s, length);
  Pan(out, padLeft, -0.6);
  Pan(out, padRight, 0.6);
  Pan(out, bass, 0.0);
  Pan(out, boxLeft, -0.35);
  Pan(out, boxRight, 0.35);
  float top = 0.0f;
  for (const Samples* s : {&out.left, &out.right})
    for (float x : *s) top = std::max(top, std::abs(x));
  const auto scale = static_cast<float>(peak / top);
  for (Samples* s : {&out.left, &out.right})
    for (float& x : *s) x *= scale;
  return out;
}

}  // namespace sound
