#pragma once

#include <map>
#include <string>

#include "sound/score.h"

namespace varnel::sound {

struct Effect {
  Wave wave;
  double peak;  ///< As a share of full scale.
};

/// Both by the name of the file, less its extension.
std::map<std::string, Score> tunes();
std::map<std::string, Effect> effects();

}  // namespace varnel::sound
