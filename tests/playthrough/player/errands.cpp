/*
 * Holds a fixed table of errands by place, built on the first call and handed out by reference for
 * the rest of the run.
 */
#include "playthrough/player/errands.h"

#include <map>

namespace varnel::playthrough {

const Errands& errandsIn(std::string_view place) {
  // A name listed twice is bought twice: "camp" buys two "皮甲" and fits them to two officers. A
  // fitting need not be bought, as "踏雪" shows.
  static const std::map<std::string_view, Errands> errands{
      {"village",
       {.pedlar = {6, 10},
        .leader = {15, 11},
        .find = VCoordinate{29, 11},
        .shopping = {"皮甲", "草药"},
        .fittings = {{"岑望川", "皮甲"}}}},
      {"camp",
       {.pedlar = {8, 10},
        .leader = {17, 9},
        .hasSortie = true,
        .shopping = {"皮甲", "皮甲", "布袍", "金创药", "草药", "草药"},
        .fittings = {{"卓铁山", "皮甲"}, {"鲁阿蛟", "皮甲"}, {"栾子墨", "布袍"}}}},
      {"council",
       {.pedlar = {8, 10},
        .leader = {17, 9},
        .hasSortie = true,
        .shopping = {"雁翎刀", "铁盔", "皮甲", "金创药", "米酒", "草药"},
        .fittings = {{"岑望川", "雁翎刀"}, {"岑望川", "铁盔"}, {"岑望川", "踏雪"}, {"闻小满", "皮甲"}}}},
  };
  return errands.at(place);
}

}  // namespace varnel::playthrough
