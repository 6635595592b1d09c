/*
 * Writes Chinese characters as filled paths, from a table of strokes. For each stroke the kind of
 * hand gives a list of widths, the caller's weight scales them, and brushStroke lays them along
 * the spine. Only then is the whole character brought to its size and place, so spines and widths
 * are both given in the units of the same square of 100.
 */
#include "art/motifs/calligraphy.h"

#include <map>
#include <vector>

#include "art/motifs/brush.h"

namespace varnel::art {
namespace {

/// The kinds of stroke differ in how the hand presses along the way.
enum class Hand { Bar, Post, Needle, Hook, Sweep, Press, Dot, Flick };

// The spine says where the stroke runs, and the hand, through pressure, how thick it is along the
// way.
struct Stroke {
  Hand hand;
  Path spine;  ///< In a square of 100.
};

// Widths from the start of a stroke to its end, spread evenly over its length whatever their
// number. A small last value draws the stroke out to a point, as in Needle, Sweep and Flick, while
// Bar is thickest at both ends. At a weight of 1 the middle of a Bar is 4.6 wide.
std::vector<double> pressure(Hand hand) {
  switch (hand) {
    case Hand::Bar: return {7.5, 5.5, 4.6, 5.2, 7.5};
    case Hand::Post: return {9, 7, 6.2, 6.8, 7.5};
    case Hand::Needle: return {9.5, 7.5, 7.5, 7.5, 7, 1};
    case Hand::Hook: return {7, 5, 5, 7, 8.5, 7, 7, 8.5, 8, 1.5};
    case Hand::Sweep: return {9, 6.5, 7, 5, 0.8};
    case Hand::Press: return {2.5, 4.5, 7, 10, 12, 1};
    case Hand::Dot: return {3, 9, 11};
    case Hand::Flick: return {11, 7, 1};
  }
  // Reached only by a value that is none of the kinds above.
  return {};
}

// The table is built on the first call and kept until the program ends, so the reference returned
// stays valid. A character without an entry makes at() throw std::out_of_range, so a new one must
// be added here before it is written. Some spines run a little past the square, as the Needle that
// ends at 110 does, so a character can reach beyond the size asked for.
const std::vector<Stroke>& strokesOf(char32_t character) {
  using enum Hand;
  // clang-format off
  static const std::map<char32_t, std::vector<Stroke>> characters{
      {U'白', {{Sweep, "M53 6 Q48 20 35 32"}, {Post, "M23 33 Q26 60 25 90"},
               {Hook, "M26 35 L72 29 Q80 28 79 37 Q77 64 77 93 L66 86"}, {Bar, "M28 60 Q44 59 61 56"},
               {Bar, "M27 85 L72 82"}}},
      {U'苇', {{Bar, "M9 22 Q50 16 91 16"}, {Sweep, "M32 6 Q35 18 38 32"}, {Sweep, "M69 2 Q66 18 59 31"},
               {Bar, "M23 43 L77 38"}, {Bar, "M28 57 L71 53"},
               {Hook, "M13 73 L79 66 Q86 66 84 72 Q82 83 77 89 L65 83"}, {Needle, "M49 30 Q50 70 49 110"}}},
      {U'渡', {{Dot, "M10 11 Q17 14 21 21"}, {Dot, "M2 37 Q9 40 14 46"}, {Flick, "M7 85 Q13 73 23 56"},
               {Dot, "M56 1 Q62 4 65 9"}, {Bar, "M39 22 L90 16"}, {Sweep, "M38 22 Q39 68 20 96"},
               {Bar, "M46 37 L92 32"}, {Post, "M56 28 L58 49"}, {Sweep, "M77 25 L73 52"}, {Bar, "M59 50 L73 48"},
               {Sweep, "M49 63 L75 59 Q80 59 77 65 Q64 89 35 97"}, {Press, "M49 68 Q70 94 106 96"}}},
      {U'读', {{Dot, "M14 10 Q21 14 24 20"}, {Hook, "M4 40 L20 38 L19 82 L33 69"}, {Bar, "M46 18 L84 16"},
               {Post, "M64 4 L64 33"}, {Hook, "M38 35 L92 33 L84 46"}, {Dot, "M50 43 L56 48"}, {Dot, "M42 53 L49 58"},
               {Bar, "M36 70 L95 68"}, {Sweep, "M70 47 Q68 84 36 97"}, {Dot, "M71 78 Q83 84 91 94"}}},
      {U'存', {{Bar, "M10 23 L90 20"}, {Sweep, "M46 4 Q32 46 4 68"}, {Post, "M25 48 L25 95"},
               {Hook, "M47 42 L80 40 L64 56"}, {Hook, "M64 55 L65 90 Q65 96 50 90"}, {Bar, "M38 69 L95 67"}}},
      {U'特', {{Sweep, "M17 16 Q14 34 5 48"}, {Bar, "M16 35 L41 31"}, {Needle, "M28 5 L27 102"},
               {Flick, "M5 70 L45 51"}, {Bar, "M53 24 L86 20"}, {Post, "M69 4 L69 40"}, {Bar, "M46 44 L97 39"},
               {Bar, "M47 62 L94 58"}, {Hook, "M79 48 L79 90 Q79 98 64 90"}, {Dot, "M53 70 L60 78"}}},
      {U'技', {{Bar, "M7 31 L38 27"}, {Hook, "M23 5 L23 88 Q23 97 9 87"}, {Flick, "M5 65 L41 45"},
               {Bar, "M47 27 L90 22"}, {Post, "M67 4 L66 46"}, {Sweep, "M49 51 L82 47 Q72 84 36 96"},
               {Press, "M50 57 Q68 90 104 94"}}},
      {U'酒', {{Dot, "M10 11 Q17 14 21 21"}, {Dot, "M2 37 Q9 40 14 46"}, {Flick, "M7 88 Q13 73 23 56"},
               {Bar, "M33 15 L94 13"}, {Post, "M37 36 L38 94"}, {Post, "M38 37 L88 35 L87 95"},
               {Sweep, "M55 16 Q56 52 44 62"}, {Bar, "M70 16 L70 54 Q70 59 84 58"}, {Bar, "M40 73 L85 72"},
               {Bar, "M40 90 L85 89"}}},
      {U'岚', {{Post, "M50 3 L50 27"}, {Bar, "M22 11 L22 30 L78 28"}, {Post, "M79 10 L78 31"},
               {Sweep, "M22 45 Q24 78 8 96"}, {Hook, "M23 45 L76 43 Q74 84 92 95 L95 78"},
               {Sweep, "M62 55 Q52 78 31 90"}, {Dot, "M36 59 Q52 68 63 85"}}},
  };
  // clang-format on
  return characters.at(character);
}

}  // namespace

Path written(char32_t character, Point centre, double size, double weight) {
  Path marks;
  for (const auto& [hand, spine] : strokesOf(character)) {
    std::vector<double> widths = pressure(hand);
    // Applied before the character is scaled, so thickness follows size: the 7.5 at the end of a
    // Bar, at weight 1.25 and size 74, comes to about 6.9.
    for (double& width : widths) width *= weight;
    marks.add(brushStroke(spine, widths));
  }
  // The middle of the square goes to the origin first, so that scaling leaves it in place. At size
  // 74 round (50, 50), the point (10, 23) becomes (-40, -27), then about (-29.6, -20), and ends
  // near (20.4, 30).
  return marks.moved({-50, -50}).scaled(size / 100, size / 100).moved(centre);
}

}  // namespace varnel::art
