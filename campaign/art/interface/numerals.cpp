/*
 * Draws each character of the battle numbers as one inked line on a small canvas of its own, and
 * saves it under that character. The table holds line and colour; size and thickness are common to
 * all, so the characters match when set side by side.
 */
#include <string>

#include "art/interface/pictures.h"
#include "art/motifs/motifs.h"

namespace varnel::art {
namespace {

constexpr int kWidth = 20;
constexpr int kHeight = 26;
constexpr Colour kLoss = rgb(0xff7858);
constexpr Colour kGain = rgb(0x98f080);

struct Numeral {
  char character;
  const char* line;
  // Rows without a colour are white; only the signs and the letters set their own.
  Colour colour = kWhite;
};

constexpr Numeral kNumerals[] = {
    {'0', "M10 4 C2.5 4 2.5 22 10 22 C17.5 22 17.5 4 10 4 Z"},
    {'1', "M6 8 L11 4 L11 22 M6 22 L15 22"},
    {'2', "M4.5 8 C6 1.5 17 3 15 10 Q13 14 4.5 22 L16 22"},
    {'3', "M5 6 C12 0 21 9 9 12.5 C21 13 15 27 4.5 20"},
    {'4', "M13 22 L13 4 L3.5 17 L16.5 17"},
    {'5', "M15 4 L6 4 L5 12 C20 7 18 28 4.5 20.5"},
    {'6', "M14 4 C2 6 2 22 10 22 C18 22 18 8 5 13.5"},
    {'7', "M4 4 L16 4 Q10 12 8.5 22"},
    {'8', "M10 12 C2 9 5 4 10 4 C15 4 18 9 10 12 C1 15 4 22 10 22 C16 22 19 15 10 12 Z"},
    {'9', "M6 22 C18 20 18 4 10 4 C2 4 2 18 15 12.5"},
    {'+', "M4 13 L16 13 M10 7 L10 19", kGain},
    {'-', "M5 13 L16 13", kLoss},
    {'l', "M6 4 L6 22 L16 22", kFlameHeart},
    {'v', "M4.5 10 L10 22 L15.5 10", kFlameHeart},
};

}  // namespace

void drawNumerals(const std::filesystem::path& folder) {
  for (const auto& [character, line, colour] : kNumerals) {
    Canvas canvas(kWidth, kHeight);
    inkedLine(canvas, line, colour, 3.4, 1.7);
    // The std::string is needed: a char added to a bare literal would move a pointer instead of
    // making a name such as 7.png.
    canvas.save(folder / (character + std::string(".png")));
  }
}

}  // namespace varnel::art
