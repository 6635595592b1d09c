/*
 * Turns numbered notation into sound. Each part's text is parsed into notes timed in beats, and
 * playing turns those into pitches and seconds and mixes them into one wave. The text is parsed
 * anew on each call, so mistakes in it surface only then.
 */
#include "sound/score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace varnel::sound {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kOctave = 12;

struct Note {
  std::optional<int> semitones;  ///< None for a rest.
  double start;                  ///< In beats, as is the length.
  double length;
};

struct Line {
  std::vector<Note> notes;
  int beats = 0;
};

bool isOctaveMark(char sign) { return sign == '\'' || sign == ','; }

void readBeat(Line& line, std::string_view word) {
  static const std::map<char, std::optional<int>> degrees{
      {'0', std::nullopt}, {'1', 0}, {'2', 2}, {'3', 4}, {'5', 7}, {'6', 9}};
  // Octave marks take no time: \"5,1\" holds two signs of half a beat each.
  const double share = 1.0 / (std::ssize(word) - std::ranges::count_if(word, isOctaveMark));
  double start = line.beats++;
  for (const char sign : word) {
    Note* last = line.notes.empty() ? nullptr : &line.notes.back();
    // A mark after a rest fails this test and ends in the error below.
    if (isOctaveMark(sign) && last && last->semitones) {
      *last->semitones += sign == ',' ? -kOctave : kOctave;
      continue;
    }
    // Also works across words, so \"5 - -\" lasts three beats, and it lengthens a rest too.
    if (sign == '-' && last) {
      last->length += share;
    } else if (degrees.contains(sign)) {
      line.notes.push_back({degrees.at(sign), start, share});
    } else {
      throw std::runtime_error(fmt::format("score: '{}' makes no sense in \"{}\"", sign, word));
    }
    start += share;
  }
}

Line read(std::string_view notes) {
  Line line;
  std::istringstream words{std::string(notes)};
  for (std::string word; words >> word;) {
    if (word != "|") {
      readBeat(line, word);
    } else if (line.beats % kBeatsPerBar != 0) {
      throw std::runtime_error(fmt::format("score: a bar ends after beat {} of \"{}\"", line.beats, notes));
    }
  }
  // An empty line must not pass, since play() steps by its beats and would never finish.
  if (line.beats == 0) throw std::runtime_error("score: a part has no notes");
  return line;
}

}  // namespace

double Score::seconds() const { return read(parts.at(0).notes).beats * 60 / beatsPerMinute; }

Wave Score::play() const {
  constexpr double kOffBeatGain = 0.8;
  const double beat = 60 / beatsPerMinute;
  const int beats = read(parts.at(0).notes).beats;
  Wave wave;
  for (const Part& part : parts) {
    const Line line = read(part.notes);
    for (int repeat = 0; repeat < beats; repeat += line.beats) {
      for (const Note& note : line.notes) {
        // A repeat may be cut short by the end, but a note begun before it keeps its full length.
        if (!note.semitones || repeat + note.start >= beats) continue;
        // The factor 1.0 avoids integer division, which would turn 7 / 12 into 0.
        const double hertz = keyHertz * std::exp2(part.octave + 1.0 * *note.semitones / kOctave);
        // Each word starts from a whole beat count, so the comparison is exact for its first sign.
        const double stress = note.start == std::floor(note.start) ? 1 : kOffBeatGain;
        wave.add(part.voice(hertz, note.length * beat), (repeat + note.start) * beat, part.gain * stress);
      }
    }
  }
  wave.reverberate();
  return wave;
}

}  // namespace varnel::sound
